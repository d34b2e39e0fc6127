/*
 * Saves float arrays and colours under PlayerPrefs keys and reads them back, checking that good
 * values survive unchanged and that a value which is no such array reads as empty.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/packages/ArrayPrefs.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cmath>

namespace tv::packages {
namespace {

using ColourPrefs = test::EngineFixture;

TEST_F(ColourPrefs, ColourReadsBackAsItsFourFloatsExactly) {
    // The comparisons below are exact, so they fail if saving rounds values such as a third or
    // 1.0999999.
    const core::Color rims(0.1f, 1.0999999f, 1.0f / 3.0f, 0.5f);
    ASSERT_TRUE(ArrayPrefs::SetColor("VehicleWheelsColor2", rims));
    const std::vector<float> back = ArrayPrefs::GetFloatArray("VehicleWheelsColor2");
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0], rims.r);
    EXPECT_EQ(back[1], rims.g);
    EXPECT_EQ(back[2], rims.b);
    EXPECT_EQ(back[3], rims.a);
    EXPECT_TRUE(ArrayPrefs::GetFloatArray("VehicleWheelsColor3").empty());
}

TEST_F(ColourPrefs, ForeignValuesReadAsEmptyAndNaNsAreNeverWritten) {
    test::LogCapture log;
    // One bad piece spoils the whole list: "1;;2" gives nothing, not 1 and 2.
    for (const char* stored : {"not a colour", "1;2;", "1;;2", "1;nan;2"}) {
        prefs::PlayerPrefs::SetString("c", stored);
        EXPECT_TRUE(ArrayPrefs::GetFloatArray("c").empty()) << stored;
    }
    prefs::PlayerPrefs::SetInt("n", 3);
    EXPECT_TRUE(ArrayPrefs::GetFloatArray("n").empty());

    // Puts a good value under the key first, so the refused colour can be seen to leave it
    // untouched.
    ArrayPrefs::SetFloatArray("c", {1.0f, 2.0f});
    EXPECT_FALSE(ArrayPrefs::SetColor("c", core::Color(std::nanf(""), 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(ArrayPrefs::GetFloatArray("c"), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_TRUE(log.containsError("not a number"));
}

} // namespace
} // namespace tv::packages
