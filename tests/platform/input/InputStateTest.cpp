/*
 * Checks input as game code sees it. The tests feed raw changes to InputState, and a probe reads
 * them back through the static Input functions during Update and LateUpdate. Key, button and touch
 * changes are taken over by the next frame, whose readings then stay the same from its start to
 * its end. Edges such as down and up last for one frame, and key axes move gradually by real time.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/time/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"

#include <cmath>
#include <functional>
#include <vector>

namespace tv::input {
namespace {

// Reads the input from inside each frame, as game code does.
struct Probe : core::Behaviour {
    // Each test sets the callbacks it needs. They capture the test's locals by reference, so no
    // frame may run them once those locals are gone.
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Update() override {
        // Calling an empty std::function throws, and the frame in SetUp runs before any test has
        // set a callback.
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override {
        if (onLateUpdate) {
            onLateUpdate();
        }
    }
};

class InputFrames : public test::EngineFixture {
protected:
    // The base fixture is built before these members, so the engine and make() are ready for their
    // initialisers.
    InputState& input = engine.system<InputState>();
    Probe& probe = make("probe").AddComponent<Probe>();
    void SetUp() override { step(); } // the probe starts
};

struct KeyRead {
    bool held, down, up;
    // Lets whole lists of readings be compared in one go.
    bool operator==(const KeyRead&) const = default;
};

// The six readings are two frames each for a press, a release and a tap. In the tap's frame down
// and up are both set while held is not, so a key pressed and released between two frames is not
// lost.
TEST_F(InputFrames, KeyEdgesLastExactlyTheFrameAfterTheChange) {
    std::vector<KeyRead> reads;
    probe.onUpdate = [&] {
        reads.push_back({Input::GetKey(KeyCode::Escape), Input::GetKeyDown(KeyCode::Escape),
                         Input::GetKeyUp(KeyCode::Escape)});
    };
    input.PressKey(KeyCode::Escape);
    step(2);
    input.ReleaseKey(KeyCode::Escape);
    step(2);
    input.PressKey(KeyCode::Escape); // a tap between two frames
    input.ReleaseKey(KeyCode::Escape);
    step(2);
    EXPECT_EQ(reads, (std::vector<KeyRead>{{true, true, false},
                                           {true, false, false},
                                           {false, false, true},
                                           {false, false, false},
                                           {false, true, true},
                                           {false, false, false}}));
}

// The press comes in the middle of the first frame's Update. LateUpdate in that frame must still
// read nothing; otherwise two parts of one frame would disagree about the key. Both see the edge
// in the second frame.
TEST_F(InputFrames, AChangeMadeInsideAFrameIsSeenWholeByTheNextFrame) {
    std::vector<bool> lateReads;
    std::vector<bool> updateReads;
    bool pressNow = true;
    probe.onUpdate = [&] {
        updateReads.push_back(Input::GetKeyDown(KeyCode::Space));
        // Presses once only, so the third frame shows the edge gone while the key is still held.
        if (pressNow) {
            input.PressKey(KeyCode::Space);
            pressNow = false;
        }
    };
    probe.onLateUpdate = [&] { lateReads.push_back(Input::GetButtonDown("Jump")); };
    step(3);
    EXPECT_EQ(updateReads, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(lateReads, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Input::GetButton("Jump"));
}

TEST_F(InputFrames, KeyAxisRisesToOneAndFallsBackToZeroAtThreePerSecond) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    input.PressKey(KeyCode::RightArrow);
    step();
    // At 3 per second a frame of 1/60 s moves the axis by 0.05. The raw value jumps to 1 at once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    step(19);
    // With the first frame this makes 20 steps of 0.05, exactly the full travel.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 1.0f, 1e-5f);
    step(5);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f); // held at full travel

    input.ReleaseKey(KeyCode::RightArrow);
    step(10);
    // Falling back runs at the same rate: ten frames take off 0.5.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    step(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-5f);
}

TEST_F(InputFrames, AxisSmoothingRunsOncePerFrameOnRealTimeEvenWhilePaused) {
    // Scaled time stands still from here on, so the movement below can only come from real time.
    core::Time::setTimeScale(0.0f);
    float lastRead = 0.0f;
    probe.onUpdate = [&] {
        for (int i = 0; i < 3; ++i) {
            lastRead = Input::GetAxis("Vertical"); // many reads, one step of smoothing
        }
    };
    input.PressKey(KeyCode::W);
    step(2);
    // Two frames give 0.1 although the axis was read six times; smoothing at each read would give
    // 0.3.
    EXPECT_NEAR(lastRead, 2 * 3.0f / 60.0f, 1e-5f);

    input.PressKey(KeyCode::S); // both directions: falls back toward 0
    step();
    // Opposite keys cancel out, so the axis heads for 0 and drops one step, from 0.1 to 0.05.
    EXPECT_NEAR(lastRead, 3.0f / 60.0f, 1e-5f);

    input.ReleaseKey(KeyCode::W); // opposite direction snaps through 0 first
    step();
    // From 0.05 a plain step down would reach only 0. The snap comes first and the step after it,
    // which gives -0.05 within the same frame.
    EXPECT_NEAR(lastRead, -3.0f / 60.0f, 1e-5f);
}

TEST_F(InputFrames, AnAnalogValueStandsForTheAxisUntilCleared) {
    input.SetAxis("Horizontal", 0.4f);
    step();
    // An analog value skips the smoothing: both readings are the set value, and no rise of 0.05
    // per frame is seen.
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.4f);
    input.ClearAxis("Horizontal");
    step();
    // With the analog value cleared the keys count again, and none is held.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    test::LogCapture log;
    input.SetAxis("Horizontal", std::nanf(""));
    // An unknown axis reads as 0. It is asked for twice but logged once, so a wrong name read
    // every frame does not flood the log.
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Steer"), 0.0f);
    EXPECT_EQ(log.count("no axis named 'Steer'"), 1);
    EXPECT_TRUE(log.containsError("finite"));
}

TEST_F(InputFrames, MouseAxesAreThisFramesMovementAndButtonsHaveEdges) {
    struct Read {
        float x, y;
        bool held, down;
    };
    std::vector<Read> reads;
    probe.onUpdate = [&] {
        reads.push_back({Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), Input::GetMouseButton(0),
                         Input::GetMouseButtonDown(0)});
    };
    input.MoveMouse({100.0f, 50.0f});
    step();
    input.PressMouseButton(0);
    input.MoveMouse({120.0f, 40.0f});
    step(2);
    ASSERT_EQ(reads.size(), 3u);
    // The mouse went 20 to the right and 10 down in y, and the axes read a tenth of that: 2 and
    // -1.
    EXPECT_NEAR(reads[1].x, 2.0f, 1e-5f);
    EXPECT_NEAR(reads[1].y, -1.0f, 1e-5f);
    EXPECT_TRUE(reads[1].held && reads[1].down);
    EXPECT_EQ(reads[2].x, 0.0f); // no movement in that frame
    // The button is still held in the frame after, but its edge is over.
    EXPECT_TRUE(reads[2].held && !reads[2].down);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(120.0f, 40.0f));
}

TEST_F(InputFrames, TouchGoesThroughItsPhasesOneFrameAtATime) {
    std::vector<TouchPhase> phases;
    std::vector<glm::vec2> deltas;
    probe.onUpdate = [&] {
        // GetTouch logs an error for an index with no touch, so the count is asked first.
        if (Input::touchCount() == 1) {
            phases.push_back(Input::GetTouch(0).phase);
            deltas.push_back(Input::GetTouch(0).deltaPosition);
        }
    };
    // 7 is the finger's id. The touch is read at index 0, its place in the list, which has nothing
    // to do with the id.
    input.BeginTouch(7, {10.0f, 10.0f});
    step(2);
    input.MoveTouch(7, {13.0f, 14.0f});
    step(2);
    input.EndTouch(7);
    step(2);
    // Six frames give five phases: the ended touch is shown for one frame and is gone in the
    // sixth.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_EQ(deltas[2], glm::vec2(3.0f, 4.0f));
    // The movement belongs to one frame and goes back to zero when the finger rests, even though
    // the touch goes on.
    EXPECT_EQ(deltas[3], glm::vec2(0.0f));
    EXPECT_EQ(Input::touchCount(), 0);

    test::LogCapture log;
    // A wrong index gives a touch whose finger id is -1, along with the log entry.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
    EXPECT_TRUE(log.containsError("no touch at index 0"));
}

TEST_F(InputFrames, TiltIsReadAsSetAndBadReadingsAreRefused) {
    input.SetAcceleration({0.3f, -0.9f, -0.1f});
    test::LogCapture log;
    input.SetAcceleration({std::nanf(""), 0.0f, 0.0f});
    // Read with no frame in between. One bad component refuses the whole reading, so the earlier
    // one stays complete.
    EXPECT_EQ(Input::acceleration(), glm::vec3(0.3f, -0.9f, -0.1f));
    EXPECT_TRUE(log.containsError("finite"));
}

// The names are picked from across the enumeration, so a name table shifted by one entry would
// show.
TEST(KeyNames, FollowTheEnumeration) {
    EXPECT_STREQ(ToString(KeyCode::None), "None");
    EXPECT_STREQ(ToString(KeyCode::Escape), "Escape");
    EXPECT_STREQ(ToString(KeyCode::PageDown), "PageDown");
    EXPECT_STREQ(ToString(KeyCode::Alpha0), "Alpha0");
    EXPECT_STREQ(ToString(KeyCode::Z), "Z");
}

} // namespace
} // namespace tv::input
