/*
 * Tests the showroom part of the kit menu: browsing, buying, painting and the orbiting camera.
 * Browsing changes the vehicle on show, while the stored choice moves on to a vehicle once it is
 * bought. Colours travel from a swatch through the open picker into the vehicle's material and,
 * under the vehicle's number, into the store, from which a second open() brings them back. Most
 * tests therefore compare menu, material and store after the same click.
 */
#include "KitMenuFixture.h"

#include "platform/core/objects/Transform.h"
#include "platform/packages/ArrayPrefs.h"
#include "platform/render/camera/Camera.h"

#include <glm/gtc/epsilon.hpp>

#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

// Puts a colour in the order in which the store keeps it, red, green, blue, alpha, so that whole
// arrays can be compared.
std::vector<float> Floats(core::Color c) {
    return {c.r, c.g, c.b, c.a};
}

class KitShowroom : public KitMenuFixture {
protected:
    void openShowroom() {
        open();
        click("GarageButton");
    }
    // Looks the vehicle up through menu on each call, so after another open() it refers to the new
    // scene's vehicle. The number must be a valid index, as it is cast without a check.
    MainMenu1::VehicleSetting& vehicle(int number) {
        return menu->vehicleSetting[static_cast<std::size_t>(number)];
    }
};

TEST_F(KitShowroom, BrowsingWrapsBothWaysAndShowsTheVehiclesStatsAndPrice) {
    openShowroom();
    // Vehicle 0 is owned from the first start, so it offers customising; the unowned vehicle 1
    // below shows its price and the buy controls instead. The two sets of controls are never
    // expected together.
    EXPECT_EQ(menu->menuGUI.VehiclePrice->text, "BOUGHT");
    EXPECT_TRUE(shown(menu->menuGUI.customizeVehicle));
    click("NextVehicleButton");
    EXPECT_EQ(vehiclesShown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(menu->menuGUI.VehicleName->text, vehicle(1).name);
    EXPECT_EQ(menu->menuGUI.VehiclePrice->text, "COST: " + std::to_string(vehicle(1).price));
    // Power figures are on a scale of 100 and the sliders run on fractions, so a speed of 80 would
    // show as 0.8.
    EXPECT_FLOAT_EQ(menu->menuGUI.VehicleSpeed->value(), vehicle(1).vehiclePower.speed / 100.0f);
    EXPECT_FLOAT_EQ(menu->menuGUI.VehicleBraking->value(), vehicle(1).vehiclePower.braking / 100.0f);
    EXPECT_FLOAT_EQ(menu->menuGUI.VehicleNitro->value(), vehicle(1).vehiclePower.nitro / 100.0f);
    EXPECT_TRUE(shown(menu->menuGUI.buyNewVehicle));
    EXPECT_FALSE(shown(menu->menuGUI.customizeVehicle));
    click("NextVehicleButton");
    // Starting from 1, two more steps go to 2 and then wrap to 0. The left arrow wraps the other
    // way, from 0 to 2.
    click("NextVehicleButton");
    EXPECT_EQ(menu->currentVehicleNumber, 0);
    pressKey(input::KeyCode::LeftArrow);
    EXPECT_EQ(menu->currentVehicleNumber, 2);
    EXPECT_EQ(vehiclesShown(), (std::vector<bool>{false, false, true}));
    // Only a bought vehicle is stored: leaving on this one brings back the last bought.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentVehicle"), 0);
    click("GarageBackButton");
    EXPECT_EQ(menu->currentVehicleNumber, 0);
    EXPECT_EQ(vehiclesShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(KitShowroom, BuyingNeedsTheFullPriceLeavesAtLeastOneCoinAndIsKept) {
    struct Case {
        int coins;
        bool buys;
        int coinsAfter;
    };
    // The price is 60000. Exactly 60000 coins buys the vehicle but leaves 1 and not 0; 100000
    // leaves the plain difference of 40000; 59999 is one short, so nothing is bought or deducted.
    for (const Case& c : {Case{60000, true, 1}, Case{100000, true, 40000}, Case{59999, false, 59999}}) {
        // The earlier pass may have bought vehicle 1, and that flag would be found again, so each
        // case starts from an empty store.
        clearStore();
        PlayerPrefs::SetInt("GameScore", c.coins);
        openShowroom();
        ASSERT_EQ(vehicle(1).price, 60000);
        click("NextVehicleButton");
        click("BuyButton");
        EXPECT_EQ(vehicle(1).Bought, c.buys) << c.coins;
        // The notice is the counterpart of a purchase: one of the two happens, never both.
        EXPECT_EQ(shown(menu->menuPanels.EnoughMoney), !c.buys) << c.coins;
        EXPECT_EQ(menu->gameScore(), c.coinsAfter) << c.coins;
        EXPECT_EQ(PlayerPrefs::GetInt("GameScore"), c.coinsAfter) << c.coins;
        EXPECT_EQ(PlayerPrefs::HasKey("BoughtVehicle1"), c.buys) << c.coins;
        EXPECT_EQ(menu->menuGUI.GameScore->text, std::to_string(c.coinsAfter));
        // A refused purchase leaves the stored choice at vehicle 0, although vehicle 1 is the one
        // on show.
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentVehicle"), c.buys ? 1 : 0);
        if (c.buys) {
            // The purchase holds on the next start, which shows the vehicle bought last.
            open();
            EXPECT_TRUE(vehicle(1).Bought);
            EXPECT_EQ(menu->gameScore(), c.coinsAfter);
            EXPECT_EQ(vehiclesShown(), (std::vector<bool>{false, true, false}));
        }
    }
    // Relies on the refused case being the last in the list, since that is what leaves the notice
    // open.
    click("CloseNoticeButton");
    EXPECT_FALSE(shown(menu->menuPanels.EnoughMoney));
}

TEST_F(KitShowroom, BuyingAVehicleAlreadyOwnedShowsTheNoticeAndChangesNothing) {
    openShowroom();
    menu->BuyVehicle(); // vehicle 0, owned: its buy controls are hidden, the call alone reaches it
    EXPECT_TRUE(shown(menu->menuPanels.EnoughMoney));
    EXPECT_EQ(menu->gameScore(), 999999);
    // Both the menu's score and the stored one are checked, as a repeated charge could show up in
    // either.
    EXPECT_EQ(PlayerPrefs::GetInt("GameScore"), 999999);
}

TEST_F(KitShowroom, SwatchPaintsThePartOfTheOpenPickerAndTheNextStartRestoresIt) {
    openShowroom();
    click("WheelColorButton");
    ASSERT_TRUE(shown("WheelColorPicker"));
    const core::Color swatch = core::GameObject::Find("WheelSwatch6")->GetComponent<ui::Image>()->color;
    const core::Ref<ui::Image> red = core::GameObject::Find("WheelSwatch3")->GetComponent<ui::Image>();
    // The alpha of 0.5 matters: it differs from the 0.2 that smoke is given, so the checks below
    // can tell a kept alpha from a replaced one.
    ASSERT_FLOAT_EQ(swatch.a, 0.5f);
    click("WheelSwatch6");
    EXPECT_EQ(vehicle(0).ringMat->GetColor("_Color"), swatch);
    // Rims keep the swatch's alpha, in the material and in the store alike.
    EXPECT_EQ(packages::ArrayPrefs::GetFloatArray("VehicleWheelsColor0"), Floats(swatch)); // its own alpha

    click("SmokeColorButton");
    EXPECT_FALSE(shown("WheelColorPicker"));
    click("SmokeSwatch6");
    // Smoke takes the swatch's red, green and blue but a fixed alpha of 0.2, so the stored array
    // differs from that of the rims in its last number.
    const core::Color smoke = swatch.withAlpha(0.2f);
    EXPECT_EQ(vehicle(0).smokeMat->GetColor("_TintColor"), smoke);
    EXPECT_EQ(packages::ArrayPrefs::GetFloatArray("VehicleSmokeColor0"), Floats(smoke));
    // While the smoke picker is open the smoke shows and the rear wheels spin.
    const glm::quat before = vehicle(0).rearWheels->localRotation();
    // The rotation is sampled on both sides of a single frame, so the wheels must turn in each
    // frame and not just have turned once.
    step();
    EXPECT_TRUE(shown(vehicle(0).wheelSmokes));
    EXPECT_NE(vehicle(0).rearWheels->localRotation(), before);

    click("CloseColorsButton");
    EXPECT_FALSE(shown(vehicle(0).wheelSmokes));
    // With neither picker open a swatch is only remembered.
    menu->ActiveCurrentColor(red);
    // The call updates the remembered colour, while the material and the store keep the earlier
    // swatch.
    EXPECT_EQ(menu->mainColor, red->color);
    EXPECT_EQ(vehicle(0).ringMat->GetColor("_Color"), swatch);
    EXPECT_EQ(packages::ArrayPrefs::GetFloatArray("VehicleWheelsColor0"), Floats(swatch));

    open();
    // After a restart the rim colour is read from _DiffuseColor, whereas painting was checked on
    // _Color above.
    EXPECT_EQ(vehicle(0).ringMat->GetColor("_DiffuseColor"), swatch);
    EXPECT_EQ(vehicle(0).smokeMat->GetColor("_TintColor"), smoke);
    // Vehicle 1 was never painted, so it gets the defaults: white rims and light grey smoke at 0.2
    // alpha. This also shows that colours are kept separately for each vehicle.
    EXPECT_EQ(vehicle(1).ringMat->GetColor("_DiffuseColor"), core::Color::white());
    EXPECT_EQ(vehicle(1).smokeMat->GetColor("_TintColor"), core::Color(0.8f, 0.8f, 0.8f, 0.2f));
}

TEST_F(KitShowroom, RandomColoursAreStoredAndShowTheSmokeUntilAPickerIsChosen) {
    openShowroom();
    click("WheelColorButton");
    click("RandomColorButton");
    EXPECT_TRUE(menu->randomColorActive);
    // Choosing random colours closes the wheel picker that was open.
    EXPECT_FALSE(menu->menuGUI.wheelColor->gameObject().activeSelf());
    const core::Color rims = vehicle(0).ringMat->GetColor("_Color");
    const core::Color smoke = vehicle(0).smokeMat->GetColor("_TintColor");
    for (float component : {rims.r, rims.g, rims.b, smoke.r, smoke.g, smoke.b}) {
        EXPECT_GE(component, 0.0f);
        // The upper limit is above 1 because a random component may slightly exceed it. The values
        // themselves can't be predicted, so the range, the fixed alphas and the match with the
        // store are what is tested.
        EXPECT_LE(component, 1.1f);
    }
    EXPECT_FLOAT_EQ(rims.a, 1.0f);
    EXPECT_FLOAT_EQ(smoke.a, 0.2f);
    EXPECT_EQ(packages::ArrayPrefs::GetFloatArray("VehicleWheelsColor0"), Floats(rims));
    EXPECT_EQ(packages::ArrayPrefs::GetFloatArray("VehicleSmokeColor0"), Floats(smoke));
    EXPECT_TRUE(shown(vehicle(0).wheelSmokes));
    click("NextVehicleButton"); // browsing keeps the random look
    EXPECT_TRUE(menu->randomColorActive);
    click("PreviousVehicleButton");
    // Choosing a picker ends the random mode and, with it, the smoke that the mode kept visible.
    click("WheelColorButton");
    EXPECT_FALSE(menu->randomColorActive);
    EXPECT_FALSE(shown(vehicle(0).wheelSmokes));
}

TEST_F(KitShowroom, TheCameraOrbitsOnItsOwnAndADragSpeedsItUpExceptOnTheLevelList) {
    openShowroom();
    // Five seconds let the orbit speed and the field of view settle to their idle values before
    // they are compared.
    runFor(5.0);
    EXPECT_NEAR(menu->x, 0.1f, 1e-3f); // idle: a tenth of a degree per frame
    render::Camera* camera = render::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 1e-3f);
    const glm::vec3 root = menu->vehicleRoot->position();
    // The distance to the vehicle's root is kept so that the drag can be shown to turn the camera
    // around it without moving it closer or farther.
    const float radius = glm::length(menu->transform().position() - root);

    auto& touches = input::Input::state();
    touches.BeginTouch(1, {400, 300});
    step();
    // Touches are given as absolute positions, so this running value makes each frame a move of 10
    // pixels. It is carried into the second drag below, which continues from the same spot without
    // a jump.
    float moved = 400.0f;
    for (int frame = 0; frame < 120; ++frame) {
        moved += 10.0f;
        touches.MoveTouch(1, {moved, 300});
        step();
    }
    EXPECT_NEAR(menu->x, 10.0f, 0.1f); // the drag is limited to 2 pixels a frame, times 5
    // Dragging also narrows the view from its idle 60 degrees.
    EXPECT_LT(camera->fieldOfView(), 55.0f);
    EXPECT_NEAR(glm::length(menu->transform().position() - root), radius, 1e-3f);

    // Held still: the orbit keeps its step and the view its width.
    const float step0 = menu->x;
    const float fov = camera->fieldOfView();
    step(10);
    EXPECT_FLOAT_EQ(menu->x, step0);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), fov);

    // The finger is still down and repeats the same movement, so the panel is the only difference.
    // On the level list the orbit falls back to its idle step, and 300 frames give the view time
    // to widen again.
    menu->CurrentPanel(static_cast<int>(Panels::SelectLevel));
    for (int frame = 0; frame < 300; ++frame) {
        moved += 10.0f;
        touches.MoveTouch(1, {moved, 300});
        step();
    }
    touches.EndTouch(1);
    EXPECT_NEAR(menu->x, 0.1f, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView(), 60.0f, 0.1f);
}

// The showroom holds three vehicles, so 9 is no valid index. Vehicle 0 is shown instead and the
// stored number is corrected to match.
TEST_F(KitShowroom, StoredVehicleOutsideTheShowroomShowsVehicleZero) {
    PlayerPrefs::SetInt("CurrentVehicle", 9);
    openShowroom();
    EXPECT_EQ(menu->currentVehicleNumber, 0);
    EXPECT_EQ(vehiclesShown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentVehicle"), 0);
}

} // namespace
} // namespace tv::scenes
