#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/render/renderers/MeshFilter.h"
#include "racingkit/vehicle/Skidmarks.h"
#include "racingkit/vehicle/WheelSkidmarks.h"

#include <algorithm>
#include <limits>

namespace tv {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The scene's skid-mark holder with its mesh, awake and through its first frame.
class SkidmarksTest : public test::EngineFixture {
protected:
    core::GameObject& holder = make("Skidmarks");
    render::MeshFilter& filter = holder.AddComponent<render::MeshFilter>();
    Skidmarks& marks = holder.AddComponent<Skidmarks>();

    void SetUp() override { step(); }

    // A strip straight down +Z, one mark per metre, from mark number `first` on.
    int strip(int count, int lastIndex = -1, float intensity = 1.0f) {
        for (int i = 0; i < count; ++i) {
            lastIndex = marks.AddSkidMark({0.0f, 0.0f, static_cast<float>(i)}, kUp, intensity, lastIndex);
        }
        return lastIndex;
    }
    const geometry::Mesh& mesh() { return *filter.mesh(); }
};

TEST_F(SkidmarksTest, ThreeMarksOfAStripMakeTwoQuadsStartingAtTheSecondMark) {
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, kUp, 0.4f, -1), 0);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 1}, kUp, 0.6f, 0), 1);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 2}, kUp, 1.5f, 1), 2);
    EXPECT_EQ(marks.skidmarks[0].lastIndex, -1);
    EXPECT_EQ(marks.skidmarks[2].lastIndex, 1);
    EXPECT_FLOAT_EQ(marks.skidmarks[2].intensity, 1.0f) << "capped";
    EXPECT_FLOAT_EQ(marks.skidmarks[1].pos.y, 0.02f) << "lifted off the ground along the normal";
    // Driving +Z over ground facing up: the left edge lies at -X.
    EXPECT_EQ(marks.skidmarks[1].posl, glm::vec3(-0.1375f, 0.02f, 1.0f));
    EXPECT_EQ(marks.skidmarks[1].tangent, glm::vec4(-1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(marks.skidmarks[0].posl, marks.skidmarks[1].posl) << "the strip's start takes the second edge";

    step();
    EXPECT_FALSE(marks.updated);
    // One quad a slot of the whole ring; the strip's start joins nothing, so its corners meet in one point,
    // and so do those of the slots not yet marked, on the first mark.
    ASSERT_EQ(mesh().vertexCount(), 4 * 1024);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(mesh().vertices()[static_cast<std::size_t>(corner)], marks.skidmarks[0].pos);
    }
    EXPECT_EQ(mesh().vertices()[4], marks.skidmarks[1].posl);
    EXPECT_EQ(mesh().vertices()[7], marks.skidmarks[1].posr);
    EXPECT_EQ(mesh().vertices()[10], marks.skidmarks[2].posl);
    EXPECT_EQ(std::vector<int>(mesh().triangles().begin(), mesh().triangles().begin() + 18),
              (std::vector<int>{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5, 8, 10, 9, 10, 11, 9}));
    EXPECT_EQ(mesh().triangles().size(), 6u * 1024u);
    EXPECT_EQ(mesh().vertices()[4 * 1023 + 2], marks.skidmarks[0].pos);
    EXPECT_EQ(mesh().colors()[4 * 3].a, 0.0f);
    EXPECT_FLOAT_EQ(mesh().colors()[4].a, 0.4f);
    EXPECT_FLOAT_EQ(mesh().colors()[6].a, 0.6f);
    EXPECT_EQ(mesh().colors()[8].r, 0.0f);
    EXPECT_EQ(mesh().uv()[5], glm::vec2(1.0f, 0.0f));
    EXPECT_EQ(mesh().uv()[6], glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(mesh().normals()[4], kUp);
    EXPECT_EQ(mesh().tangents().size(), 4u * 1024u);
}

// Each slot's quad as the mesh holds it, beside the quad its sections make now.
void ExpectQuadsFollowTheSections(const Skidmarks& marks, const geometry::Mesh& mesh) {
    const int ring = static_cast<int>(marks.skidmarks.size());
    ASSERT_EQ(mesh.vertexCount(), 4 * ring);
    for (int slot = 0; slot < ring; ++slot) {
        const Skidmarks::markSection& curr = marks.skidmarks[static_cast<std::size_t>(slot)];
        const auto k = static_cast<std::size_t>(4 * slot);
        if (curr.lastIndex == -1 || curr.lastIndex <= marks.numMarks - ring) {
            const glm::vec3 at = slot < marks.numMarks ? curr.pos : marks.skidmarks[0].pos;
            EXPECT_EQ(mesh.vertices()[k + 3], at) << slot;
            EXPECT_EQ(mesh.colors()[k].a, 0.0f) << slot;
            continue;
        }
        const Skidmarks::markSection& last = marks.skidmarks[static_cast<std::size_t>(curr.lastIndex % ring)];
        EXPECT_EQ(mesh.vertices()[k], last.posl) << slot;
        EXPECT_EQ(mesh.vertices()[k + 3], curr.posr) << slot;
        EXPECT_EQ(mesh.colors()[k].a, last.intensity) << slot;
        EXPECT_EQ(mesh.colors()[k + 2].a, curr.intensity) << slot;
    }
}

TEST_F(SkidmarksTest, OnlyChangedSlotsAreRewrittenYetEveryQuadFollowsItsSections) {
    strip(3);
    step();
    ExpectQuadsFollowTheSections(marks, mesh());
    // A second strip from the same start moves the start's edges, which the first strip's quad uses.
    marks.AddSkidMark({2.0f, 0.0f, 0.0f}, kUp, 0.5f, 0);
    step();
    ExpectQuadsFollowTheSections(marks, mesh());
    // Round the ring: each new mark overwrites the oldest, and the quad after it loses its earlier section.
    strip(1030, marks.numMarks - 1, 0.8f);
    step();
    ExpectQuadsFollowTheSections(marks, mesh());
    strip(5, marks.numMarks - 1, 0.3f);
    step();
    ExpectQuadsFollowTheSections(marks, mesh());
}

TEST_F(SkidmarksTest, AcrossARingWrapTheMeshKeepsItsSectionsAndTheirBounds) {
    // A full ring whose oldest marks hold the box's near side, then a few marks a frame from two wheels, out
    // to one side, so the wrap both grows the box and takes away what held it out; then once round the ring
    // more, the second wheel starting a new strip now and then.
    // Two strips side by side fill the ring, every other mark each, so the marks the wrap drops are not
    // the ones the new marks overwrite.
    int left = -1;
    int right = -1;
    for (int i = 0; i < 512; ++i) {
        left = marks.AddSkidMark({0.0f, 0.0f, static_cast<float>(i)}, kUp, 1.0f, left);
        right = marks.AddSkidMark({1.0f, 0.0f, static_cast<float>(i)}, kUp, 1.0f, right);
    }
    step();
    for (int frame = 0; frame < 200; ++frame) {
        if (frame % 50 == 49) {
            right = -1;
        }
        for (int i = 0; i < 3; ++i) {
            const auto along = static_cast<float>(1024 + 3 * frame + i);
            left = marks.AddSkidMark({-0.5f * along / 100.0f, 0.0f, along}, kUp, 0.7f, left);
            right = marks.AddSkidMark({2.0f, 0.0f, along}, kUp, 0.9f, right);
        }
        step();
        SCOPED_TRACE(frame);
        ExpectQuadsFollowTheSections(marks, mesh());
        geometry::Mesh walked = mesh();
        walked.RecalculateBounds();
        EXPECT_EQ(mesh().bounds().center, walked.bounds().center);
        EXPECT_EQ(mesh().bounds().size, walked.bounds().size);
    }
}

TEST_F(SkidmarksTest, TheRingDropsQuadsWhoseEarlierSectionWasOverwritten) {
    strip(1034);
    EXPECT_EQ(marks.numMarks, 1034);
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_FLOAT_EQ(marks.skidmarks[static_cast<std::size_t>(slot)].pos.z,
                        static_cast<float>(1024 + slot));
    }
    EXPECT_EQ(marks.skidmarks[10].lastIndex, 9);
    EXPECT_EQ(marks.skidmarks[11].lastIndex, 10);
    step();
    EXPECT_EQ(mesh().vertexCount(), 4 * 1024);
    for (const int slot : {10, 11}) {
        EXPECT_EQ(mesh().colors()[static_cast<std::size_t>(4 * slot)].a, 0.0f) << "no quad in slot " << slot;
    }
    EXPECT_EQ(mesh().colors()[4 * 12].a, 1.0f);
}

TEST_F(SkidmarksTest, NegativeIntensityAddsNothing) {
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, kUp, -0.1f, -1), -1);
    EXPECT_EQ(marks.numMarks, 0);
    EXPECT_FALSE(marks.updated);
}

TEST_F(SkidmarksTest, BadMarksAreReportedAndNeverReadOutsideTheRing) {
    test::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(marks.AddSkidMark({nan, 0, 0}, kUp, 1.0f, -1), -1);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0}, kUp, nan, -1), -1);
    EXPECT_TRUE(log.containsError("finite position and normal"));
    // A strip may only go on from a mark that exists.
    for (const int lastIndex : {-5, 5, 7}) {
        const int mark = marks.AddSkidMark({0, 0, 0}, kUp, 1.0f, lastIndex);
        ASSERT_GE(mark, 0);
        EXPECT_EQ(marks.skidmarks[static_cast<std::size_t>(mark)].lastIndex, -1) << lastIndex;
    }
    EXPECT_EQ(log.count("does not exist; a new strip starts"), 3);
    step();
    EXPECT_EQ(mesh().vertexCount(), 4 * 1024);
    EXPECT_TRUE(std::all_of(mesh().colors().begin(), mesh().colors().end(), [](const core::Color& color) {
        return color.a == 0.0f;
    })) << "no strip, nothing shown";
}

TEST_F(SkidmarksTest, MovesToTheWorldOriginOnItsFirstFrame) {
    auto& other = make("Skidmarks 2");
    other.transform().setPosition({3.0f, 1.0f, -2.0f});
    other.AddComponent<render::MeshFilter>();
    other.AddComponent<Skidmarks>();
    EXPECT_EQ(other.transform().position(), glm::vec3(3.0f, 1.0f, -2.0f));
    step();
    EXPECT_EQ(other.transform().position(), glm::vec3(0.0f));
}

TEST(SkidmarksSetUp, WithoutAMeshHolderOrARingItReportsAndKeepsGoing) {
    core::Engine engine;
    test::LogCapture log;
    auto& holder = engine.CreateObject("Skidmarks");
    Skidmarks* marks = nullptr;
    {
        core::Engine::BuildScope build(engine);
        marks = &holder.AddComponent<Skidmarks>();
        marks->maxMarks = 0;
    }
    engine.Step(0.02f);
    EXPECT_TRUE(log.containsError("maxMarks must be above 0"));
    EXPECT_TRUE(log.containsError("has no MeshFilter"));
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, kUp, 1.0f, -1), -1);
    engine.Step(0.02f);
}

} // namespace
} // namespace tv
