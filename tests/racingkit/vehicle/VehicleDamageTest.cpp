#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/contacts/Collision.h"
#include "platform/render/renderers/MeshFilter.h"
#include "racingkit/vehicle/VehicleDamage.h"

#include <cmath>
#include <limits>
#include <memory>

namespace tv {
namespace {

// A car at the origin facing +Z with one body mesh on a child; hits come at its nose, two units ahead.
class VehicleDamageTest : public test::EngineFixture {
protected:
    static constexpr glm::vec3 kNose{0.0f, 0.0f, 2.0f};

    core::GameObject& car = make("car");
    core::GameObject& body = make("body");
    audio::AudioSource& sound = car.AddComponent<audio::AudioSource>();
    VehicleDamage* damage = nullptr;
    render::MeshFilter& filter = body.AddComponent<render::MeshFilter>();

    void SetUp() override {
        body.transform().SetParent(&car.transform(), false);
        sound.clip = {"crash", 1.0f};
        // Near the nose (0.25 short of it), at the edge of the radius, and far behind.
        giveMesh(filter, {{0.0f, 0.0f, 1.75f}, {0.0f, 0.0f, 1.5f}, {0.0f, 0.0f, -2.0f}});
    }

    static std::shared_ptr<geometry::Mesh> giveMesh(render::MeshFilter& holder,
                                                    std::vector<glm::vec3> vertices) {
        auto mesh = std::make_shared<geometry::Mesh>();
        mesh->setVertices(std::move(vertices));
        mesh->RecalculateBounds();
        holder.setSharedMesh(mesh);
        return mesh;
    }

    VehicleDamage& add() {
        damage = &car.AddComponent<VehicleDamage>();
        damage->crashSound = sound;
        return *damage;
    }
    VehicleDamage& start() {
        add();
        step();
        return *damage;
    }

    // A hit at the nose with the given strength: the surface hit faces the car, so the strength is the speed.
    static physics::Collision noseHit(float strength, glm::vec3 normal = {0.0f, 0.0f, -1.0f}) {
        physics::Collision hit;
        hit.relativeVelocity = {0.0f, 0.0f, -strength};
        physics::ContactPoint contact;
        contact.point = kNose;
        contact.normal = normal;
        hit.contacts.push_back(contact);
        return hit;
    }

    glm::vec3 vertex(int index) { return filter.mesh()->vertices().at(static_cast<std::size_t>(index)); }
};

TEST_F(VehicleDamageTest, HeadOnHitSoundsAndDentsWithTheSquaredFalloff) {
    start().OnCollisionEnter(noseHit(25.0f));
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FLOAT_EQ(sound.volume(), 1.0f);
    EXPECT_FLOAT_EQ(damage->colStrength, 25.0f);
    // Force 0.5, fall 0.0625 / 0.25: pushed 0.375 away from the contact point, into the car.
    EXPECT_NEAR(vertex(0).z, 1.75f - 0.375f, 1e-5f);
    EXPECT_EQ(vertex(1), glm::vec3(0.0f, 0.0f, 1.5f)) << "the edge of the radius stays";
    EXPECT_EQ(vertex(2), glm::vec3(0.0f, 0.0f, -2.0f));
    EXPECT_NEAR(filter.mesh()->bounds().max().z, 1.5f, 1e-5f) << "bounds follow the dent";
}

TEST_F(VehicleDamageTest, StrengthSetsVolumeAndForce) {
    struct Case {
        float strength;
        glm::vec3 normal;
        float volume;
        float moved;
    };
    const Case cases[] = {
        {100.0f, {0, 0, -1}, 1.0f, 0.75f},  // force clamped to 1
        {12.5f, {0, 0, -1}, 0.5f, 0.1875f}, // force 0.25
        {25.0f, {0, 0, 1}, 0.0f, 0.0f},     // normal away from the pivot: sound starts, nothing moves
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        giveMesh(filter, {{0.0f, 0.0f, 1.75f}});
        sound.Stop();
        damage->OnCollisionEnter(noseHit(c.strength, c.normal));
        EXPECT_TRUE(sound.isPlaying());
        EXPECT_FLOAT_EQ(sound.volume(), c.volume);
        EXPECT_NEAR(1.75f - vertex(0).z, c.moved, 1e-5f);
    }
}

TEST_F(VehicleDamageTest, ASecondHitWhileTheCrashStillSoundsLeavesTheMeshAlone) {
    start().OnCollisionEnter(noseHit(5.0f));
    const float afterFirst = vertex(0).z;
    damage->OnCollisionEnter(noseHit(5.0f));
    EXPECT_FLOAT_EQ(vertex(0).z, afterFirst);
    EXPECT_EQ(sound.playCount(), 1);

    runFor(1.1); // the clip is over
    damage->OnCollisionEnter(noseHit(5.0f));
    EXPECT_EQ(sound.playCount(), 2);
    EXPECT_NEAR(vertex(0).z, afterFirst - 0.1f * (1.0f - 0.325f * 0.325f / 0.25f), 1e-5f) << "dents add up";
}

TEST_F(VehicleDamageTest, AContactWithinAUnitOfThePivotNeitherSoundsNorDents) {
    physics::Collision hit = noseHit(50.0f);
    hit.contacts.front().point = {0.0f, 0.0f, 0.9f};
    start().OnCollisionEnter(hit);
    EXPECT_EQ(sound.playCount(), 0);
    EXPECT_EQ(vertex(0), glm::vec3(0.0f, 0.0f, 1.75f));

    damage->OnCollisionEnter(physics::Collision{}); // no contact point at all
    EXPECT_EQ(sound.playCount(), 0);
}

TEST_F(VehicleDamageTest, FullManipulatorPushesHorizontallyTowardTheCentreLine) {
    giveMesh(filter, {{1.0f, 0.5f, 1.8f}});
    start().impactDirManipulator = 1.0f;
    damage->OnMeshForce({1.0f, 0.5f, 2.0f}, 1.0f);
    const glm::vec3 moved = vertex(0) - glm::vec3(1.0f, 0.5f, 1.8f);
    EXPECT_FLOAT_EQ(moved.y, 0.0f);
    EXPECT_NEAR(glm::length(moved), 1.0f - 0.04f / 0.25f, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::normalize(moved), glm::normalize(glm::vec3(-1.0f, 0.0f, -1.8f))), 1.0f, 1e-5f);
}

TEST_F(VehicleDamageTest, VerticesAreMeasuredWithTheCarsScaleAndMovedInItsFrame) {
    // Turned to face +X and scaled 2: the local vertex (0, 0, 0.875) sits at (1.75, 0, 0) in the world.
    car.transform().setRotation(core::Transform::Euler({0.0f, 90.0f, 0.0f}));
    car.transform().setLocalScale(glm::vec3(2.0f));
    giveMesh(filter, {{0.0f, 0.0f, 0.875f}});
    start().OnMeshForce(glm::vec4(2.0f, 0.0f, 0.0f, 0.5f));
    // 0.375 toward -X in the world is 0.375 toward -Z in the car's frame, not divided by the scale.
    EXPECT_NEAR(vertex(0).x, 0.0f, 1e-5f);
    EXPECT_NEAR(vertex(0).z, 0.875f - 0.375f, 1e-5f);
}

TEST_F(VehicleDamageTest, TheOptionalListRestrictsTheDentedMeshes) {
    auto& bumper = make("bumper");
    bumper.transform().SetParent(&car.transform(), false);
    auto& bumperFilter = bumper.AddComponent<render::MeshFilter>();
    bumperFilter.setSharedMesh(filter.sharedMesh()); // one asset shared by both
    add().optionalMeshList = {core::Ref<render::MeshFilter>(bumperFilter)};
    step();
    ASSERT_EQ(damage->meshfilters.size(), 1u);
    damage->OnMeshForce(kNose, 1.0f);
    EXPECT_LT(bumperFilter.mesh()->vertices()[0].z, 1.75f);
    EXPECT_FLOAT_EQ(vertex(0).z, 1.75f) << "neither the body nor the shared asset changes";
}

TEST_F(VehicleDamageTest, WithoutAListEveryMeshOnTheCarAndItsChildrenIsUsed) {
    car.AddComponent<render::MeshFilter>();
    EXPECT_EQ(start().meshfilters.size(), 2u);
    EXPECT_FLOAT_EQ(damage->sqrDemRange, 0.25f);
}

TEST_F(VehicleDamageTest, BadInputIsReportedAndHarmless) {
    test::LogCapture log;
    start();
    damage->OnMeshForce({std::numeric_limits<float>::quiet_NaN(), 0.0f, 2.0f}, 1.0f);
    damage->OnMeshForce(kNose, std::numeric_limits<float>::infinity());
    EXPECT_EQ(log.count("a dent needs a finite point and force"), 2);
    EXPECT_EQ(vertex(0), glm::vec3(0.0f, 0.0f, 1.75f));

    core::Destroy(&body); // a listed mesh that is gone is passed over
    damage->OnMeshForce(kNose, 1.0f);
}

TEST_F(VehicleDamageTest, WithoutACrashSoundHitsStillDent) {
    start().crashSound = nullptr;
    damage->OnCollisionEnter(noseHit(25.0f));
    EXPECT_NEAR(vertex(0).z, 1.375f, 1e-5f);
}

TEST_F(VehicleDamageTest, ANonPositiveFullStrengthIsReportedAndNeverDents) {
    test::LogCapture log;
    add().maxCollisionStrength = 0.0f;
    step();
    EXPECT_TRUE(log.containsError("maxCollisionStrength must be above 0"));
    damage->OnCollisionEnter(noseHit(25.0f));
    EXPECT_EQ(vertex(0), glm::vec3(0.0f, 0.0f, 1.75f));
    EXPECT_TRUE(std::isfinite(damage->colStrength));
}

} // namespace
} // namespace tv
