/*
 * Checks the text form of ad fill policies, from a single policy up to a whole command line list.
 * FillPolicy::Parse reads one policy, AdInventory::Configure applies a comma-separated list to an
 * engine's inventory, and AdInventory::Check judges a list against known units without needing an
 * inventory. All three report a problem through the error string passed in.
 */
#include "platform/services/sdk/AdInventory.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv::services {
namespace {

using Fill = FillPolicy::Fill;
using Viewer = FillPolicy::Viewer;

TEST(FillPolicyTest, ParsesEachKindWithAndWithoutLatency) {
    struct Case {
        const char* text;
        Fill fill;
        Viewer viewer;
        double latency;
    };
    // A policy is a kind, optionally followed by "@" and a latency. "nofill" and "noshow" change
    // the fill, while "skip" and "unknown" keep it filling and change the viewer. A latency of 0
    // is accepted and kept apart from the default.
    for (const Case c : {Case{"fill", Fill::Fills, Viewer::Watches, FillPolicy::kDefaultLatency},
                         Case{"nofill@2", Fill::NoFill, Viewer::Watches, 2.0},
                         Case{"noshow@0", Fill::FailsToShow, Viewer::Watches, 0.0},
                         Case{"skip@0.25", Fill::Fills, Viewer::Skips, 0.25},
                         Case{"unknown", Fill::Fills, Viewer::Unknown, FillPolicy::kDefaultLatency}}) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto policy = FillPolicy::Parse(c.text, error);
        ASSERT_TRUE(policy) << error;
        EXPECT_EQ(policy->fill, c.fill);
        EXPECT_EQ(policy->viewer, c.viewer);
        EXPECT_DOUBLE_EQ(policy->latency, c.latency);
    }
}

class AdInventoryTest : public test::EngineFixture {
protected:
    AdInventory& inventory = engine.system<AdInventory>();
};

TEST_F(AdInventoryTest, CommandLineSetsTheDefaultAndPerUnitPolicies) {
    std::string error;
    // The bare item sets the default and each "unit=policy" item overrides it, so "anything" gets
    // nofill with 1.0 while "banner-low" fills.
    ASSERT_TRUE(inventory.Configure("nofill@1,banner-low=fill,int-high=noshow@0.5", error)) << error;
    EXPECT_EQ(inventory.PolicyFor("anything").fill, Fill::NoFill);
    EXPECT_DOUBLE_EQ(inventory.PolicyFor("anything").latency, 1.0);
    EXPECT_EQ(inventory.PolicyFor("banner-low").fill, Fill::Fills);
    EXPECT_EQ(inventory.PolicyFor("int-high").fill, Fill::FailsToShow);
}

// A mistyped policy must say what is wrong and leave the inventory as it was, not half set.
TEST_F(AdInventoryTest, AWrongItemChangesNothingAndSaysWhy) {
    // In "fill,unit=nofil" the first item is valid but must not be applied either. Negative,
    // non-numeric and huge latencies are refused, as are the empty items left by stray commas.
    for (const char* bad :
         {"fill,unit=nofil", "=fill", "fill@-1", "fill@soon", "nofill@1e9", "fill,,", "fill,"}) {
        SCOPED_TRACE(bad);
        std::string error;
        EXPECT_FALSE(inventory.Configure(bad, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(inventory.PolicyFor("unit"), FillPolicy{});
    }
}

TEST(AdInventoryCheckTest, TakesOnlyKnownUnitsAndAWholeList) {
    const std::vector<std::string> known{"int-high", "banner-low"};
    std::string error;
    EXPECT_TRUE(AdInventory::Check("nofill,int-high=noshow,banner-low=skip@1", known, error)) << error;
    // "int-low=fill" is well formed and fails only because the unit is not in the known list.
    for (const char* bad : {"int-low=fill", "", "fill,", ",fill"}) {
        SCOPED_TRACE(bad);
        // The string is shared by all rounds, so without this an old message would satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(AdInventory::Check(bad, known, error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace tv::services
