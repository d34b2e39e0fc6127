/*
 * Assembles a complete drivable car in code and returns its VehicleControl. Build creates the root
 * object with its rigid body, then the shell, the path follower and the control, and passes the
 * control to helpers that create child objects and store references to them in its settings.
 * Everything below the root is placed in the car's own frame, with x to the right and z forward.
 * The visible body is a generated grid mesh, and each car has its own mesh and paint, so a change
 * to one does not show on another.
 */
#include "scenes/kit/KitCarBuilder.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Transform.h"
#include "platform/geometry/Mesh.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/lights/Light.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/particles/ParticleSystemRenderer.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "racingkit/vehicle/VehicleDamage.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace tv::scenes {
namespace {

// The shell is a box whose faces are a grid of vertices, fine enough for a dent to show.
constexpr int kShellDivisions = 8;
// Fractions applied in full at the roof and fading to nothing at the middle height.
constexpr float kCabinNarrowing = 0.2f;
constexpr float kCabinShortening = 0.5f;
constexpr float kCabinSetBack = 0.15f;
constexpr float kSillHeight = 0.5f; // of the half height, below the middle
constexpr float kSillTuck = 0.8f;

// The upper half of the box narrows and draws back into a cabin, and the bottom tucks in over the wheels,
// so the shell reads as a car.
glm::vec3 CarShaped(glm::vec3 p, glm::vec3 half) {
    // Runs from 0 at the middle height and below to 1 at the roof. At the roof the width shrinks
    // to 0.8 and the length to half, then moves back by 0.15 of the half length, so the cabin
    // spans -0.65 to 0.35 of it. The half height must not be zero.
    const float cabin = std::max(p.y / half.y, 0.0f);
    // The grid has rows at -1, -0.75 and -0.5 of the half height. The comparison is strict, so
    // only the lowest two are tucked in and the third keeps the full width.
    const float sill = p.y < -kSillHeight * half.y ? kSillTuck : 1.0f;
    return {p.x * (1.0f - kCabinNarrowing * cabin) * sill, p.y,
            p.z * (1.0f - kCabinShortening * cabin) - kCabinSetBack * half.z * cabin};
}

// Each of the six faces is a grid of 9 by 9 vertices, giving 486 vertices and 768 triangles. Faces
// do not share vertices, so points along an edge exist once per face. The copies still meet,
// because the shaping depends on position alone, and code that dents the mesh has to move the
// copies together to keep the seam closed.
std::shared_ptr<geometry::Mesh> ShellMesh(glm::vec3 size) {
    auto mesh = std::make_shared<geometry::Mesh>("KitCarShell");
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    const glm::vec3 half = 0.5f * size;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            // Index of this face's first vertex, taken before any are added, so that its triangles
            // refer to its own grid.
            const int base = static_cast<int>(vertices.size());
            for (int i = 0; i <= kShellDivisions; ++i) {
                for (int j = 0; j <= kShellDivisions; ++j) {
                    glm::vec3 p(0.0f);
                    p[axis] = side * half[axis];
                    // Maps 0..8 onto -1..1 of the half size; i = 2 gives -0.5 and i = 4 the
                    // middle.
                    p[u] = (2.0f * static_cast<float>(i) / kShellDivisions - 1.0f) * half[u];
                    p[v] = (2.0f * static_cast<float>(j) / kShellDivisions - 1.0f) * half[v];
                    vertices.push_back(CarShaped(p, half));
                }
            }
            const int row = kShellDivisions + 1;
            for (int i = 0; i < kShellDivisions; ++i) {
                for (int j = 0; j < kShellDivisions; ++j) {
                    // A step of one row moves along u and a step of 1 along v. The first cell of
                    // the first face becomes triangles 0, 9, 1 and 1, 9, 10, which share the
                    // diagonal from 1 to 9.
                    const int a = base + i * row + j;
                    triangles.insert(triangles.end(), {a, a + row, a + 1, a + 1, a + row, a + row + 1});
                }
            }
        }
    }
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    // Has to follow the new vertices, since the bounds are worked out from them.
    mesh->RecalculateBounds();
    return mesh;
}

// One flag decides both looping and starting by itself: loops run from the start, while single
// sounds wait to be played. Full spatial blend makes the sound come from the object's place.
audio::AudioSource& Sound(core::GameObject& object, const std::string& clip, bool looping) {
    auto& source = object.AddComponent<audio::AudioSource>();
    source.clip = {clip, looping ? 4.0f : 1.0f};
    source.loop = looping;
    source.playOnAwake = looping;
    source.spatialBlend = 1.0f;
    return source;
}

} // namespace

// The layer is copied once, at creation, so moving the car to another layer later does not carry
// its parts along. The parent is set before the position, which makes the position one in the
// parent's frame.
core::GameObject& KitCarBuilder::child(const std::string& name, core::GameObject& parent, glm::vec3 at) {
    core::GameObject& object = engine_.CreateObject(name);
    object.layer = parent.layer;
    object.transform().SetParent(&parent.transform(), false);
    object.transform().setLocalPosition(at);
    return object;
}

VehicleControl& KitCarBuilder::Build(const std::string& name, glm::vec3 at, float yaw, glm::vec3 colour) {
    core::GameObject& car = engine_.CreateObject(name);
    car.tag = "Player";
    car.transform().SetPositionAndRotation(at, core::Transform::Euler({0.0f, yaw, 0.0f}));
    auto& body = car.AddComponent<physics::Rigidbody>();
    body.setMass(kMass);
    body.setDrag(kDrag);
    body.setAngularDrag(kAngularDrag);
    body.setInertiaTensor(kInertia);
    shell(car, colour);

    auto& follower = car.AddComponent<AIVehicle>();
    follower.nextNodeDistance = kNextNodeDistance;
    follower.steerSpeed = kSteerSpeed;
    follower.frontPoint = &child("FrontPoint", car, {0.0f, 0.5f, kFrontPointAhead}).transform();

    auto& control = car.AddComponent<VehicleControl>();
    wheels(car, control);
    cameraPoints(car, control);
    lightsAndSounds(car, control);
    // Ground is told apart by tag, so these tags have to agree with those on the ground objects;
    // each entry carries its own skid and roll sounds and its particle colour.
    control.carSetting.hitGround = {
        {kRoadTag, false, {"skid_asphalt", 1.0f}, {"roll_asphalt", 2.0f}, {0.3f, 0.3f, 0.3f, 1.0f}},
        {kGrassTag, true, {"skid_grass", 1.0f}, {"roll_grass", 2.0f}, {0.35f, 0.3f, 0.15f, 1.0f}},
    };
    // The builder captures nothing, so it can be run after this function has returned. Emission
    // starts both disabled and at rate zero, so a new copy gives off nothing by itself.
    control.carParticles.brakeParticlePerfab = core::Prefab("SkidParticles", [](core::GameObject& object) {
        auto& particles = object.AddComponent<render::ParticleSystem>();
        particles.emission.enabled = false;
        particles.emission.rateOverTime = 0.0f;
        object.AddComponent<render::ParticleSystemRenderer>();
    });

    core::GameObject& crash = child("CrashSound", car, {0.0f, 0.8f, 0.0f});
    auto& damage = car.AddComponent<VehicleDamage>();
    damage.crashSound = &Sound(crash, "crash", false);
    return control;
}

void KitCarBuilder::shell(core::GameObject& car, glm::vec3 colour) {
    auto& box = car.AddComponent<physics::BoxCollider>();
    box.setSize(kBodySize);
    // Lifts the box by half its height plus the clearance, which puts its underside exactly the
    // clearance above the car's origin.
    box.setCenter({0.0f, kBodyClearance + 0.5f * kBodySize.y, 0.0f});
    // The shell mesh is centred on its own origin, so placing it at the collider's centre lines
    // the two up. The collider remains a plain box, wider than the narrowed cabin at roof height.
    core::GameObject& shell = child("Body", car, box.center());
    shell.AddComponent<render::MeshFilter>().setMesh(ShellMesh(kBodySize));
    auto paint = std::make_shared<render::Material>("KitCarPaint");
    paint->SetColor("_Color", {colour.r, colour.g, colour.b, 1.0f});
    shell.AddComponent<render::MeshRenderer>().setSharedMaterials({paint});
}

void KitCarBuilder::wheels(core::GameObject& car, VehicleControl& control) {
    // Half the track and half the wheelbase, so that the four wheels stand symmetrically about the
    // car's origin.
    const float x = 0.5f * kTrack;
    const float z = 0.5f * kWheelBase;
    VehicleControl::ConnectWheel& connect = control.carWheels.wheels;
    connect.frontRight = &child("FrontRight", car, {x, kWheelHeight, z}).transform();
    connect.frontLeft = &child("FrontLeft", car, {-x, kWheelHeight, z}).transform();
    connect.backRight = &child("BackRight", car, {x, kWheelHeight, -z}).transform();
    connect.backLeft = &child("BackLeft", car, {-x, kWheelHeight, -z}).transform();
    control.carWheels.setting.extremumValue = kTyreGrip;
    control.carSetting.brakePower = kBrakePower;
    control.carSetting.shiftDownRPM = kShiftDownRPM;
    control.carSetting.maxSteerAngle = kMaxSteerAngle;
    // Only the height of the centre is set; its other two coordinates keep the control's own
    // values.
    control.carSetting.shiftCentre.y = kCentreOfMassHeight;
}

void KitCarBuilder::cameraPoints(core::GameObject& car, VehicleControl& control) {
    core::GameObject& bonnet = child("BonnetView", car, {0.0f, 1.4f, 0.6f});
    core::GameObject& side = child("SideView", car, {3.0f, 1.3f, -1.5f});
    // From 3 m to the right and 1.5 m behind, a yaw of -60 looks left and forward and crosses the
    // car's centre line at about z = 0.23, with the view tipped 10 degrees down. Moving the point
    // means working out the angle again.
    side.transform().setLocalEulerAngles({10.0f, -60.0f, 0.0f});
    *control.cameraView.cameraSwitchView = {&bonnet.transform(), &side.transform()};
}

void KitCarBuilder::lightsAndSounds(core::GameObject& car, VehicleControl& control) {
    // Each lamp starts dark twice over, disabled and at zero intensity, so both must change before
    // it shines.
    auto light = [&](const std::string& name, glm::vec3 at, core::Color colour) {
        auto& l = child(name, car, at).AddComponent<render::Light>();
        l.color = colour;
        l.intensity = 0.0f;
        l.range = 5.0f;
        l.setEnabled(false);
        return core::Ref<render::Light>(l);
    };
    const float back = -0.5f * kBodySize.z;
    control.carLights.brakeLights = {light("BrakeLightLeft", {-0.6f, 0.9f, back}, {1, 0, 0, 1}),
                                     light("BrakeLightRight", {0.6f, 0.9f, back}, {1, 0, 0, 1})};
    control.carLights.reverseLights = {light("ReverseLight", {0.0f, 0.9f, back}, {1, 1, 1, 1})};

    core::GameObject& engineSounds = child("EngineSounds", car, {0.0f, 0.8f, 1.4f});
    VehicleControl::CarSounds& sounds = control.carSounds;
    sounds.IdleEngine = &Sound(child("IdleEngine", engineSounds, {}), "engine_idle", true);
    sounds.LowEngine = &Sound(child("LowEngine", engineSounds, {}), "engine_low", true);
    sounds.HighEngine = &Sound(child("HighEngine", engineSounds, {}), "engine_high", true);
    sounds.nitro = &Sound(child("Nitro", engineSounds, {}), "nitro", true);
    // Nitro loops while in use but must not begin with the car, so the automatic start that Sound
    // gives to looping clips is taken back here.
    sounds.nitro->playOnAwake = false;
    sounds.switchGear = &Sound(child("SwitchGear", engineSounds, {}), "gear_shift", false);
    sounds.brakeAudioMixer = "Wheels";

    auto flame = [&](const std::string& name, float x) {
        auto& p = child(name, car, {x, 0.4f, back}).AddComponent<render::ParticleSystem>();
        // A zero rate keeps the flame from streaming by itself, while emission as such is left as
        // it was, unlike in the skid particles.
        p.emission.rateOverTime = 0.0f;
        return core::Ref<render::ParticleSystem>(p);
    };
    control.carParticles.shiftParticle1 = flame("BoostFlameLeft", -0.4f);
    control.carParticles.shiftParticle2 = flame("BoostFlameRight", 0.4f);
}

} // namespace tv::scenes
