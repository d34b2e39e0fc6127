/*
 * Runs the second ad network through initialisation, loading and showing, and compares the full
 * sequence of answers with an expected list. PlacementAdsService makes the calls back, AdInventory
 * decides whether an ad fills and how the viewer behaves, and one Journal listens in all three
 * roles. Because the journal keeps order, a missing, extra or misplaced answer fails the
 * comparison. Answers need engine time, so each request is followed by runFor.
 */
#include "platform/services/placements/PlacementAdsService.h"
#include "platform/services/device/Reachability.h"
#include "platform/services/sdk/AdInventory.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv::services {
namespace {

// Writes down every answer of the second network, in order.
struct Journal : PlacementInitListener, PlacementLoadListener, PlacementShowListener {
    // Each answer is one line: its kind, the placement id, then the name of the error or
    // completion, as in "load failed empty NO_FILL". The free-text message is left out, so its
    // wording can change without breaking the comparisons.
    std::vector<std::string> lines;
    void OnInitializationComplete() override { lines.push_back("init"); }
    void OnInitializationFailed(PlacementInitError error, const std::string&) override {
        lines.push_back(std::string("init failed ") + ToString(error));
    }
    void OnAdLoaded(const std::string& id) override { lines.push_back("loaded " + id); }
    void OnAdFailedToLoad(const std::string& id, PlacementLoadError error, const std::string&) override {
        lines.push_back("load failed " + id + " " + ToString(error));
    }
    void OnShowFailure(const std::string& id, PlacementShowError error, const std::string&) override {
        lines.push_back("show failed " + id + " " + ToString(error));
    }
    void OnShowStart(const std::string& id) override { lines.push_back("start " + id); }
    void OnShowClick(const std::string& id) override { lines.push_back("click " + id); }
    void OnShowComplete(const std::string& id, PlacementShowCompletion completion) override {
        lines.push_back("complete " + id + " " + ToString(completion));
    }
};

class PlacementAdsServiceTest : public test::EngineFixture {
protected:
    PlacementAdsService& sdk = engine.system<PlacementAdsService>();
    AdInventory& inventory = engine.system<AdInventory>();
    Journal journal;

    // Leaves an "init" line in the journal on success; tests that compare later lines either
    // expect it or clear the journal first.
    void initialize() {
        sdk.Initialize("game-1", true, &journal);
        runFor(0.5);
    }
};

TEST_F(PlacementAdsServiceTest, InitialisesWithTheGameIdAndRefusesAnEmptyOne) {
    sdk.Initialize("", false, &journal);
    runFor(0.5);
    EXPECT_FALSE(sdk.initialized());
    // A refused attempt must not block a later one: the game id and test mode checked below come
    // from this second call.
    initialize();
    EXPECT_TRUE(sdk.initialized());
    EXPECT_TRUE(sdk.testMode());
    EXPECT_EQ(sdk.gameId(), "game-1");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"init failed INVALID_ARGUMENT", "init"}));
}

TEST_F(PlacementAdsServiceTest, LoadFailsBeforeInitialisationOfflineAndWithoutFill) {
    // Asked before any initialisation, so the answer is INITIALIZE_FAILED whatever the inventory
    // holds.
    sdk.Load("video", &journal);
    runFor(1.0);
    initialize();
    // Only this placement gets the policy; "video" stays on the default, so its last failure below
    // comes from the lost network and not from a lack of fill.
    inventory.Set("empty", FillPolicy{FillPolicy::Fill::NoFill});
    sdk.Load("empty", &journal);
    runFor(1.0);
    engine.system<Reachability>().set(NetworkReachability::NotReachable);
    sdk.Load("video", &journal);
    runFor(1.0);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"load failed video INITIALIZE_FAILED", "init",
                                        "load failed empty NO_FILL", "load failed video INTERNAL_ERROR"}));
}

TEST_F(PlacementAdsServiceTest, AShowEndsByWhatTheViewerDoesAndNeedsAFreshLoad) {
    initialize();
    struct Case {
        FillPolicy::Viewer viewer;
        const char* completion;
    };
    for (const Case c :
         {Case{FillPolicy::Viewer::Watches, "COMPLETED"}, Case{FillPolicy::Viewer::Skips, "SKIPPED"},
          Case{FillPolicy::Viewer::Unknown, "UNKNOWN"}}) {
        SCOPED_TRACE(c.completion);
        // "video" has no policy of its own here, so changing the default changes how its viewer
        // behaves.
        inventory.defaultPolicy.viewer = c.viewer;
        // Drops the "init" line and the lines of the previous round, so each round is compared
        // alone.
        journal.lines.clear();
        sdk.Load("video", &journal);
        runFor(1.0);
        sdk.Show("video", &journal);
        runFor(6.0);
        // The first show used up the loaded ad, so this one fails with NOT_READY. That is also why
        // each round begins with a Load.
        sdk.Show("video", &journal);
        runFor(0.1);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded video", "start video",
                                                           std::string("complete video ") + c.completion,
                                                           "show failed video NOT_READY"}));
    }
}

TEST_F(PlacementAdsServiceTest, AForgottenListenerHearsNothing) {
    initialize();
    journal.lines.clear();
    sdk.Load("video", &journal);
    // The cast passes the journal as its load listener, one of three bases whose addresses within
    // the object differ. The call comes before any time has run, while the answer is still
    // outstanding.
    sdk.Forget(static_cast<PlacementLoadListener*>(&journal));
    runFor(1.0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(sdk.isLoaded("video")) << "the load itself still happened";
}

} // namespace
} // namespace tv::services
