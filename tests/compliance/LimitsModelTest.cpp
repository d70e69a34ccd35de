// The limits window's pure parts: the refresh, entering and leaving each field,
// and the log block byte for byte against files laid out by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "compliance/LimitsLog.h"
#include "compliance/LimitsView.h"
#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/StringTable.h"
#include "support/ScriptedMessages.h"

namespace {

// Reads a fixture in binary mode, so its CR LF pairs reach the comparison unchanged. The path
// starts at TARVOMET_SOURCE_DIR or, when that is unset, at the current directory. A file that
// cannot be opened gives an empty string, so a wrong directory shows up as a mismatch against
// empty text and not as a read error.
std::string fixture(const std::string& name) {
    const char* src = std::getenv("TARVOMET_SOURCE_DIR");
    const std::filesystem::path p =
        std::filesystem::path(src ? src : ".") / "tests" / "compliance" / "fixtures" / name;
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Ends each line with CR LF, the last one too, so a block whose last line is empty finishes with
// two CR LF pairs. The fixtures must be laid out the same way.
std::string bytesOf(const LogBlock& b) {
    std::string s;
    for (const auto& line : b) s += line + "\r\n";
    return s;
}

// The code under test keeps its state in the global G, so the block is reset before and after each
// test. Without that, a limit value or flag left by one test would change the outcome of the next.
class LimitsModel : public ::testing::Test {
protected:
    LimitsModel() {
        G = GlobalBAS{};
        G.CR = "\r";
        G.AantalCijfers = 2;
        G.InvoerModus = "D";
        G.Naam = "Welding";
        G.M = 12;
        G.GM = 1;
        G.GSD = 2;
    }
    ~LimitsModel() override { G = GlobalBAS{}; }
    // An answer is queued here before the call that raises a message, because the message comes up
    // inside that call. The texts shown are read back afterwards.
    ScriptedMessages messages;
};

}  // namespace

// ---------------------------------------------------------------------------
TEST_F(LimitsModel, FirstRefreshMarksTheLimitMissingAndSendsTheFocusToU) {
    // Set to a value beforehand, so that the check for an empty Methode further down proves it was
    // cleared and not merely never filled.
    G.Methode = "Le";
    StatusBepalen();
    const LimitsStatusView v = LimitsBasisStatus(G);
    EXPECT_EQ(v.nameText, "Welding");
    EXPECT_EQ(v.sampleSizeText, "    12");
    EXPECT_EQ(v.oelvText, "     1");  // the missing limit value became 1.0
    EXPECT_EQ(v.uText, "     0");
    EXPECT_EQ(v.dText, "     0");
    EXPECT_TRUE(v.messageVisible);
    EXPECT_EQ(v.messageText, "\r" + LoadResString(2170) + "\r" + LoadResString(2175));
    EXPECT_FALSE(v.extrapolationEnabled);
    // The limit value lies in its range after the flags are recomputed: U is the first field out of range.
    EXPECT_EQ(v.focus, LimitsField::U);
    EXPECT_EQ(G.Methode, "");
    // No unit yet: the label beside the limit value is empty, the box shows the default unit
    // (never a unit of an earlier data set).
    EXPECT_EQ(v.unitBesideOelv, "");
    EXPECT_EQ(v.unitBoxText, "mg/m3");
    EXPECT_EQ(G.Dimensie, "mg/m3");
    // The next refresh shows the unit in both places.
    const LimitsStatusView next = LimitsBasisStatus(G);
    EXPECT_EQ(next.unitBesideOelv, "mg/m3");
    EXPECT_EQ(next.unitBoxText, "mg/m3");
}

TEST_F(LimitsModel, FocusGoesToTheFirstFieldOutOfRangeOnlyWhileTheTestsAreNotOffered) {
    struct Case {
        bool tests;
        std::optional<double> oelv;
        double u, d;
        std::optional<LimitsField> focus;
    };
    // The fields are tried in the order limit value, U, D, and the first one out of range wins:
    // 2e10 is too large, so it takes the focus although U and D are 0 as well. For U and D, 0.001
    // lies below the lowest value 0.01 and 99.995 above the highest 99.99. The last row has U and
    // D at 0 but the tests offered, so no field is named.
    const Case cases[] = {
        {false, 0.0, 95, 70, LimitsField::Oelv},
        {false, 2e10, 0, 0, LimitsField::Oelv},
        {false, 1.0, 0.001, 70, LimitsField::U},
        {false, 1.0, 100, 0, LimitsField::U},
        {false, 1.0, 95, 0.001, LimitsField::D},
        {false, 1.0, 95, 99.995, LimitsField::D},
        {false, 1.0, 95, 70, std::nullopt},
        {true, 1.0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Flag and values are set by hand, without StatusBepalen, so each combination reaches the
        // refresh exactly as the row gives it.
        G.TestsBeschikbaar = c.tests;
        G.TvmVal = c.oelv;
        G.AlphaU = c.u;
        G.DeltaD = c.d;
        const LimitsStatusView v = LimitsBasisStatus(G);
        EXPECT_EQ(v.focus, c.focus) << "oelv " << valueOrZero(c.oelv) << " u " << c.u << " d " << c.d;
        // The message depends on the flag alone: it is visible even in the row where all three
        // values are in range.
        EXPECT_EQ(v.messageVisible, !c.tests);
        EXPECT_EQ(v.extrapolationEnabled, c.tests);
    }
}

TEST_F(LimitsModel, EnteringAFieldShowsItsStoredValueStepAndCaption) {
    G.TvmVal = 0.25;
    G.AlphaU = 99.99;
    G.DeltaD = 70;
    // Unit and reference period are empty and the duration is filled, which is why the first two
    // are expected in Blue and the third in Plain.
    G.Dimensie = "";
    G.Duration = "8 hours";
    G.RefPeriode = "";
    struct Case {
        LimitsField f;
        // An empty optional means the view carries nothing for that part: no step for the
        // reference period, no text for the three list fields, no colour for the limit value.
        std::optional<std::string> step, text;
        std::optional<CaptionColour> caption;
    };
    const Case cases[] = {
        {LimitsField::Oelv, "21", "0.25", std::nullopt},
        {LimitsField::RefPeriod, std::nullopt, std::nullopt, CaptionColour::Blue},
        {LimitsField::U, "21", "99.99", CaptionColour::Plain},
        {LimitsField::D, "21", "70", CaptionColour::Plain},
        {LimitsField::Unit, "14", std::nullopt, CaptionColour::Blue},
        {LimitsField::Duration, "20", std::nullopt, CaptionColour::Plain},
    };
    for (const Case& c : cases) {
        const LimitsEnterView v = LimitsFieldEntered(c.f, G);
        EXPECT_EQ(v.stepLabel, c.step) << static_cast<int>(c.f);
        EXPECT_EQ(v.text, c.text) << static_cast<int>(c.f);
        EXPECT_EQ(v.caption, c.caption) << static_cast<int>(c.f);
    }
    // A limit value outside its range is not shown on entering.
    G.TvmVal.reset();
    EXPECT_FALSE(LimitsFieldEntered(LimitsField::Oelv, G).text.has_value());
    G.TvmVal = 0;
    EXPECT_FALSE(LimitsFieldEntered(LimitsField::Oelv, G).text.has_value());
}

// LimitsFieldLeft takes no data block. It stores into the global G and returns only the caption
// colour, so the results are read from G and from the messages.
TEST_F(LimitsModel, LeavingTheLimitValueChecksItAndRecomputesTheFlags) {
    StatusBepalen();  // the limit value is 1.0, not valid yet
    ASSERT_FALSE(G.TestsBeschikbaar);
    // An empty box stores nothing and shows nothing.
    EXPECT_EQ(LimitsFieldLeft(LimitsField::Oelv, "   "), CaptionColour::Blue);
    EXPECT_EQ(G.TvmVal, 1.0);
    EXPECT_FALSE(G.TestsBeschikbaar);
    EXPECT_EQ(messages.count(), 0u);
    // A typed value with a comma is taken and makes the tests available, U and D get their defaults.
    EXPECT_EQ(LimitsFieldLeft(LimitsField::Oelv, " 2,5 "), CaptionColour::Plain);
    EXPECT_EQ(G.TvmVal, 2.5);
    EXPECT_TRUE(G.TestsBeschikbaar);
    EXPECT_EQ(G.AlphaU, 95);
    EXPECT_EQ(G.DeltaD, 70);
    EXPECT_EQ(messages.count(), 0u);
    // Too large: clamped with the check's message.
    messages.answer(MsgAnswer::Ok);
    LimitsFieldLeft(LimitsField::Oelv, "3E10");
    EXPECT_EQ(G.TvmVal, 1E10);
    // Comparing the whole list also proves that nothing before this step raised a message.
    EXPECT_EQ(messages.texts(), std::vector<std::string>{LoadResString(820)});
    // Not a number: 0, which the recomputation makes 1.0, not valid.
    messages.answer(MsgAnswer::Ok);
    LimitsFieldLeft(LimitsField::Oelv, "abc");
    EXPECT_EQ(G.TvmVal, 1.0);
    EXPECT_FALSE(G.TestsBeschikbaar);
    // The replacement 1.0 brings its own reference period, string 334, along with it.
    EXPECT_EQ(G.RefPeriode, LoadResString(334));
}

TEST_F(LimitsModel, LeavingUOrDChecksTheValue) {
    G.TvmVal = 2;
    StatusBepalen();
    struct Case {
        LimitsField f;
        const char* text;
        double stored;
        int message;  // string number of the check's message, 0 for none
    };
    // The rows run in order on the same G and build on each other. The row with empty text expects
    // 95 because "abc" left 95 behind; placed straight after "99" it would have to expect 99.
    // Values beyond a limit are clamped, 150 to 99.99 and 0.001 to 0.01, while a D of 0 ends at
    // its default 70.
    const Case cases[] = {
        {LimitsField::U, "99", 99, 0},
        {LimitsField::U, "150", 99.99, 2130},
        {LimitsField::U, "0.001", 0.01, 2125},
        {LimitsField::U, "abc", 95, 2135},  // 0 stored, the recomputation makes it 95
        {LimitsField::U, "", 95, 2135},     // refused, the stored value stays
        {LimitsField::D, "90,5", 90.5, 0},
        {LimitsField::D, "100", 99.99, 2150},
        {LimitsField::D, "0", 70, 2155},
    };
    for (const Case& c : cases) {
        messages.clear();
        if (c.message) messages.answer(MsgAnswer::Ok);
        // The caption stays Plain even for refused or empty text, unlike the limit value, where an
        // empty box turns it Blue.
        EXPECT_EQ(LimitsFieldLeft(c.f, c.text), CaptionColour::Plain);
        EXPECT_EQ(c.f == LimitsField::U ? G.AlphaU : G.DeltaD, c.stored) << c.text;
        const std::vector<std::string> expected =
            c.message ? std::vector<std::string>{LoadResString(c.message)} : std::vector<std::string>{};
        EXPECT_EQ(messages.texts(), expected) << c.text;
    }
}

TEST_F(LimitsModel, LeavingATextFieldStoresItTrimmedAndColoursTheCaption) {
    struct Case {
        LimitsField f;
        const char* text;
        // A pointer to member lets one loop check a different string of G in each row.
        std::string GlobalBAS::*field;
        const char* stored;
        CaptionColour caption;
    };
    // The placeholder texts "Units" and "Duration" are stored like any other entry. Only text that
    // is empty after trimming gives Blue.
    const Case cases[] = {
        {LimitsField::Unit, " ppm ", &GlobalBAS::Dimensie, "ppm", CaptionColour::Plain},
        {LimitsField::Unit, "Units", &GlobalBAS::Dimensie, "Units", CaptionColour::Plain},
        {LimitsField::Unit, "  ", &GlobalBAS::Dimensie, "", CaptionColour::Blue},
        {LimitsField::RefPeriod, "1 year", &GlobalBAS::RefPeriode, "1 year", CaptionColour::Plain},
        {LimitsField::RefPeriod, "", &GlobalBAS::RefPeriode, "", CaptionColour::Blue},
        {LimitsField::Duration, "Duration", &GlobalBAS::Duration, "Duration", CaptionColour::Plain},
        {LimitsField::Duration, " ", &GlobalBAS::Duration, "", CaptionColour::Blue},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LimitsFieldLeft(c.f, c.text), c.caption) << c.text;
        EXPECT_EQ(G.*c.field, c.stored);
    }
    EXPECT_EQ(messages.count(), 0u);
}

// ---------------------------------------------------------------------------
namespace {
// Builds the captions as the window shows them. The unit is a parameter because the block takes it
// from the label's text, which can differ from the stored unit. The name text stays empty unless
// the test fills it in.
LimitsLogTexts shownTexts(const std::string& unitBesideOelv) {
    LimitsLogTexts t;
    t.caption = "TARVOMET 1.0.0  " + LoadResString(2098);
    t.messageCaption = "\r" + LoadResString(2170) + "\r" + LoadResString(2175);
    t.identCaption = LoadResString(300);
    t.nameCaption = LoadResString(400);
    t.unitCaption = LoadResString(303);
    t.sampleSizeCaption = LoadResString(301);
    t.durationCaption = LoadResString(302);
    t.oelvFrameCaption = LoadResString(2100);
    t.oelvCaption = LoadResString(2102);
    t.unitBesideOelv = unitBesideOelv;
    t.refPeriodCaption = LoadResString(330);
    t.percentFrameCaption = LoadResString(2099);
    t.uCaption = LoadResString(2103);
    t.dCaption = LoadResString(2101);
    return t;
}
}  // namespace

// The refresh, the fields and the log block write numbers at the display precision of the
// block passed in, whatever the program's own block holds.
TEST_F(LimitsModel, NumbersUseThePrecisionOfTheBlockInHand) {
    GlobalBAS g = G;
    g.AantalCijfers = 4;
    g.TvmVal = 2.12345;
    g.AlphaU = 95.125;
    g.DeltaD = 70;
    g.TestsBeschikbaar = true;
    // Set to 0 so that code reading the precision from G instead of g would lose the decimals and
    // fail the checks below.
    G.AantalCijfers = 0;
    const LimitsStatusView v = LimitsBasisStatus(g);
    // Four digits turn 2.12345 into 2.1235, while 95.125 gets no trailing zero. The decimal point
    // stands in the sixth column: four spaces before 2, three before 95.
    EXPECT_EQ(v.oelvText, "    2.1235");
    EXPECT_EQ(v.uText, "   95.125");
    EXPECT_EQ(LimitsFieldEntered(LimitsField::Oelv, g).text, "2.1235");
    EXPECT_EQ(LimitsFieldEntered(LimitsField::U, g).text, "95.125");
    const LogBlock b = LimitsLogBlock(g, LimitsLogTexts{}, "date");
    // Guards the indexes 7 and 11 used below, since reading past the end of the block would be
    // undefined.
    ASSERT_GE(b.size(), 12u);
    // The empty texts leave the 79 caption columns blank. The value then fills 25 columns: 10
    // characters and 15 spaces here, 9 and 16 for U, whose percent sign follows.
    EXPECT_EQ(b[7], std::string(79, ' ') + std::string("    2.1235").append(15, ' '));
    EXPECT_EQ(b[11], std::string(79, ' ') + std::string("   95.125").append(16, ' ') + "%");
}

TEST_F(LimitsModel, LogBlockWithLimitValueAndPercentiles) {
    G.Dimensie = "mg/m3";
    G.Duration = "8 hours";
    G.TvmVal = 2.5;
    G.RefPeriode = "15 minutes";
    G.AlphaU = 95;
    G.DeltaD = 70;
    LimitsLogTexts t = shownTexts("mg/m3");
    t.nameText = "Welding";
    EXPECT_EQ(bytesOf(LimitsLogBlock(G, t, "date: 5 Mar 2026")), fixture("limits_block_full.txt"));
}

TEST_F(LimitsModel, LogBlockWithoutUEndsWithTheEmptyLineAndKeepsAnEmptyReferencePeriod) {
    G.Naam = "/home/hygiene/measurements/welding-fumes-hall-3.tvm";
    G.M = 2;
    G.Dimensie = "ppm";
    G.Duration = "";
    G.TvmVal = 1;
    G.RefPeriode = "";
    // Only U is 0 and D keeps a valid 70, so any difference in the percentile lines comes from U
    // alone.
    G.AlphaU = 0;
    G.DeltaD = 70;
    LimitsLogTexts t = shownTexts("ppm");
    t.nameText = G.Naam;
    EXPECT_EQ(bytesOf(LimitsLogBlock(G, t, "date: 5 Mar 2026")), fixture("limits_block_no_u.txt"));
}

TEST_F(LimitsModel, LogBlockLeavesOutTheLimitValueLinesWhileItIsZeroOrEmpty) {
    G.AlphaU = 95;
    G.DeltaD = 70;
    // A missing limit value and a stored 0 must give the same block.
    for (const std::optional<double> oelv : {std::optional<double>{}, std::optional<double>{0.0}}) {
        G.TvmVal = oelv;
        const LogBlock b = LimitsLogBlock(G, shownTexts(""), "date: 5 Mar 2026");
        // A block with limit value and percentiles has 13 lines. Three fall away here, so the
        // percentile caption moves up to index 7, where the limit value would otherwise stand.
        ASSERT_EQ(b.size(), 10u);
        EXPECT_EQ(b[5], "");
        EXPECT_EQ(b[6], "");
        EXPECT_EQ(b[7], LoadResString(2099));
    }
}
