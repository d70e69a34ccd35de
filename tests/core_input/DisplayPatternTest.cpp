// The display pattern by magnitude band, the rendering of a number with a
// pattern, and the plain number texts.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"

namespace {

// Checks how a number becomes display text. FormatPatroon chooses a pattern from the magnitude and
// the digit setting, formatNumber applies a pattern, and displayNumber gives the combined result.
// The digit setting comes from G.AantalCijfers unless the caller passes one, so the fixture tests
// share that global. The plain texts (plainNumberText, strText) need no setting, and readNumber
// must be able to read them back.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A fresh G before and after each test keeps a digit setting from one test out of the next,
// whatever order they run in.
class DisplayPattern : public ::testing::Test {
protected:
    void SetUp() override { G = GlobalBAS{}; }
    void TearDown() override { G = GlobalBAS{}; }
};

// One number at one digit setting, with the pattern and the text expected for it. An empty pattern
// means that no band applies, and the rendered text is then the plain number text.
struct PatternCase {
    double x;
    int ac;                 // AantalCijfers
    const char* pattern;
    const char* rendered;
};

// Runs the half-open range of cases twice: first with the setting in G, then with the setting as
// an argument. The pattern found in the first round is also passed to formatNumber, so that
// displayNumber is shown to equal the two steps done by hand.
void expectCases(const PatternCase* begin, const PatternCase* end) {
    for (auto c = begin; c != end; ++c) {
        SCOPED_TRACE(plainNumberText(c->x) + " AC=" + std::to_string(c->ac));
        G.AantalCijfers = c->ac;
        const std::string p = FormatPatroon(c->x);
        EXPECT_EQ(p, c->pattern);
        EXPECT_EQ(formatNumber(c->x, p), c->rendered);
        EXPECT_EQ(displayNumber(c->x), c->rendered);
        // The same precision passed explicitly, whatever the global block holds.
        G.AantalCijfers = c->ac == 0 ? 7 : 0;
        // G now holds 7 if the case asks for 0 and otherwise 0, so it differs from c->ac here. An
        // overload that still read the global would give 12.5 with 4 digits the pattern 00.0
        // instead of 00.0###.
        EXPECT_EQ(FormatPatroon(c->x, c->ac), c->pattern);
        EXPECT_EQ(displayNumber(c->x, c->ac), c->rendered);
    }
}

// With 4 digits 12.5 stays in fixed notation with three optional decimals, but 0.05 already moves
// to an exponent. Leading blanks put the last integer digit of these non-whole numbers in column
// 5, while whole numbers fill six columns.
TEST_F(DisplayPattern, ExamplesWithFourDigits) {
    const PatternCase cases[] = {
        {123, 4, "   000", "   123"},
        {12.5, 4, "   00.0###", "   12.5"},
        {0.5, 4, "    0.0###", "    0.5"},
        {0.05, 4, "    0.0####E+0", "    5.0E-2"},
        {0.00001, 4, "    0.0####E+0", "    1.0E-5"},
        {123456, 4, "    0.0####E+0", "    1.23456E+5"},
        {2.5E-20, 4, "    0.0#E+00", "    2.5E-20"},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST_F(DisplayPattern, EveryBand) {
    const PatternCase cases[] = {
        // whole numbers: six characters wide
        {0, 4, "     0", "     0"},
        {-0.0, 4, "     0", "     0"},
        {7, 0, "     0", "     7"},
        {99999, 4, " 00000", " 99999"},
        {-123, 4, "  000", "  -123"},
        {-99999, 4, "00000", "-99999"},
        // zero band: magnitudes below 1E-320 that are not written as whole numbers
        {1E-321, 4, "    0.0", "    0.0"},
        {-4.9E-324, 4, "    0.0", "    0.0"},
        // overflow
        {1.7E+308, 4, "    >1.00E+308", "    >1.00E+308"},
        {kInf, 4, "    >1.00E+308", "    >1.00E+308"},
        {-kInf, 4, "   <0.00E+000", "   <-1.00E+308"},
        {-DBL_MAX, 4, "   <0.00E+000", "   <-1.00E+308"},
        // E+000: decimals follow the mantissa's length, at most two optional ones
        {1E+150, 4, "     0.0E+000", "     1.0E+150"},
        {1.2345678E-150, 4, "     0.0##E+000", "     1.235E-150"},
        {-2.5E+200, 4, "    0.0##E+000", "    -2.5E+200"},  // L counts the minus sign
        {1E-100, 4, "     0.0E+000", "     1.0E-100"},
        // wide E+00: at most three optional decimals
        {1E+15, 4, "    0.0E+00", "    1.0E+15"},
        {1.5E+15, 4, "    0.0#E+00", "    1.5E+15"},
        {1.23456789E+20, 4, "    0.0###E+00", "    1.2346E+20"},
        {-1.5E-15, 4, "   0.0##E+00", "   -1.5E-15"},
        // E+00: AantalCijfers - 1 optional decimals
        {-1.5E-14, 4, "   0.0###E+00", "   -1.5E-14"},
        {1.23456E-12, 4, "    0.0###E+00", "    1.2346E-12"},
        {1.23456E+10, 2, "    0.0#E+00", "    1.23E+10"},
        {1E-10, 0, "    0.0E+00", "    1.0E-10"},
        {-1E+12, 1, "   0.0E+00", "   -1.0E+12"},
        // E+0: AantalCijfers optional decimals
        {0.05, 0, "    0.0E+0", "    5.0E-2"},
        {100000, 4, "    0.0####E+0", "    1.0E+5"},
        {9999999999.0, 2, "    0.0##E+0", "    1.0E+10"},
        {-0.0123456, 3, "   0.0###E+0", "   -1.2346E-2"},
        // fixed: positive numbers show AantalCijfers - 1 optional decimals
        {12.5, 1, "   00.0", "   12.5"},
        {12.5, 0, "   00.0", "   12.5"},
        {12.5, -3, "   00.0", "   12.5"},
        {3.14159, 3, "    0.0##", "    3.142"},
        {99999.5, 4, "00000.0###", "99999.5"},
        {0.1, 4, "    0.0###", "    0.1"},
        {1234.5678, 8, " 0000.0#######", " 1234.5678"},
        // fixed: negative numbers show as many decimals as their plain text has
        {-12.5, 1, "  00.0#", "  -12.5"},
        {-12.5, 8, "  00.0#", "  -12.5"},
        {-0.5, 4, "   0.0#", "   -0.5"},
        {-123.25, 4, " 000.0##", " -123.25"},
        // gap between the fixed and E+0 bands: the plain text
        {99999.999995, 4, "", "99999.999995"},
        {-99999.999995, 4, "", "-99999.999995"},
    };
    expectCases(std::begin(cases), std::end(cases));
}

// An empty value gives empty text even with a valid pattern, whereas NaN has no pattern but still
// shows as nan.
TEST_F(DisplayPattern, EmptyAndNotANumberGiveNoPattern) {
    G.AantalCijfers = 4;
    EXPECT_EQ(FormatPatroon(std::optional<double>()), "");
    EXPECT_EQ(displayNumber(std::optional<double>()), "");
    EXPECT_EQ(formatNumber(std::optional<double>(), "0.0"), "");
    EXPECT_EQ(FormatPatroon(std::optional<double>(12.5)), "   00.0###");
    EXPECT_EQ(FormatPatroon(kNaN), "");
    EXPECT_EQ(displayNumber(kNaN), "nan");
    // The smallest int is the edge for the digit count: subtracting 1 from it would overflow. The
    // result must equal that for 0 digits, with no optional decimals.
    G.AantalCijfers = std::numeric_limits<int>::min();
    EXPECT_EQ(FormatPatroon(0.05), "    0.0E+0");
    EXPECT_EQ(FormatPatroon(2.5), "    0.0");
}

// A negative number and the positive number of the same magnitude end in the
// same column wherever the bands give them the same digits.
TEST_F(DisplayPattern, NegativeAndPositiveEndInTheSameColumn) {
    G.AantalCijfers = 3;
    // The values have few digits, so the different decimal rules for the two signs do not change
    // the text. The minus sign takes the place of one leading blank: 12.5 and -12.5 are both seven
    // characters long.
    for (double x : {1.0, 123.0, 9999.0, 12.5, 0.5, 7.25, 0.05, 3E-7, 123456.0, 2.5E+12, 1.5E-20, 1E+150, DBL_MAX}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(displayNumber(-x).size(), displayNumber(x).size());
    }
}

// Halves round away from zero, and they are judged on the decimal digits: 2.675 is stored slightly
// below that value in binary but still gives 2.68. At most 15 significant digits are shown, so one
// third ends in zeros. A result that rounds to zero loses its minus sign. E+ writes the sign of
// every exponent, E- only a negative one, and two integer places scale 12345 to 12.3E+3.
TEST(FormatNumber, PatternElements) {
    struct Case { double x; const char* pattern; const char* out; } cases[] = {
        {123, "0", "123"},              {5, "000", "005"},            {1234.5, "0", "1235"},
        {2.5, "0", "3"},                {-2.5, "0", "-3"},            {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},        {1.005, "0.00", "1.01"},      {-0.125, "0.00", "-0.13"},
        {-0.001, "0.0", "0.0"},         {9.96, "0.0", "10.0"},        {0.5, "#.0", ".5"},
        {0.5, "0.0", "0.5"},            {5, "0.##", "5."},            {5, "0.0##", "5.0"},
        {5.25, "0.0##", "5.25"},        {3.14159, "   0.0", "   3.1"}, {-3.14159, "   0.0", "   -3.1"},
        {12, "#", "12"},                {0, "#", ""},                 {0, "0.0", "0.0"},
        {1.0 / 3, "0.00000000000000000000", "0.33333333333333300000"},
        {0.1, "0.########################################", "0.1"},
        {9.96, "0.0E+0", "1.0E+1"},     {0, "0.0E+00", "0.0E+00"},    {12345, "0.0E-0", "1.2E4"},
        {0.00012, "0.0E-00", "1.2E-04"}, {1.5E-200, "0.0E+000", "1.5E-200"},
        {-1.5E-200, "0.0E+000", "-1.5E-200"}, {123456, "0.0##E+0", "1.235E+5"},
        {12345, "00.0E+0", "12.3E+3"},  {1.5, "0.0e+0", "1.5e+0"},
        {7, "[0]", "[7]"},              {7, "abc", "abc"},
        {kNaN, "0.0", "nan"},           {kInf, "   0.0", "   inf"},  {-kInf, "0.0E+00", "-inf"},
        {1.5, "", "1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.x, c.pattern), c.out) << c.x << " with \"" << c.pattern << '"';
}

TEST(PlainNumberText, ClassicNumberToText) {
    struct Case { double x; const char* plain; const char* str; } cases[] = {
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {100, "100", " 100"},
        {-7, "-7", "-7"},
        {0.5, "0.5", " .5"},
        {-0.5, "-0.5", "-.5"},
        {0.05, "0.05", " .05"},
        {0.0001, "0.0001", " .0001"},
        {5E-05, "5E-05", " 5E-05"},
        {1E-05, "1E-05", " 1E-05"},
        {-2.5E-10, "-2.5E-10", "-2.5E-10"},
        {1E-100, "1E-100", " 1E-100"},
        {1E+100, "1E+100", " 1E+100"},
        {1.5E+15, "1.5E+15", " 1.5E+15"},
        {1E+15, "1E+15", " 1E+15"},
        {999999999999999, "999999999999999", " 999999999999999"},
        {999999999999999.9, "1E+15", " 1E+15"},
        {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
        {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {2.0 / 3, "0.666666666666667", " .666666666666667"},
        {0.1 + 0.2, "0.3", " .3"},
        {1234.5678, "1234.5678", " 1234.5678"},
        {12345678901234.5, "12345678901234.5", " 12345678901234.5"},
        {DBL_MAX, "1.79769313486232E+308", " 1.79769313486232E+308"},
        {kInf, "inf", " inf"},
        {-kInf, "-inf", "-inf"},
        {kNaN, "nan", " nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainNumberText(c.x), c.plain) << c.plain;
        EXPECT_EQ(strText(c.x), c.str) << c.plain;
    }
}

// The raw data file is written in the plain text and read back with the
// checks' conversion: values of at most 15 significant digits come back exactly.
TEST(PlainNumberText, ReadsBackToTheSameValue) {
    for (double x : {1E-10, 2.5E-10, 0.000123, 0.0001, 0.5, 1.0, 3.14159265358979, 12.5, 99999.999995, 1E+10,
                     123456789012345.0, 1.5E+15, 4.2E+300, 7.77E-300}) {
        EXPECT_EQ(readNumber(plainNumberText(x)), x) << plainNumberText(x);
        // The leading blank and the missing zero of strText, as in " .5", must not stop
        // readNumber.
        EXPECT_EQ(readNumber(strText(x)), x) << strText(x);
        EXPECT_EQ(readNumber(plainNumberText(-x)), -x) << plainNumberText(-x);
    }
}

}  // namespace
