/*
 * Checks number and text formatting against exact expected strings, then the rounding and stepping
 * helpers of Mathf. FormatNumber takes one value and a pattern; Format fills numbered
 * placeholders, where the text after the colon is a pattern of the same kind. The two halves round
 * differently, and callers must not mix them up: formatting takes halves away from zero, while
 * RoundToInt takes them to the even neighbour.
 */
#include "platform/core/text/TextFormat.h"
#include "platform/core/math/Mathf.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

namespace tv::core {
namespace {

TEST(TextFormat, CustomNumberPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    for (const Case& c : {
             Case{0, "#,###0", "0"},
             Case{999, "#,###0", "999"},
             Case{1234567, "#,###0", "1,234,567"},
             Case{-1500, "#,###0", "-1,500"},
             Case{29.6, "00", "30"},
             Case{9.4, "00", "09"},
             Case{0.5, "0", "1"}, // halves away from zero
             Case{2.5, "0", "3"},
             Case{-0.4, "0", "0"}, // no "-0"
             Case{1.0, "0.##", "1"},
             Case{1.256, "0.0#", "1.26"},
             Case{3.14159, "0.00", "3.14"},
         }) {
        // The rows share this one line, so the value and pattern are printed to tell which row
        // failed.
        EXPECT_EQ(TextFormat::FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

// The digit after F or N sets the number of decimals, after D the least number of digits, filled
// up with zeros. The cast hands D an integer rather than a double.
TEST(TextFormat, StandardLetters) {
    EXPECT_EQ(TextFormat::FormatNumber(3.14159, "F1"), "3.1");
    EXPECT_EQ(TextFormat::FormatNumber(2.5, "F0"), "3");
    EXPECT_EQ(TextFormat::FormatNumber(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(TextFormat::FormatNumber(static_cast<std::int64_t>(7), "D3"), "007");
}

// The index picks the argument, so {1}{0} writes "b" before "a". Doubled braces stand for one
// literal brace.
TEST(TextFormat, PositionalPlaceholders) {
    EXPECT_EQ(TextFormat::Format("{0:0}:{1:00}", {1.0, 29.6}), "1:30");
    EXPECT_EQ(TextFormat::Format("{0:00}:{1:00}.{2:00}", {1, 15, 50}), "01:15.50");
    EXPECT_EQ(TextFormat::Format("Mission_{0}", {3}), "Mission_3");
    EXPECT_EQ(TextFormat::Format("{1}{0}{{x}}", {"a", "b"}), "ba{x}");
}

TEST(TextFormat, AFloatShowsItsOwnShortestFormAndFormatsLikeADouble) {
    // Widened to a double, 0.1f is 0.10000000149..., so the text has to be found from the float
    // itself.
    EXPECT_EQ(TextFormat::Format("min: {0}", {0.1f}), "min: 0.1");
    EXPECT_EQ(TextFormat::Format("{0}", {2.5f}), "2.5");
    EXPECT_EQ(TextFormat::Format("{0}", {0.1}), "0.1");
    EXPECT_EQ(TextFormat::Format("{0:0}:{1:00}", {1.0f, 29.6f}), "1:30");
    EXPECT_EQ(TextFormat::Format("{0:#,###0}", {1234567.0f}), "1,234,567");
    EXPECT_EQ(TextFormat::Format("{0}", {std::numeric_limits<float>::infinity()}), "Infinity");
}

// Here {1} asks for a second argument when one was given, and {0 is never closed. In both cases
// the text comes out untouched, not cut short.
TEST(TextFormat, MissingArgumentIsWrittenOutAndLogged) {
    test::LogCapture log;
    EXPECT_EQ(TextFormat::Format("a{1}b", {5}), "a{1}b");
    EXPECT_EQ(TextFormat::Format("a{0", {5}), "a{0");
    EXPECT_TRUE(log.containsError("placeholder"));
}

TEST(Mathf, RoundToIntGoesToEvenOnHalves) {
    EXPECT_EQ(Mathf::RoundToInt(0.5f), 0);
    EXPECT_EQ(Mathf::RoundToInt(1.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-1.5f), -2);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // The step of 3 is longer than the distance of 1 left, so it lands on the target and does not
    // pass it.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // A negative step moves away from the target, either side of it and from on it.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, -3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, -3), 6);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, -3), 13);
    // Already on the target there is no side to move away from; the value then goes down, from 5
    // to 4.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, 5, -1), 4);
    // 10 - 350 is -340, and a full turn added gives 20, the shorter way round.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
}

} // namespace
} // namespace tv::core
