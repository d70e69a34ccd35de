// The input checks: conversion of typed text, stored values, result codes, the
// message box each refusal shows, and the readiness flags.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "core/CoreUi.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "support/ScriptedMessages.h"

namespace {

// Feeds typed text to the input checks and compares what each one leaves behind: the stored value,
// the code in G.InvoerFout, the title and message in G, and the message box caught by boxes.
// KommaNaarPunt and readNumber, which turn text into a number, are tested on their own first. The
// checks report through G, so it is reset around each test, and tables that run many rows in one
// test reset it again per row. StatusBepalen comes last in the chain: it looks only at the values
// stored in G and sets the readiness flags and defaults from them.
class InputChecks : public ::testing::Test {
protected:
    void SetUp() override { G = GlobalBAS{}; }
    void TearDown() override { G = GlobalBAS{}; }
    ScriptedMessages boxes;
};

// A comma is what triggers the conversion: the last separator becomes the point and earlier ones
// are dropped as thousands marks. A single separator is therefore read as a decimal one, so
// "1,234" means 1.234 and not 1234. Because only three earlier separators are dropped,
// "1,2,3,4,5,6" keeps a comma, at which readNumber would stop.
TEST(KommaNaarPunt, LastSeparatorBecomesThePoint) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"1.234,5", "1234.5"},       {"1,234.5", "1234.5"},   {"0,5", "0.5"},
        {"1,234", "1.234"},          {"1.234", "1.234"},      {" 0,5 ", "0.5"},
        {" 1.5 ", " 1.5 "},          // no comma: untouched, blanks included
        {"1.234.567,8", "1234567.8"}, {"1,234,567.5", "1234567.5"},
        {"1,2,3,4,5,6", "1234,5.6"},  // at most three further separators are dropped
        {"1.2.3.4.5,6", "1234.5.6"},
        {",5", ".5"},                {"abc,def", "abc.def"},
    };
    for (const auto& c : cases) EXPECT_EQ(KommaNaarPunt(c.in), c.out) << c.in;
}

// Blanks, tabs and line feeds are skipped even between digits, so "1 2 3" reads as 123, but a
// carriage return ends the number. An exponent may use E or D and is ignored if it has no digits.
// Hexadecimal values of up to four digits are signed 16-bit numbers: &H8000 is 32768 - 65536 =
// -32768, while &H10000 is 65536. A zero mantissa stays 0 whatever exponent follows.
TEST(ReadNumber, ReadsTheLeadingNumberLikeVal) {
    struct Case { const char* in; double v; } cases[] = {
        {"12.5", 12.5},  {"  12.5  ", 12.5}, {"1 2 3", 123},   {"\t4\n2", 42},
        {"12abc", 12},   {"abc", 0},         {"", 0},          {"-", 0},
        {".5", 0.5},     {"5.", 5},          {"1.2.3", 1.2},   {"-7.25", -7.25},
        {"+3", 3},       {"1E3", 1000},      {"1e-3", 0.001},  {"1D-10", 1E-10},
        {"2.5d2", 250},  {"1E", 1},          {"1E+", 1},       {"E5", 0},
        {"1,5", 1},      {"&HFF", 255},      {"&hff", 255},    {"&O17", 15},
        {"&HFFFF", -1},  {"&H8000", -32768}, {"&H10000", 65536}, {"&", 0},
        {"1E-999", 0},   {"0.0000000000000000000000000000001E-300", 0},
        {"- 5", -5},     {"1\r2", 1},         {"0E999", 0},     {"-0.000E400", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(c.in), c.v) << c.in;
}

// A finite result lets the range checks treat an overflow like any other number that is too large,
// and keeps infinity out of the stored values. The long mantissa with E300 overflows although its
// exponent alone would fit.
TEST(ReadNumber, OverflowReadsAsTheLargestFiniteNumber) {
    for (const char* t : {"1E999", "1e400", "1E1000000000000000000000",
                          "123456789012345678901234567890E300", "1D309"}) {
        EXPECT_EQ(readNumber(t), DBL_MAX) << t;
    }
    EXPECT_EQ(readNumber("-1E999"), -DBL_MAX);
    // Overflow must also be caught when there is no exponent at all, only too many digits.
    EXPECT_EQ(readNumber(std::string(400, '9')), DBL_MAX);
    // These words contain no leading number, so they read as 0. The C function strtod would accept
    // them and return a value that is not finite.
    EXPECT_EQ(readNumber("nan"), 0);
    EXPECT_EQ(readNumber("inf"), 0);
    EXPECT_EQ(readNumber("Infinity"), 0);
}

// Names the check a table row is meant for, so that one table can cover checks whose value types
// differ.
enum class Field { U, D, OELV, GM, GSD, M, M2 };

// The codes are 0 accepted, 1 empty or not a whole number, 2 zero or not a number, 3 too small and
// 4 too large. NAN marks an empty limit value and is used for OELV only.
struct RangeCase {
    Field field;
    const char* text;
    double before;      // the field's value before the check (NAN: OELV empty)
    double stored;      // expected afterwards (NAN: OELV still empty)
    int code;
    int message;        // string number of the box text; 0 no box, -1 a text of the code
};

// String number of the title that the check for this field must set. M and M2 share one title.
int titleOf(Field f) {
    switch (f) {
    case Field::U: return 2120;
    case Field::D: return 2140;
    case Field::OELV: return 810;
    case Field::GM: return 770;
    case Field::GSD: return 790;
    case Field::M:
    case Field::M2: return 370;
    }
    // Reached only for a value outside the enum, since the switch covers each enumerator.
    return 0;
}

// Calls the check that belongs to the field and reports the value afterwards. Both v and o start
// from the earlier value, but a check gets only the one of its own type. That is why after and
// empty must be taken from o for OELV and from v for the other fields.
void runCheck(Field f, const char* text, double before, double& after, bool& empty) {
    double v = before;
    std::optional<double> o;
    // With NAN the optional stays without a value, which is how a limit that was never entered
    // looks to the check.
    if (!std::isnan(before)) o = before;
    switch (f) {
    case Field::U: ControleU(text, v); break;
    case Field::D: ControleD(text, v); break;
    case Field::OELV: ControleOELV(text, o); break;
    case Field::GM: ControleGM(text, v); break;
    case Field::GSD: ControleGSD(text, v); break;
    case Field::M: ControleM(text, v); break;
    case Field::M2: ControleM2(text, v); break;
    }
    empty = f == Field::OELV && !o;
    after = f == Field::OELV ? o.value_or(NAN) : v;
}

// The fields differ in what a refusal stores. U "150" is above 99.99, so 99.99 is stored with code
// 4, but GM "20000" is above 10000 and stays 20000 with the same code. A stored value can thus be
// out of range, and only the code tells that it was refused. Empty text leaves the earlier value,
// except that M and U treat blanks alone as a typed zero.
TEST_F(InputChecks, RangeChecksStoreTheValueSetTheCodeAndShowOneBox) {
    const RangeCase cases[] = {
        // U: untrimmed empty test, crossed bounds replace the value
        {Field::U, "0,5", 42, 0.5, 0, 0},
        {Field::U, "0", 42, 0, 2, 2135},
        {Field::U, "abc", 42, 0, 2, 2135},
        {Field::U, "  ", 42, 0, 2, 2135},
        {Field::U, "", 42, 42, 1, 2135},
        {Field::U, "150", 42, 99.99, 4, 2130},
        {Field::U, "0.001", 42, 0.01, 3, 2125},
        {Field::U, "-5", 42, 0.01, 3, 2125},
        {Field::U, "99.99", 42, 99.99, 0, 0},
        {Field::U, "0.01", 42, 0.01, 0, 0},
        {Field::U, "1E999", 42, 99.99, 4, 2130},
        // D
        {Field::D, "70", 0, 70, 0, 0},
        {Field::D, "100", 0, 99.99, 4, 2150},
        {Field::D, "0,005", 0, 0.01, 3, 2145},
        {Field::D, "", 5, 5, 1, 2155},
        {Field::D, "x", 5, 0, 2, 2155},
        {Field::D, "1E999", 5, 99.99, 4, 2150},
        {Field::D, "0E999", 5, 0, 2, 2155},
        // OELV
        {Field::OELV, "5,0", NAN, 5, 0, 0},
        {Field::OELV, "1D-10", NAN, 1E-10, 0, 0},
        {Field::OELV, "1E+10", NAN, 1E10, 0, 0},
        {Field::OELV, "1E-11", NAN, 1E-10, 3, 815},
        {Field::OELV, "2E10", NAN, 1E10, 4, 820},
        {Field::OELV, "1E999", NAN, 1E10, 4, 820},
        {Field::OELV, "", NAN, NAN, 1, 825},
        {Field::OELV, "", 3, 3, 1, 825},
        {Field::OELV, "x", NAN, 0, 2, 825},
        // GM: trimmed empty test, a crossed bound keeps the value read
        {Field::GM, " 2,5 ", 1, 2.5, 0, 0},
        {Field::GM, "20000", 1, 20000, 4, 780},
        {Field::GM, "0.00001", 1, 0.00001, 3, 775},
        {Field::GM, "  ", 1, 1, 1, 785},
        {Field::GM, "0", 1, 0, 2, 785},
        {Field::GM, "1E999", 1, DBL_MAX, 4, 780},
        {Field::GM, "-1E999", 1, -DBL_MAX, 3, 775},
        {Field::GM, "10000", 1, 10000, 0, 0},
        // GSD
        {Field::GSD, "1", 2, 1.001, 3, 795},
        {Field::GSD, "2000", 2, 1000, 4, 800},
        {Field::GSD, "1E999", 2, 1000, 4, 800},
        {Field::GSD, "2.5", 2, 2.5, 0, 0},
        {Field::GSD, "1.001", 2, 1.001, 0, 0},
        {Field::GSD, "", 2, 2, 1, 805},
        // M: whole number 2..2000, the value read is kept
        {Field::M, "10", 0, 10, 0, 0},
        {Field::M, "10,0", 0, 10, 0, 0},
        {Field::M, "2000", 0, 2000, 0, 0},
        {Field::M, "2.5", 0, 2, 1, 385},
        {Field::M, "1.5", 0, 1, 1, 385},
        {Field::M, "9.99995", 0, 9, 1, 385},   // no tolerance on either side of a whole number
        {Field::M, "10.00005", 0, 10, 1, 385},
        {Field::M, "2001", 0, 2001, 4, 380},
        {Field::M, "1E999", 0, DBL_MAX, 4, 380},
        {Field::M, "1", 0, 1, 3, 375},
        {Field::M, "", 7, 7, 1, 385},
        {Field::M, "  ", 7, 0, 2, 385},
        // M2: 2..30000, crossed bounds and zero replace the value
        {Field::M2, "25000", 0, 25000, 0, 0},
        {Field::M2, "50000", 0, 30000, 4, -1},
        {Field::M2, "1E999", 0, 30000, 4, -1},
        {Field::M2, "0", 0, 2, 2, 385},
        {Field::M2, "1", 0, 2, 3, 375},
        {Field::M2, "2.5", 0, 2, 1, 385},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" field " + std::to_string(static_cast<int>(c.field)));
        // The rows run within one test, so a message or box from the row before would otherwise be
        // counted for this one.
        G = GlobalBAS{};
        boxes.clear();
        double after = 0;
        bool empty = false;
        runCheck(c.field, c.text, c.before, after, empty);
        // NaN is unequal to itself, so an empty limit has to be recognised by the flag and not by
        // comparing values.
        if (std::isnan(c.stored)) {
            EXPECT_TRUE(empty);
        } else {
            EXPECT_FALSE(empty);
            EXPECT_EQ(after, c.stored);
            EXPECT_TRUE(std::isfinite(after));
        }
        EXPECT_EQ(G.InvoerFout, c.code);
        std::string title = LoadResString(titleOf(c.field));
        // The OELV title must end in a line break whether or not the table text already has one,
        // so it is added here only when it is absent.
        if (c.field == Field::OELV && !title.ends_with("\r\n")) title += "\r\n";
        EXPECT_EQ(G.MeldingTitel, title);
        if (c.message == 0) {
            EXPECT_EQ(G.Melding, "");
            EXPECT_EQ(boxes.count(), 0u);
        } else {
            // A text that does not come from the string table has no number to compare with, so it
            // is only required not to be empty.
            if (c.message > 0) EXPECT_EQ(G.Melding, LoadResString(c.message));
            else EXPECT_FALSE(G.Melding.empty());
            // ASSERT ends the test here if no box was shown, so that shown()[0] is not read from
            // an empty list.
            ASSERT_EQ(boxes.count(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, G.Melding);
            EXPECT_EQ(boxes.shown()[0].title, G.MeldingTitel);
            EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Exclamation);
            EXPECT_EQ(boxes.shown()[0].buttons, MsgButtons::Ok);
        }
    }
}

// Empty text for the reference size is no refusal: only the title changes. The code and message of
// an earlier check stay, so after this call code 3 says nothing about the empty text. ControleM
// with the same text sets code 1 and shows a box.
TEST_F(InputChecks, ReferenceSampleSizeWithEmptyTextChangesNothing) {
    G.InvoerFout = 3;
    G.Melding = "earlier";
    double mref = 17;
    ControleM2("", mref);
    EXPECT_EQ(mref, 17);
    EXPECT_EQ(G.InvoerFout, 3);
    EXPECT_EQ(G.Melding, "earlier");
    EXPECT_EQ(G.MeldingTitel, LoadResString(370));
    EXPECT_EQ(boxes.count(), 0u);
}

// Code and message describe the latest check only, so a pass has to wipe both.
TEST_F(InputChecks, AcceptedCheckClearsAnEarlierMessage) {
    G.InvoerFout = 4;
    G.Melding = "earlier";
    ControleU("50", G.AlphaU);
    EXPECT_EQ(G.AlphaU, 50);
    EXPECT_EQ(G.InvoerFout, 0);
    EXPECT_EQ(G.Melding, "");
}

TEST_F(InputChecks, MessagesCarryTheTableTexts) {
    // Without these table entries the literal texts below could not match, so the test is skipped
    // and does not fail.
    if (!HasResString(2130) || !HasResString(780) || !HasResString(380) || !HasResString(2135) ||
        !HasResString(810))
        GTEST_SKIP() << "string table not filled yet";
    ControleU("150", G.AlphaU);
    ControleGM("20000", G.GM);
    ControleM("2001", G.M);
    // G is not reset between these calls. U still holds 99.99 from the first one, yet the empty
    // text is refused, because the check judges the text and not the stored value.
    ControleU("", G.AlphaU);
    ControleOELV("2E10", G.TvmVal);
    ASSERT_EQ(boxes.count(), 5u);
    EXPECT_EQ(boxes.shown()[0].text, "U value too large");
    EXPECT_EQ(boxes.shown()[0].title, "Exceedance percentage");
    EXPECT_EQ(boxes.shown()[1].text, "GM value too large");
    EXPECT_EQ(boxes.shown()[1].title, "Geometric Mean");
    EXPECT_EQ(boxes.shown()[2].text, "A Sample size M of more than two thousand  is too large");
    EXPECT_EQ(boxes.shown()[2].title, "Sample size");
    EXPECT_EQ(boxes.shown()[3].text, "Enter a `Desired percentage U=` value between .01% and 99.99%");
    EXPECT_EQ(boxes.shown()[4].title, "Occupational Exposure Limit Value\r\n");
}

// The display precision follows the longest accepted GM or GSD typed in mode "D"; a refused
// entry (here the largest double read from "1E999", 21 characters) leaves it as it was.
TEST_F(InputChecks, OnlyAnAcceptedStatisticRaisesTheDisplayPrecision) {
    // The precision is counted in characters, with the point included: 12.345 gives 6.
    // RaiseTypedPrecision receives no text, only G and the value, so it must directly follow the
    // check whose result it uses.
    struct Case {
        const char* mode;
        const char* gm;  // typed GM, checked by ControleGM
        int before, after;
    };
    const Case cases[] = {
        {"D", "12.345", 3, 6},   // accepted and longer: raised
        {"D", "1.5", 6, 6},      // accepted and shorter: never lowered
        {"D", "1E999", 3, 3},    // too large: refused
        {"D", "0.00001", 3, 3},  // too small: refused
        {"D", "abc", 3, 3},      // not a number
        {"R", "12.345", 3, 3},   // raw data: the values set the precision
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gm);
        G = GlobalBAS{};
        G.InvoerModus = c.mode;
        G.AantalCijfers = c.before;
        ControleGM(c.gm, G.GM);
        RaiseTypedPrecision(G, G.GM);
        EXPECT_EQ(G.AantalCijfers, c.after);
    }
    // GSD "1E999" is refused and replaced by the bound 1000: still no change.
    G = GlobalBAS{};
    G.InvoerModus = "D";
    G.AantalCijfers = 2;
    ControleGSD("1E999", G.GSD);
    // The bound 1000 has four characters, more than the 2 set before. Judged by the value alone
    // the precision would rise to 4, so this shows that the refusal itself counts.
    RaiseTypedPrecision(G, G.GSD);
    EXPECT_EQ(G.AantalCijfers, 2);
}

// There is no range check here: 0 and 2001 come back as typed, although ControleM refuses both. No
// value is returned for empty text, for a fraction such as 1.5, or for a number that overflows.
TEST(TypedSampleSize, WholeNumbersOnly) {
    EXPECT_EQ(typedSampleSize(" 12 "), 12);
    EXPECT_EQ(typedSampleSize("2001"), 2001);
    EXPECT_EQ(typedSampleSize("1E3"), 1000);
    EXPECT_EQ(typedSampleSize("0"), 0);
    EXPECT_EQ(typedSampleSize(""), std::nullopt);
    EXPECT_EQ(typedSampleSize("1,5"), std::nullopt);
    EXPECT_EQ(typedSampleSize("1E999"), std::nullopt);
}

// The name box of the main window as the checks see it.
class NameBox : public CoreUi {
public:
    std::string text;
    // ControleNaam takes the typed name from the user interface and not as an argument, so a test
    // sets text before it makes the call.
    std::string nameBoxText() override { return text; }
};

class NameCheck : public InputChecks {
protected:
    void SetUp() override {
        InputChecks::SetUp();
        // The earlier interface is kept so that it can be put back afterwards.
        previous = setCoreUi(&box);
    }
    void TearDown() override {
        // This must happen before the fixture is destroyed, or the core would keep a pointer to a
        // box that no longer exists.
        setCoreUi(previous);
        InputChecks::TearDown();
    }
    NameBox box;
    CoreUi* previous = nullptr;
};

// A refused name is stored as empty and does not leave the old one in place. G.i receives the code
// of the first character in lower case: "Lab A" gives 'l', and a capital E acute, 201 in
// Windows-1252, gives 233. Accented letters are refused like digits, with code 2.
TEST_F(NameCheck, NamesAreTrimmedAndMustStartWithALetter) {
    struct Case { const char* box; const char* stored; int code; int message; int charCode; } cases[] = {
        {"  Lab A  ", "Lab A", 0, 0, 'l'},
        {"zinc", "zinc", 0, 0, 'z'},
        {"Zinc", "Zinc", 0, 0, 'z'},
        {"", "", 1, 401, -1},
        {"   ", "", 1, 401, -1},
        {"3 welders", "", 2, 390, '3'},
        {".dust", "", 2, 390, '.'},
        {"\xC3\xA9lan", "", 2, 390, 233},   // e acute (UTF-8) is 233 in Windows-1252
        {"\xC3\x89lan", "", 2, 390, 233},   // capital E acute, in lower case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        G = GlobalBAS{};
        G.Naam = "old";
        // No character has the code -1, so finding it afterwards proves that an empty name returns
        // before the first character is examined.
        G.i = -1;
        boxes.clear();
        box.text = c.box;
        ControleNaam(G.Naam);
        EXPECT_EQ(G.Naam, c.stored);
        EXPECT_EQ(G.InvoerFout, c.code);
        EXPECT_EQ(G.MeldingTitel, LoadResString(400));
        EXPECT_EQ(G.i, c.charCode);
        if (c.message) {
            EXPECT_EQ(G.Melding, LoadResString(c.message));
            ASSERT_EQ(boxes.count(), 1u);
            EXPECT_EQ(boxes.shown()[0].icon, MsgIcon::Exclamation);
        } else {
            EXPECT_EQ(G.Melding, "");
            EXPECT_EQ(boxes.count(), 0u);
        }
    }
}

// The comparison uses the trimmed text, so added blanks do not count as a change. The earlier code
// is still cleared to 0, but G.i keeps its 5 because the first character is not looked at.
TEST_F(NameCheck, UnchangedNameDoesNothing) {
    G.Naam = "Lab A";
    G.i = 5;
    G.InvoerFout = 3;
    box.text = " Lab A ";
    ControleNaam(G.Naam);
    EXPECT_EQ(G.Naam, "Lab A");
    EXPECT_EQ(G.InvoerFout, 0);
    EXPECT_EQ(G.i, 5);
    EXPECT_EQ(boxes.count(), 0u);
}

// The limits are inclusive: M from 2 to 2000, GM from 0.0001 to 10000 and GSD from 1.001 to 1000.
// BasisOK needs a name and a valid M. GMGSDOK needs BasisOK as well, so a good GM and GSD do not
// help when the name is empty.
TEST_F(InputChecks, ReadinessFlags) {
    struct Case { const char* naam; double m, gm, gsd; bool basis, gmgsd; } cases[] = {
        {"Lab", 2000, 5, 2, true, true},
        {"Lab", 2000.5, 5, 2, false, false},
        {"Lab", 2, 0.0001, 1.001, true, true},
        {"Lab", 2, 10000, 1000, true, true},
        {"Lab", 1, 5, 2, false, false},
        {"", 10, 5, 2, false, false},
        {"Lab", 10, 20000, 2, true, false},
        {"Lab", 10, 0.00009, 2, true, false},
        {"Lab", 10, 5, 1, true, false},
        {"Lab", 10, 5, 1000.5, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        G = GlobalBAS{};
        G.Naam = c.naam;
        G.M = c.m;
        G.GM = c.gm;
        G.GSD = c.gsd;
        StatusBepalen();
        EXPECT_EQ(G.BasisOK, c.basis);
        EXPECT_EQ(G.GMGSDOK, c.gmgsd);
    }
}

// The flag reflects the limit as it was on entry. The first call finds none, stores 1 and reports
// the tests as unavailable; the second finds that 1 and makes them available. The defaults 95 for
// U and 70 for D are filled in only in a call that starts with a valid limit.
TEST_F(InputChecks, InvalidLimitBecomesOneAndCountsAtTheNextCall) {
    G.AlphaU = 0;
    G.DeltaD = 0;
    StatusBepalen();  // empty limit value
    EXPECT_EQ(G.TvmVal, 1.0);
    EXPECT_FALSE(G.TestsBeschikbaar);
    EXPECT_EQ(G.RefPeriode, LoadResString(334));
    EXPECT_EQ(G.Duration, LoadResString(334));
    EXPECT_EQ(G.AlphaU, 0);  // untouched while the limit is not valid
    EXPECT_EQ(G.DeltaD, 0);
    StatusBepalen();
    EXPECT_TRUE(G.TestsBeschikbaar);
    EXPECT_EQ(G.AlphaU, 95);
    EXPECT_EQ(G.DeltaD, 70);

    // A limit above 1E10 is treated like an empty one: it is replaced by 1, and the tests are off
    // until the next call.
    G.TvmVal = 2E10;
    StatusBepalen();
    EXPECT_EQ(G.TvmVal, 1.0);
    EXPECT_FALSE(G.TestsBeschikbaar);

    // 1E-10 is the lowest limit that still counts. U and D are judged separately: 50 stays, while
    // 0.005 lies below 0.01 and becomes 70. A reference period that was already filled in is kept.
    G.TvmVal = 1E-10;
    G.AlphaU = 50;
    G.DeltaD = 0.005;
    G.RefPeriode = "15 minutes";
    StatusBepalen();
    EXPECT_TRUE(G.TestsBeschikbaar);
    EXPECT_EQ(G.TvmVal, 1E-10);
    EXPECT_EQ(G.AlphaU, 50);
    EXPECT_EQ(G.DeltaD, 70);
    EXPECT_EQ(G.RefPeriode, "15 minutes");
}

// The refused zero stays in G after the message, so the default depends on StatusBepalen being
// called afterwards.
TEST_F(InputChecks, UTypedAsZeroBecomes95WithAValidLimit) {
    G.TvmVal = 5;
    ControleU("0", G.AlphaU);
    EXPECT_EQ(G.InvoerFout, 2);
    EXPECT_EQ(G.AlphaU, 0);
    StatusBepalen();
    EXPECT_EQ(G.AlphaU, 95);
}

}  // namespace
