/*
 * Checks that the balance kept under the "currency" preference saturates at the limits of int, and
 * that its text groups digits by thousands. Each sum is read back three ways: from the return
 * value, the preference and the getter.
 */
#include "state/CoinBalance.h"

#include "support/EngineFixture.h"

#include "platform/prefs/PlayerPrefs.h"

#include <limits>

namespace tv {
namespace {

using CoinBalanceTest = test::EngineFixture;

TEST_F(CoinBalanceTest, AddsAndSpendsWithinTheRangeOfInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr int kSmallest = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        int added;
        int balance;
    };
    // For example, max - 100 plus 600 would pass the top by 500 and stops at max, while min + 5
    // with -10 added stops at min.
    for (const Case& c : {Case{0, 600, 600}, Case{1000, -250, 750}, Case{kLargest - 100, 600, kLargest},
                          Case{kLargest, kLargest, kLargest}, Case{kSmallest + 5, -10, kSmallest}}) {
        prefs::PlayerPrefs::SetInt("currency", c.stored);
        EXPECT_EQ(CoinBalance::Add(c.added), c.balance) << c.stored << " + " << c.added;
        EXPECT_EQ(prefs::PlayerPrefs::GetInt("currency"), c.balance);
        EXPECT_EQ(CoinBalance::Get(), c.balance);
    }
}

TEST(CoinBalanceText, GroupsTheDigitsByThousandsUpToTheLargestBalance) {
    EXPECT_EQ(CoinBalance::Text(0), "0");
    EXPECT_EQ(CoinBalance::Text(12345), "12,345");
    EXPECT_EQ(CoinBalance::Text(std::numeric_limits<int>::max()), "2,147,483,647");
}

} // namespace
} // namespace tv
