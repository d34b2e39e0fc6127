/*
 * Assembles the driving scene as a tree of objects and wires their components to each other. The
 * first step makes the managers, and later steps hand their results on through the managers'
 * fields: the on-foot camera goes from character() to cameras(), the get-in prompt from displays()
 * to cars(), the celebration camera from cameras() to cutScenes(). Things that are needed only at
 * times, such as dialogs, spare cars and cut-scene cameras, are made here in advance and left
 * inactive. The order in which canvases and their children are made also decides what is drawn
 * over what.
 */
#include "scenes/gameplay/GamePlayBuilder.h"

#include "ads/banners/showBigBanner.h"
#include "game/cameras/NitroFieldOfView.h"
#include "game/cars/CarComponents.h"
#include "game/cars/CarEntry.h"
#include "game/cars/TrafficRetarget.h"
#include "game/cars/carSelected.h"
#include "game/driving/DoneSceneFadeInOut.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/GraphicsSettingsManager.h"
#include "game/missions/CutSceneStart.h"
#include "game/missions/DialogScript.h"
#include "game/missions/LevelManager.h"
#include "game/missions/LoadPlayer.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "game/props/RotateAround.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/ColorGrading.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/packages/car/CarPrefab.h"
#include "platform/packages/character/CharacterCamera.h"
#include "platform/packages/character/CharacterWalker.h"
#include "platform/packages/traffic/TrafficCarPrefab.h"
#include "platform/packages/traffic/TrafficSystem.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/gameplay/GamePlayCarRoads.h"
#include "scenes/gameplay/GamePlayControls.h"
#include "scenes/gameplay/GamePlayGround.h"
#include "scenes/gameplay/GamePlayHud.h"
#include "scenes/gameplay/GamePlayLayout.h"
#include "scenes/gameplay/GamePlayMissions.h"
#include "scenes/gameplay/GamePlayProps.h"
#include "scenes/gameplay/GamePlayRoadside.h"
#include "scenes/panels/SettingsPanel.h"

#include <memory>

namespace tv::scenes {
namespace {

using Layout = GamePlayLayout;
// The mission offer's card: its name, its timer and the accept and decline buttons.
constexpr glm::vec2 kMissionOfferSize{620.0f, 220.0f};

} // namespace

// The order is a rule, not a habit: missionOffer() builds under the overlay_ that panels() sets,
// and traffic() reads the human that character() stores. Moving a step ahead of its source makes
// it use a pointer that is not set yet.
void GamePlayBuilder::Build() {
    managers();
    GamePlayGround(engine_).Build();
    character();
    cameras();
    displays();
    GamePlayControls(engine_, *gpm_).Driving();
    // The panels' canvas comes after the displays' and the controls', so the panels are drawn over them.
    panels();
    missionOffer();
    cars();
    traffic();
    GamePlayMissions(engine_, *lm_).Build();
    cutScenes();
    GamePlayRoadside(engine_, *gpm_).Build();
    GamePlayCarRoads(engine_, *gpm_).Build();
    GamePlayProps(engine_, *gpm_).Build();
    // Runs last, when the displays, controls and panels made by the steps above all exist.
    GamePlayHud::Place(engine_);
}

// The position is local to the parent; with a null parent the object is a root and the position is
// a world one.
core::GameObject& GamePlayBuilder::object(const std::string& name, core::GameObject* parent, glm::vec3 at,
                                          float yaw) {
    return SceneKit::Placed(engine_, name, parent, at, yaw);
}

// The panel takes the kit's default size, the whole reference screen. Its active state is set at
// once, so whatever the caller adds afterwards goes under a panel already in its starting state.
core::GameObject& GamePlayBuilder::panel(const std::string& name, core::GameObject& parent, bool shown) {
    core::GameObject& made = SceneKit::Panel(engine_, name, parent);
    made.SetActive(shown);
    return made;
}

// Each dialog starts closed. One left open here would cover the screen with its backdrop and take
// the touches meant for the driving controls.
core::GameObject& GamePlayBuilder::dialog(const std::string& name, core::GameObject& parent) {
    core::GameObject& made = SceneKit::Dialog(engine_, name, parent);
    made.SetActive(false);
    return made;
}

ui::Text& GamePlayBuilder::text(const std::string& name, core::GameObject& parent, const std::string& value) {
    return SceneKit::Text(engine_, name, parent, value);
}

// Image and button share one object, so the picture that is drawn is also the area that is
// pressed. No place or size is passed on, so the button starts at the kit's defaults: the centre
// of its parent, 100 by 100.
ui::Button& GamePlayBuilder::button(const std::string& name, core::GameObject& parent) {
    ui::Image& image = SceneKit::Image(engine_, name, parent, "button");
    return image.gameObject().AddComponent<ui::Button>();
}

// --- Managers first, so every later part can point at them.

void GamePlayBuilder::managers() {
    gpm_ = &object("GamePlayManager").AddComponent<GamePlayManager>();
    lm_ = &object("LevelManager").AddComponent<LevelManager>();
    // The two managers point at each other, so both have to exist before either link is made.
    lm_->gpm = gpm_;
    gpm_->lm = lm_;

    core::GameObject& missionHolder = object("MissionManager");
    mm_ = &missionHolder.AddComponent<MissionManager>();
    mm_->gpm = gpm_;
    // The missions keep the order of the layout's names, so a position in this list is also a
    // position in kMissionNames.
    for (const char* name : Layout::kMissionNames) {
        mm_->missions.emplace_back(name);
    }
    // Offers begin with the first time the player gets into a car.
    missionHolder.SetActive(false);
    // The level manager gets the holder object and the game-play manager gets the component on it.
    // The object is what has to be switched on for the offers to begin.
    lm_->missionManager = &missionHolder;
    gpm_->Mm = mm_;

    auto& click = object("ButtonSound").AddComponent<audio::AudioSource>();
    click.clip = {"click", 0.2f};
    gpm_->BtnSound = &click;
    auto& finish = object("FinishSound").AddComponent<audio::AudioSource>();
    finish.clip = {"finish", 2.0f};
    gpm_->finishSound = &finish;
}

void GamePlayBuilder::character() {
    core::GameObject& human = object("Character", nullptr, Layout::kCharacterSpawn, 90.0f);
    human.tag = "human";
    auto& walker = human.AddComponent<packages::CharacterWalker>();
    constexpr float kRadius = 0.35f;
    // On foot the world ends at the inner face of its edge walls.
    const float walkable = Layout::kGroundHalfSize - Layout::kEdgeWallThickness - kRadius;
    // One value fills both components, so the walkable area is a square centred on the origin. The
    // radius is already taken off, so the capsule's side meets the wall rather than its centre: a
    // half size of 100 with walls 1 thick would give 98.65.
    walker.areaMin = glm::vec2(-walkable);
    walker.areaMax = glm::vec2(walkable);
    // A kinematic body so the character's collider meets triggers such as the water.
    human.AddComponent<physics::Rigidbody>().setIsKinematic(true);
    auto& capsule = human.AddComponent<physics::CapsuleCollider>();
    capsule.setRadius(kRadius);
    // The centre below is half of this height, which puts the capsule's foot at the object's
    // origin. Change the two together, or the character's collider sinks into the ground or floats
    // above it.
    capsule.setHeight(1.8f);
    capsule.setCenter({0.0f, 0.9f, 0.0f});

    // The camera keeps a heading of its own, so the stick walks the way the player sees.
    core::GameObject& camera = object("TPSCamera");
    camera.tag = "MainCamera";
    camera.AddComponent<render::Camera>();
    camera.AddComponent<packages::CharacterCamera>().target = &human.transform();
    // The walker is linked only now because the camera follows the character and so is made after
    // it.
    walker.view = &camera.transform();

    // The player begins on foot, so `player` and `human` start as the same object.
    gpm_->human = &human;
    gpm_->player = &human;
    gpm_->TPSCam = &camera;
}

void GamePlayBuilder::cameras() {
    core::GameObject& main = object("MainCamera");
    main.tag = "MainCamera";
    main.AddComponent<render::Camera>();
    main.AddComponent<packages::CarCamera>();
    main.AddComponent<NitroFieldOfView>();
    auto& grading = object("ColorGrading", &main).AddComponent<packages::ColorGrading>();
    // The lookup is chosen here but the component starts disabled, so the driving camera begins
    // without the grading.
    grading.lookupTexture = "lut_warm";
    grading.setEnabled(false);
    // The on-foot camera carries the same MainCamera tag. With this object inactive at the start,
    // only one of the two tagged cameras is active.
    main.SetActive(false);
    gpm_->mainCam = &main;

    core::GameObject& celebration = object("CelebrationCamera", nullptr, {0.0f, 30.0f, -60.0f});
    celebration.AddComponent<render::Camera>();
    celebration.SetActive(false);
    lm_->celebCam = &celebration;

    core::GameObject& parkingCamera = object("ParkingCutSceneCamera");
    parkingCamera.AddComponent<render::Camera>();
    parkingCamera.AddComponent<RotateAround>().gpm = gpm_;
    parkingCamera.SetActive(false);
    lm_->cutsceneParking = &parkingCamera;

    core::GameObject& missionCamera = object("MissionCamera", nullptr, {0.0f, 60.0f, 0.0f});
    // Here the component is disabled and the object stays active, unlike the cameras above, whose
    // whole objects are switched off. Showing this view therefore means enabling the camera, not
    // activating the object.
    missionCamera.AddComponent<render::Camera>().setEnabled(false);
    lm_->missionCameras.push_back(&missionCamera);

    // The driving view reaches farther than the on-foot one.
    auto& graphics = object("GraphicsSettingsManager").AddComponent<GraphicsSettingsManager>();
    // The two slots are not interchangeable: cam1 is the driving camera and cam2 the on-foot one,
    // read back from where character() stored it.
    graphics.cam1 = &main;
    graphics.cam2 = gpm_->TPSCam;
    gpm_->GSM = &graphics;
}

// --- The displays: the main display, the on-foot and driving controls.

void GamePlayBuilder::displays() {
    core::GameObject& main = SceneKit::Canvas(engine_, "MainCanvas");
    mainCanvas_ = &main;
    gpm_->mainCanvas = &main;
    gpm_->cashText = &text("CashText", main, "0");
    gpm_->fillFuel = &SceneKit::Image(engine_, "FuelGauge", main, "fuel_gauge");
    gpm_->rewardText = &text("RewardText", main, "");
    gpm_->nosCounter = &text("NitroCounter", main, "3");
    gpm_->speedEffect = &panel("SpeedEffect", main);
    // The nitro bar is a child of this panel, so switching the panel shows or hides the bar with
    // it.
    core::GameObject& radial = panel("RadialBar", main);
    gpm_->radialBar = &radial;
    gpm_->loadingBar = &SceneKit::Image(engine_, "NitroBar", radial, "nitro_bar");
    gpm_->nosOnWatchAd = &panel("NitroForAdvert", main);
    core::GameObject& interaction = panel("MissionHint", main, true);
    gpm_->intract = &interaction;
    gpm_->fuelObj = &panel("FuelIcon", main, true);
    gpm_->resetBtn = &button("ResetButton", main);
    ui::Button& pause = button("PauseButton", main);
    pause.onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::pauseGame));
    gpm_->resetBtn->onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::resetCar));

    // The drift display and its scorer, switched on by the drift-mode button.
    core::GameObject& driftPanel = SceneKit::Panel(engine_, "DriftPanel", main);
    gpm_->driftPanel = driftPanel.GetComponent<ui::RectTransform>();
    dsm_ = &object("DriftScoreManager").AddComponent<DriftScoreManager>();
    dsm_->gpm = gpm_;
    dsm_->scoreText = &text("DriftScore", driftPanel, "0");
    dsm_->mainScoreText = &text("DriftTotal", driftPanel, "0");
    dsm_->Multiplier = &text("DriftMultiplier", driftPanel, "1X");
    dsm_->appreciationText = &text("DriftPraise", driftPanel, "");
    dsm_->multiplierFillImage = &SceneKit::Image(engine_, "DriftMultiplierBar", driftPanel, "multiplier_bar");
    gpm_->DSM = dsm_;

    // The walking controls and the get-in prompt have a canvas of their own, so they can be
    // switched as one, apart from the main display.
    core::GameObject& onFoot = SceneKit::Canvas(engine_, "TPSCanvas");
    gpm_->tpsCanvas = &onFoot;
    core::GameObject& prompt = panel("GetInPrompt", onFoot);
    button("GetInButton", prompt).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::GetIn));
    // cars() reads this prompt back and hands it to the level manager as carEnter.
    gpm_->intract1 = &prompt;
    GamePlayControls(engine_, *gpm_).OnFoot(onFoot);

    // The fader comes after the two display canvases, so its black image covers them, and before
    // the panels' canvas, so an open panel stays visible above the fade.
    core::GameObject& fader = SceneKit::Canvas(engine_, "FaderCanvas");
    auto& fade = fader.AddComponent<DoneSceneFadeInOut>();
    // The fade component takes the object that holds the image, not the image component.
    fade.image = &SceneKit::Image(engine_, "FaderImage", fader, "black").gameObject();
    fade.toggleFade = true;
    gpm_->fadingImg = &fade;
}

// --- The panels over everything.

void GamePlayBuilder::panels() {
    core::GameObject& overlay = SceneKit::Canvas(engine_, "PanelCanvas");
    // Kept in a member because missionOffer() builds on the same canvas later.
    overlay_ = &overlay;

    core::GameObject& pause = dialog("PausePanel", overlay);
    text("PauseTitle", pause, "Paused");
    button("ResumeButton", pause).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::resumeGame));
    button("RestartButton", pause).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::restartGame));
    button("MainMenuButton", pause).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::toMainMenu));
    gpm_->pausePanel = &pause;
    // Comes after the pause buttons so that the settings cover them too. Being a child of the
    // pause panel, the settings also disappear when that panel is closed.
    settingsPanel(pause);

    core::GameObject& fail = dialog("LevelFailPanel", overlay);
    text("FailTitle", fail, "Mission failed");
    // The medium rectangle comes up with the panel and stays through the quit question; every way on from
    // the panel leaves the scene through the scene-change screen, which takes it down again.
    fail.AddComponent<showBigBanner>();
    button("RetryButton", fail).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::restartGameWithAd));
    // The bound number is all that tells the two rewarded buttons apart in the shared method: 1
    // comes from this button, 2 from the one that doubles the reward.
    button("SkipLevelButton", fail)
        .onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::showConsoliRewardedAd, 1));
    // Quitting only opens the question; the scene is left from its yes button.
    button("QuitButton", fail)
        .onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::toggleConfirmPanel, true));
    gpm_->levelFailPanel = &fail;

    // Made after the fail panel on the same canvas, so the question is drawn over the panel that
    // asks it.
    core::GameObject& confirm = dialog("ConfirmPanel", overlay);
    text("ConfirmTitle", confirm, "Leave for the main menu?");
    button("ConfirmYesButton", confirm)
        .onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::toMainMenuWithAd));
    button("ConfirmNoButton", confirm)
        .onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::toggleConfirmPanel, false));
    gpm_->confirmPanel = &confirm;

    core::GameObject& complete = dialog("LevelCompletePanel", overlay);
    text("CompleteTitle", complete, "Mission complete");
    gpm_->completeText = &text("CompleteText", complete, "0");
    gpm_->bonusText = &text("BonusText", complete, "0");
    ui::Button& twice = button("DoubleRewardButton", complete);
    twice.onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::showConsoliRewardedAd, 2));
    gpm_->Button2x = &twice.gameObject();
    ui::Button& noThanks = button("NoThanksButton", complete);
    noThanks.onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::continueBtn));
    // Hidden on its own, so opening the complete panel does not bring it up; it has to be
    // activated separately through gpm_->noThanks. It makes the same call as the continue button
    // below.
    noThanks.gameObject().SetActive(false);
    gpm_->noThanks = &noThanks.gameObject();
    // Continue and next level sit under one panel, so a single switch covers both.
    core::GameObject& others = panel("CompleteButtons", complete);
    button("ContinueButton", others).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::continueBtn));
    button("NextLevelButton", others).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::nextLevel));
    gpm_->buttons = &others;
    gpm_->levelCompletePanel = &complete;

    core::GameObject& rate = dialog("RateUsPanel", overlay);
    text("RateUsTitle", rate, "Enjoying the game? Rate it!");
    button("RateButton", rate).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::RateUs));
    button("RateLaterButton", rate)
        .onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::toggleRatePanel, false));
    gpm_->rateUsPanel = &rate;

    core::GameObject& fuel = dialog("FuelPanel", overlay);
    text("FuelTitle", fuel, "Out of fuel");
    button("RefuelButton", fuel).onClick.AddListener(ui::Bind(*gpm_, &GamePlayManager::refueled));
    gpm_->fuelPanel = &fuel;

    // The pointer is stored first because the next line reads it back as the parent of the text.
    gpm_->loadingPanel = &dialog("MissionLoadingPanel", overlay);
    text("MissionLoadingText", *gpm_->loadingPanel, "Loading...");
    gpm_->loadingPanel1 = &dialog("ContinueLoadingPanel", overlay);
    text("ContinueLoadingText", *gpm_->loadingPanel1, "Loading...");

    core::GameObject& objective = dialog("ObjectiveBox", overlay);
    // From here to the end of the method this local name hides the dialog() helper, so a further
    // dialog has to be built above this line.
    auto& dialog = objective.AddComponent<DialogScript>();
    dialog.gpm = gpm_;
    dialog.dialogText = &text("ObjectiveText", objective, "");
    auto& animator = object("ObjectiveBoxAnimation", &objective).AddComponent<anim::Animator>();
    animator.AddParameter("complete", anim::AnimatorControllerParameterType::Bool);
    // Closing the objective box releases the car held at the mission's start point.
    ui::Button& go = button("ObjectiveGoButton", objective);
    go.onClick.AddListener(ui::Bind(dialog, &DialogScript::hideObjBox));
    // The second listener acts on another object. Without it the box would close and the car stay
    // held; without the first the car would be released behind an open box.
    go.onClick.AddListener(ui::Bind(*lm_, &LevelManager::rigidBoyReactive));
    gpm_->dialogObj = &objective;

    // A plain panel and not a dialog: the clock is up while the player drives, and a dialog's
    // backdrop would take the touches meant for the controls.
    core::GameObject& countdown = panel("Countdown", overlay);
    auto& timer = countdown.AddComponent<Timer>();
    timer.text = &text("CountdownText", countdown, "0:00");
    // The level manager is given the object, not the Timer component on it, so the clock's text
    // and its component are switched together.
    lm_->Timer = &countdown;
}

void GamePlayBuilder::settingsPanel(core::GameObject& pause) {
    // The button that opens the settings comes first, so the settings are drawn over it.
    ui::Button& open = button("SettingsButton", pause);
    // Built under the pause panel, not directly on the canvas, so it can be seen only while the
    // game's pause panel is open.
    core::GameObject& settings = SettingsPanel::Build(engine_, pause).gameObject();
    open.onClick.AddListener(ui::Bind(settings, &core::GameObject::SetActive, true));
    // Added after the settings' own content, so it is drawn over it. It closes the settings alone
    // and leaves the pause panel open underneath.
    button("SettingsBackButton", settings)
        .onClick.AddListener(ui::Bind(settings, &core::GameObject::SetActive, false));
}

void GamePlayBuilder::missionOffer() {
    core::GameObject& offer = panel("MissionPanel", *overlay_);
    // The offer slides in while the player drives on: it takes the touches landing on it and leaves the
    // driving controls to the rest of the screen.
    core::GameObject& slide =
        SceneKit::Image(engine_, "MissionOfferSlide", offer, "panel",
                        {0.0f, GamePlayManager::kMissionPanelHiddenY}, kMissionOfferSize)
            .gameObject();
    // The outer panel switches the offer on and off, while the inner card's RectTransform is what
    // moves. The card starts at the manager's own hidden height, so the builder and the code that
    // slides it share one number.
    gpm_->missionPanel = &offer;
    gpm_->missionPanel1 = slide.GetComponent<ui::RectTransform>();
    // The texts and buttons are children of the card, not of the outer panel, so they travel with
    // it as it slides.
    mm_->missionText = &text("MissionName", slide, "");
    mm_->timer = &text("MissionOfferTimer", slide, "");
    ui::Button& accept = button("AcceptMissionButton", slide);
    accept.onClick.AddListener(ui::Bind(*mm_, &MissionManager::AcceptMission));
    ui::Button& decline = button("DeclineMissionButton", slide);
    decline.onClick.AddListener(ui::Bind(*mm_, &MissionManager::DeclineMission));
    mm_->acceptButton = &accept;
    mm_->declineButton = &decline;
}

// --- Cars.

core::GameObject& GamePlayBuilder::carModel(const std::string& name, core::GameObject& parent,
                                            int carNumber) {
    // The paint depends only on the car number, so car 3 has the same colour parked, driven, in
    // traffic or in a cut scene.
    core::GameObject& model = object(name, &parent);
    model.AddComponent<render::MeshRenderer>().setSharedMaterials(
        {SceneKit::Paint("car_paint_" + std::to_string(carNumber), SceneKit::CarPaint(carNumber))});
    return model;
}

// Makes one hidden model for each drivable car, so the owner of the list shows the chosen one
// instead of building it. Numbers start at 1 and the list at 0: car 3 is at index 2.
void GamePlayBuilder::carModels(core::GameObject& parent, std::vector<core::Ref<core::GameObject>>& list) {
    for (int number = 1; number <= Layout::kDrivableCars; ++number) {
        core::GameObject& model = carModel("CarModel" + std::to_string(number), parent, number);
        model.SetActive(false);
        list.push_back(&model);
    }
}

// A car that stands still: a box, a number to be chosen by and a painted body, without the driving
// parts that a player car gets from its prefab.
core::GameObject& GamePlayBuilder::parkedCar(const std::string& name, int carNumber, glm::vec3 at, float yaw,
                                             bool shown) {
    core::GameObject& car = object(name, nullptr, at, yaw);
    auto& body = car.AddComponent<physics::BoxCollider>();
    body.setSize({1.8f, 1.3f, 4.2f});
    // The box is 1.3 high around 0.85, so it reaches from 0.2 to 1.5 above the car's origin and
    // leaves a gap beneath, as wheels would.
    body.setCenter({0.0f, 0.85f, 0.0f});
    auto& candidate = car.AddComponent<carSelected>();
    candidate.carIndex = carNumber;
    carModel("Body", car, carNumber);
    car.SetActive(shown);
    return car;
}

void GamePlayBuilder::cars() {
    std::vector<std::shared_ptr<render::Material>> lit;
    std::vector<std::shared_ptr<render::Material>> unlit;
    // Five pairs of brake materials, the pair for car n at index n - 1. The same limit of 5 is
    // used below when a car picks its tail material; raising only that one would index past the
    // end of `unlit`.
    for (int number = 1; number <= 5; ++number) {
        lit.push_back(SceneKit::Paint("brake_lit_" + std::to_string(number), {1.0f, 0.05f, 0.05f, 1.0f}));
        unlit.push_back(SceneKit::Paint("brake_off_" + std::to_string(number), {0.35f, 0.05f, 0.05f, 1.0f}));
    }
    // Copying the lists copies shared pointers, so the cars built below wear the very material
    // objects the level manager holds.
    lm_->brakeMaterials = lit;
    lm_->brakeMaterialsRelease = unlit;

    for (int number = 1; number <= Layout::kDrivableCars; ++number) {
        core::GameObject& car = object("PlayerCar" + std::to_string(number));
        car.tag = "Player";
        packages::CarPrefab{}.Build(car);
        auto& parts = car.AddComponent<CarComponents>();
        parts.gpm = gpm_;
        parts.carIndex = number;
        core::GameObject& body = carModel("Body", car, number);
        // A tag belongs to one object, so the body needs its own to be recognised as part of the
        // player's car.
        body.tag = "Player";
        // Replaces the single paint set by carModel() with two slots, paint first and tail light
        // second. Car 5 takes unlit[4], one of the shared brake materials; car 6, if there is one,
        // gets a plain dark red tail that is in neither brake list.
        body.GetComponent<render::MeshRenderer>()->setSharedMaterials(
            {SceneKit::Paint("car_paint_" + std::to_string(number), SceneKit::CarPaint(number)),
             number <= 5 ? unlit[static_cast<std::size_t>(number - 1)]
                         : SceneKit::Paint("tail", {0.3f, 0.0f, 0.0f, 1.0f})});
        // Beside the car: a parked car's box reaches 0.9 to the side, which leaves 0.7 here,
        // enough for the character's radius of 0.35.
        object("Get Out Pos", &car, {-1.6f, 0.0f, 0.0f});
        object("Exhaust", &car, {0.0f, 0.3f, -2.2f}).layer = CarEntry::kHiddenWhileDrivingLayer;
        car.SetActive(false);
        // Hidden until chosen, and stored in number order, so car n is players[n - 1].
        lm_->players.push_back(&car);
    }

    // The start cars all stand on the same spot, so no more than one of them should be shown at a
    // time.
    for (int number = 1; number <= Layout::kDrivableCars; ++number) {
        lm_->startCars.push_back(
            &parkedCar("StartCar" + std::to_string(number), number, Layout::kStartCarSpot, 90.0f, false));
    }
    // These two are visible from the start. Turned by 90 degrees they lie along x, so with centres
    // 10 apart and boxes 4.2 long there is a gap of 5.8 between them.
    parkedCar("ParkedCar2", 2, {-58.0f, 0.0f, -116.0f}, 90.0f, true);
    parkedCar("ParkedCar3", 3, {-48.0f, 0.0f, -116.0f}, 90.0f, true);
    for (int i = 0; i < Layout::kDummyCars; ++i) {
        // The same sum numbers the cars in traffic(), so dummy i and traffic car i share a number
        // and a paint. The dummies wait hidden at the origin until they are given a place.
        const int number = Layout::kFirstTrafficCarNumber + i;
        lm_->dummy.push_back(&parkedCar("DummyCar" + std::to_string(number), number, {}, 0.0f, false));
    }
    // Needs displays() to have run, since the prompt is made there.
    lm_->carEnter = gpm_->intract1.get();
}

void GamePlayBuilder::traffic() {
    core::GameObject& holder = object("TrafficHolder");
    auto& simulation = holder.AddComponent<packages::TrafficSystem>();
    const float h = Layout::kTrafficRingHalfSize;
    packages::TrafficLane outer;
    // The corners run from (-h, -h) along x first, while the inner lane below leaves its corner
    // along z, so the two rings are driven in opposite directions. Reversing one list of points
    // would turn its traffic round.
    outer.points = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    outer.loop = true;
    packages::TrafficLane inner;
    // The inner ring lies 6 inside the outer one on every side: with h at 100 its corners are at
    // 94.
    const float k = h - 6.0f;
    inner.points = {{-k, 0, -k}, {-k, 0, k}, {k, 0, k}, {k, 0, -k}};
    inner.loop = true;
    packages::TrafficLane avenue;
    // A straight run along x at z = 4, from one side of the outer ring to the other.
    avenue.points = {{-h, 0, 4}, {h, 0, 4}};
    // The lanes are copied in here, so a later change to the local ones would not reach the
    // simulation.
    simulation.lanes = {outer, inner, avenue};

    for (int i = 0; i < Layout::kTrafficCars; ++i) {
        const int number = Layout::kFirstTrafficCarNumber + i;
        core::GameObject& car = object("TrafficCar" + std::to_string(number), &holder);
        packages::TrafficCarPrefab prefab;
        // The number is set before Build(), which is when the prefab is applied to the car.
        prefab.carNumber = number;
        prefab.Build(car);
        // The same component and number that a parked car carries, so a car in traffic can be told
        // by its number in the same way.
        car.AddComponent<carSelected>().carIndex = number;
        carModel("Body", car, number);
    }

    auto& retarget = holder.AddComponent<TrafficRetarget>();
    retarget.gpm = gpm_;
    retarget.traffic = &simulation;
    // Starts on the person because the player begins on foot, so character() has to run first.
    retarget.player = &gpm_->human.get()->transform();
    gpm_->TC = &retarget;
    // The cars are children of the holder, so switching this one object takes the whole traffic
    // with it.
    lm_->traffic = &holder;
}

void GamePlayBuilder::cutScenes() {
    core::GameObject& finishScene = object("FinishCutScene", nullptr, {0.0f, 0.0f, -140.0f});
    // Local to the finish scene: the camera stands at z = -148 in the world, 8 behind the stage
    // and 3 above it.
    object("FinishCutSceneCamera", &finishScene, {0.0f, 3.0f, -8.0f}).AddComponent<render::Camera>();
    core::GameObject& stage = object("CutSceneCar", &finishScene);
    auto& loader = stage.AddComponent<LoadPlayer>();
    carModels(stage, loader.objectToLoad);
    // Switching off the root hides the camera and the stage together, so the camera component
    // itself can stay enabled.
    finishScene.SetActive(false);
    lm_->cutsceneCheckpoints.push_back(&finishScene);

    // The offset cancels the celebration camera's own (0, 30, -60), so with that camera unturned
    // the showcase stands at the world origin. As its child, it also stays hidden until that
    // camera's object is activated.
    core::GameObject& showcase = object("ChosenCarShowcase", lm_->celebCam.get(), {0.0f, -30.0f, 60.0f});
    auto& chosen = showcase.AddComponent<CutSceneStart>();
    carModels(showcase, chosen.cars);
}

} // namespace tv::scenes
