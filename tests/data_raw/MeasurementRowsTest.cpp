// The grid's rows over the shared series: cell texts, operators, typed
// values, added and deleted rows, and the regression range after M changed.
#include <gtest/gtest.h>

#include <vector>

#include "core/GlobalBAS.h"
#include "data/MeasurementRows.h"

namespace {

void loadSeries(const std::vector<double>& values) {
    G = GlobalBAS{};
    G.InvoerModus = "R";
    G.M = static_cast<double>(values.size());
    G.C.assign(values.size() + 1, 0.0);
    G.CTransf.assign(values.size() + 1, 0.0);
    for (size_t k = 0; k < values.size(); ++k) G.C[k + 1] = values[k];
    G.IndexOnder = 1;
    G.IndexBoven = static_cast<int>(values.size());
    G.NRegressie = G.IndexBoven;
    G.Dimensie = "mg/m3";
    G.AantalCijfers = 1;
}

std::vector<double> values() { return std::vector<double>(G.C.begin() + 1, G.C.begin() + 1 + static_cast<long>(G.M)); }

}  // namespace

TEST(MeasurementRows, OperatorsAtTheLimits) {
    loadSeries({1, 2, 3});
    EXPECT_EQ(*GridCellText(0, ColOperator), "=");
    G.DetectieActief = true;
    G.DetecOnderGrens = 1;
    G.DetecBovenGrens = 3;
    EXPECT_EQ(*GridCellText(0, ColOperator), "<");  // equal to the LOQ
    EXPECT_EQ(*GridCellText(1, ColOperator), "=");
    EXPECT_EQ(*GridCellText(2, ColOperator), ">");  // equal to the URR
    G.DetecOnderGrens = 0.999;
    G.DetecBovenGrens = 3.001;
    EXPECT_EQ(*GridCellText(0, ColOperator), "=");
    EXPECT_EQ(*GridCellText(2, ColOperator), "=");
    G.DetectieActief = false;
    G.DetecOnderGrens = 5;
    EXPECT_EQ(*GridCellText(0, ColOperator), "=");
}

TEST(MeasurementRows, CellTexts) {
    loadSeries({1, 12.5, 3});
    G.AantalCijfers = 4;
    EXPECT_EQ(*GridCellText(0, ColNumber), "     1");
    EXPECT_EQ(*GridCellText(1, ColConcentration), "   12.5");
    EXPECT_EQ(*GridCellText(2, ColUnit), "mg/m3");
    EXPECT_FALSE(GridCellText(3, ColNumber));
    EXPECT_FALSE(GridCellText(-1, ColNumber));
    EXPECT_FALSE(GridCellText(0, 4));
    // Reading a value raises the display precision to its text's length.
    G.AantalCijfers = 1;
    GridCellText(1, ColConcentration);
    EXPECT_EQ(G.AantalCijfers, 4);
}

TEST(MeasurementRows, TypedValues) {
    loadSeries({0, 0, 0});
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"1,5", 1.5},     {"1.234,5", 1234.5}, {" 2.5 ", 2.5},   {"1E-3", 0.001},
                 {"1E-10", 1E-10}, {"1D-10", 1E-10},    {"1E+10", 1E+10}, {"10000000000", 1E+10}};
    for (const auto& c : cases) {
        ASSERT_TRUE(StoreGridValue(1, ColConcentration, c.text)) << c.text;
        EXPECT_DOUBLE_EQ(G.C[2], c.value) << c.text;
    }
    // Values a raw data file may not hold are refused and the cell keeps its value.
    for (const char* text : {"abc", "", "0", "-3", "1E999", "-1E999", "2E10", "1.0000001E10", "9.9E-11", "1E-400"}) {
        EXPECT_EQ(GridValueOf(text), std::nullopt) << text;
        EXPECT_FALSE(StoreGridValue(1, ColConcentration, text)) << text;
        EXPECT_DOUBLE_EQ(G.C[2], 1E+10) << text;
    }
    EXPECT_FALSE(StoreGridValue(1, ColUnit, "7"));
    EXPECT_FALSE(StoreGridValue(3, ColConcentration, "7"));
    EXPECT_FALSE(StoreGridValue(-1, ColConcentration, "7"));
}

TEST(MeasurementRows, AddingARowAtTheEnd) {
    loadSeries({1, 3, 5});
    G.SortOrder = "Ascending";
    EXPECT_EQ(AddGridRow("7"), 3);
    EXPECT_EQ(G.M, 4);
    EXPECT_EQ(values(), (std::vector<double>{1, 3, 5, 7}));
    EXPECT_EQ(G.CTransf.size(), 5u);
    EXPECT_EQ(G.SortOrder, "Ascending");
    AddGridRow("2");  // below the one before it
    EXPECT_EQ(G.SortOrder, "Onbekend");
    // Left empty, or a value the cells refuse: nothing is appended.
    for (const char* text : {"", "0", "abc", "1E11"}) {
        EXPECT_EQ(AddGridRow(text), -1) << text;
        EXPECT_EQ(G.M, 5);
        EXPECT_EQ(G.C.size(), 6u);
    }
}

TEST(MeasurementRows, DeletingIsRefusedAtTwoRows) {
    loadSeries({1, 2, 3});
    EXPECT_TRUE(DeleteGridRow(1));
    EXPECT_EQ(values(), (std::vector<double>{1, 3}));
    EXPECT_EQ(G.C.size(), 3u);
    EXPECT_FALSE(DeleteGridRow(0));
    EXPECT_FALSE(DeleteGridRow(1));
    EXPECT_EQ(values(), (std::vector<double>{1, 3}));
    EXPECT_FALSE(DeleteGridRow(5));
    loadSeries({1, 2, 3, 4});
    EXPECT_FALSE(DeleteGridRow(4));
    EXPECT_TRUE(DeleteGridRow(3));  // the last row
    EXPECT_EQ(values(), (std::vector<double>{1, 2, 3}));
}

TEST(MeasurementRows, RangeFollowsAChangeOfM) {
    // Without detection limits the range is the whole series.
    loadSeries({1, 2, 3, 4, 5});
    G.IndexBoven = 5;
    DeleteGridRow(0);
    FitRegressionRange();
    EXPECT_EQ(G.IndexOnder, 1);
    EXPECT_EQ(G.IndexBoven, 4);
    EXPECT_EQ(G.NRegressie, 4);

    // With limits the indices are recounted from them.
    loadSeries({1, 2, 3, 4, 5, 6});
    G.DetectieActief = true;
    G.DetecOnderGrens = 2;
    G.DetecBovenGrens = 5.5;
    G.IndexOnder = 3;
    G.IndexBoven = 5;
    DeleteGridRow(5);  // 6 goes: nothing lies above the URR any more
    FitRegressionRange();
    EXPECT_EQ(G.IndexOnder, 3);
    EXPECT_EQ(G.IndexBoven, 5);
    EXPECT_EQ(G.NRegressie, 3);
    DeleteGridRow(0);  // 1 goes
    FitRegressionRange();
    EXPECT_EQ(G.IndexOnder, 2);
    EXPECT_EQ(G.IndexBoven, 4);
    AddGridRow("0.5");
    FitRegressionRange();
    EXPECT_EQ(G.IndexOnder, 3);
    EXPECT_EQ(G.IndexBoven, 5);
    EXPECT_EQ(G.NRegressie, 3);

    // Limits that leave fewer than two values: the URR goes back to its default.
    loadSeries({1, 2, 3, 4, 5});
    G.DetectieActief = true;
    G.DetecOnderGrens = 2;
    G.DetecBovenGrens = 4.5;
    G.IndexOnder = 3;
    G.IndexBoven = 4;
    DeleteGridRow(3);  // 4 goes: 1, 2, 3, 5
    FitRegressionRange();
    EXPECT_DOUBLE_EQ(G.DetecBovenGrens, 5.25);
    EXPECT_EQ(G.IndexOnder, 3);
    EXPECT_EQ(G.IndexBoven, 4);
    EXPECT_EQ(G.NRegressie, 2);
}

TEST(MeasurementRows, DisplayPrecisionFollowsTheLongestValueText) {
    loadSeries({1, 12.25, 3});
    EXPECT_EQ(DisplayPrecisionOf(G), 5);
    loadSeries({0.00005, 2});
    EXPECT_EQ(DisplayPrecisionOf(G), 5);  // "5E-05"
    loadSeries({2, 0, 123.456});
    EXPECT_EQ(DisplayPrecisionOf(G), 1);  // up to the first value not above 0
    loadSeries({0, 5});
    EXPECT_EQ(DisplayPrecisionOf(G), 0);
}
