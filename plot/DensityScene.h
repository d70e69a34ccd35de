// The lognormal density picture as a scene: the strokes, the curve points and the label
// controls of the picture box, in twips from its top left corner. Plain C++ over the data
// block; the density window only paints it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct GlobalBAS;

// The window whose tab caption VensterNaam holds.
enum class DensityContext {
    Descriptive,  // "Raw data", "Descriptive statistics", "Check distribution"
    Test,         // "Statistical tests (Comparison with OELV)"
    Mean,         // "Mean UCL"
    Other         // any other window (main, limits, comparison)
};
DensityContext densityContextOf(const std::string& vensterNaam);

// What the picture shows after the checks of its data.
enum class DensityPictureKind {
    Descriptive,  // GM, the GSD span, GM x GSD and AMu
    Test,         // GM, UTL and the limit with A(C>H)
    Mean,         // GM, AMu, the limit with A(AM>H), UCL and AMu^2/UCL
    AxesOnly      // no usable GM and GSD: axes, header and title
};

struct DensityRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const DensityRgb&) const = default;
};

// A straight line; `foreground` lines take the picture box's default colour (the axes).
struct DensityLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    DensityRgb colour;
    bool foreground = false;
};

struct DensityPoint {
    double x = 0, y = 0;
};

// The label controls lying on the picture box. Arrays keep their element number in the name.
enum class DensityLabelId {
    LblKoptekst, LblRightTxt, WindnrLbl,
    XasLbl0, XasLbl1, XasLbl2,
    GMLbl0, GMLbl1,
    GSDLbl, GSDPercLbl0, GSDPercLbl1,
    AMuLbl0, AMuLbl1,
    UTLLbl0, UTLLbl1,
    TvmValLbl0, TvmValLbl1,
    UCLLbl0, UCLLbl1, UCLLbl2, UCLLbl3,
    Count
};
constexpr std::size_t kDensityLabelCount = static_cast<std::size_t>(DensityLabelId::Count);

// Where a label's x lies on it: its left edge, its right edge, or its middle. The labels size
// themselves to their text, so "left := x - its width" is a right-anchored label at x.
enum class DensityAnchor { Left, Right, Centre };

// Text colour of a label as designed.
enum class DensityTextColour { WindowText, Default, Rgb };

struct DensityLabel {
    const char* name = "";       // control name, "XasLbl(1)"
    bool visible = false;
    std::string text;            // the caption; CR (character 13) breaks lines, "&&" shows one "&"
    std::string tooltip;
    double x = 0, top = 0;       // twips in the picture box
    DensityAnchor anchor = DensityAnchor::Left;
    bool centredText = false;    // the text is centred inside the label
    bool arial = false;          // the title's font
    DensityTextColour colourKind = DensityTextColour::WindowText;
    DensityRgb colour;           // for DensityTextColour::Rgb
};

// The labels keep their texts, tooltips and visibility from one drawing to the next.
struct DensityLabels {
    std::array<DensityLabel, kDensityLabelCount> items;
    DensityLabel& operator[](DensityLabelId id) { return items[static_cast<std::size_t>(id)]; }
    const DensityLabel& operator[](DensityLabelId id) const { return items[static_cast<std::size_t>(id)]; }
};

// The labels as the window's design and its screen-text loading leave them: hidden, no text,
// their colours and the tooltips of the design (strings 2007, 2009, 2015, 2410).
DensityLabels densityDesignLabels();

// Date and time of the header.
struct DensityClock {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// The curve never gets more points than this: a longer row is spread over the same span.
constexpr std::size_t kDensityMaxPoints = 100000;

// What a label's text takes on the picture, estimated so that it covers the window's fonts at
// 96 dpi: the labels' font (DejaVu Sans 9 pt) is at most 10 px a character on average over any of
// the picture's texts ("GM=" 10 px, "mg/m3" 8.6 px, digits 7.6 px), the title's Arial (Liberation
// Sans 9 pt) at most 6 px (its longest line 5.6 px); a line is 14 px high in both.
constexpr double kDensityCharWidth = 150;       // twips a character, the labels' font
constexpr double kDensityTitleCharWidth = 90;   // twips a character, the title's font
constexpr double kDensityLineHeight = 210;      // twips a line of text
// The least room left between a moved label and what it was moved clear of: two pixels.
constexpr double kDensityLabelGap = 30;

// A rectangle in twips of the picture box.
struct DensityBox {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The estimated boxes of a label's text lines, in order (an empty line has none): each line's
// own extent where the label's x is its left edge or the text is centred, otherwise the label's
// full estimated width. The real text lies inside them.
std::vector<DensityBox> densityTextBoxes(const DensityLabel& label);

// No label (nor a caption with the value under it) is tried at more positions than this while it
// is cleared of the others: three rounds over at most 2000 shifts.
constexpr std::size_t kDensityMaxTrialsPerLabel = 6000;

struct DensityScene {
    DensityContext context = DensityContext::Other;      // read from VensterNaam
    DensityPictureKind kind = DensityPictureKind::AxesOnly;
    double rangeRatio = 0;                               // R: the axis ends at GM x R (0 when AxesOnly)
    std::vector<DensityLine> lines;                      // in drawing order: axes, GM, context markers
    std::vector<DensityPoint> points;                    // the density curve, separate blue points
    DensityLabels labels;
    // The marker line each label names (an index into lines), -1 for none.
    std::array<int, kDensityLabelCount> ownLine = [] {
        std::array<int, kDensityLabelCount> none{};
        none.fill(-1);
        return none;
    }();
    std::size_t layoutTrials = 0;                        // positions tried while clearing the labels
    std::size_t labelsWithoutPlace = 0;                  // labels hidden for want of a place
    // The labels that found no clear place beside their marker: left where they were put, or
    // moved the least inside the picture, they may overlap something.
    std::array<bool, kDensityLabelCount> withoutPlace{};
};

// The x of what a label names: its own vertical marker line, the y axis for the axis's "0", the
// axis's end for its end value; none for the other labels.
std::optional<double> densityMarkerX(const DensityScene& scene, DensityLabelId id);
// Whether a vertical marker line other than the label's own lies strictly between x = a and b at
// the height of a label reaching down to `bottom`. A marker holds its column from its top down,
// its value under the axis included; a label wholly above a marker's top is not beyond it.
bool densityMarkerBetween(const DensityScene& scene, DensityLabelId id, double a, double b, double bottom);
// The value labels start from 60 twips left to 30 right of their markers, so two of close markers
// may stand that much out of order where they were put.
constexpr double kDensityValueOffsetSpread = 90;
// Whether two labels under the axis, left edges leftA and leftB, keep the order of their markers.
bool densityInMarkerOrder(double markA, double leftA, double markB, double leftB);

// The colour of the curve points.
constexpr DensityRgb kDensityPointColour{0, 0, 255};

// TekenVerdeling: the picture for the data block as it stands, on a picture box of
// `width` x `height` twips, starting from the labels of the previous drawing.
// Effects on the block: AMu := FinneyGn(Df, GM, GSD) (also when it holds a mean of other data);
// LnGSD := ln GSD;
// Hulp2 := R and Hulp3 := the density maximum while drawing; Melding := the last text built
// (the title). The test and mean contexts draw their markers only while their result belongs to
// the data (TestStamp / MeanStamp current, a method of that window in Methode, the values finite,
// a tolerance limit not past the limit search's overflow mark 1E+300); otherwise, and for any
// other window, the descriptive picture is drawn. A marker whose concentration lies beyond the
// picture's edges gets no line and its labels are hidden, so every coordinate of the scene is
// finite and inside the picture. Labels keep their positions unless two would overlap or one
// would cross an axis or its own line; such a label moves the least distance that clears it while
// it stays beside its own marker (one that finds no such place stays where it was put, or the
// least move inside the picture, and may overlap there).
DensityScene TekenVerdeling(GlobalBAS& g, double width, double height, const DensityLabels& previous,
                            const DensityClock& now);

// The curve points for ln GSD = s over the ratios r = x / GM from exp(lnR0) to exp(lnR), at
// r0 x GSD^(k/100) for k = 0, 1, ...; empty unless s and both ends are finite, s > 0 and
// lnR > lnR0. More than kDensityMaxPoints points are spread evenly over the same span.
std::vector<DensityPoint> densityCurvePoints(double s, double lnR0, double lnR, double width, double height);

// The text of a number on the picture: its display pattern at the display precision
// `aantalCijfers` without leading blanks, cut to `places` characters, the formatted number
// trimmed. A cut that ends inside an exponent keeps the whole exponent so the number reads right.
std::string densityValueText(double v, int aantalCijfers, std::size_t places = 6);
// A percentage as "##.0#": ".5", "95.0".
std::string densityPercentText(double v);
