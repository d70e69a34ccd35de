// The probability plot as a scene: the strokes of the plot surface PicPlot and
// the state of the window's labels, limit lines and limit bars, all in twips of
// the picture (y growing downwards). The drawing procedures of the three plot
// types, the regression line with the Shapiro-Wilk text and the redraw that
// places the limits build it from the shared data block G and the window's own
// state; the window only paints it. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Colours as 0xRRGGBB.
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kGrey = 0xD2D2D2;
inline constexpr std::uint32_t kBlue = 0x0000FF;
inline constexpr std::uint32_t kRed = 0xFF0000;

// One straight line of the picture.
struct Stroke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::uint32_t colour = kBlack;
    bool operator==(const Stroke&) const = default;
};

// The size of a caption in a font, in twips; the window measures with its own fonts.
struct TextSize {
    double width = 0;
    double height = 0;
};
using MeasureText = std::function<TextSize(std::string_view font, std::string_view caption)>;

// One label over the picture. Labels size themselves to their caption, so a
// position computed from Width or Height before the caption is set uses the size
// of the previous caption.
struct PlotLabel {
    std::string name;
    std::string caption;  // lines separated by G.CR
    double left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    int alignment = 0;   // 0 left, 1 right-justified, 2 centred
    std::string font;    // "" the window's font
    bool autoSize = true;  // false: the label keeps its design size
    // The move that clears the label from what it would overprint, set by the
    // redraw's last step; left and top stay where the drawing put the label, and
    // the window shows it at (left + shiftX, top + shiftY).
    double shiftX = 0, shiftY = 0;
};

// The design size of LblMedian, which does not size itself.
inline constexpr double kMedianLabelWidth = 1400;
inline constexpr double kMedianLabelHeight = 480;

// The labels of the plot window, looked up by name.
class PlotLabels {
public:
    PlotLabels();
    PlotLabel& operator[](std::string_view name);
    const PlotLabel& operator[](std::string_view name) const;
    bool has(std::string_view name) const;
    const std::vector<PlotLabel>& all() const { return labels_; }
    std::vector<PlotLabel>& all() { return labels_; }

private:
    // The position of a name in labels_, or labels_.size() when there is none.
    size_t find(std::string_view name) const;

    std::vector<PlotLabel> labels_;
    // Position by name; rebuilt whenever it no longer matches labels_ (reordered
    // or renamed through all()).
    mutable std::unordered_map<std::string, size_t> index_;
};

// The names of the 54 decade labels (LblC_1micro .. LblC_900milli) and of the 16
// probability labels (LblYas_1_promille .. LblYas_999_promille).
const std::vector<std::string>& decadeLabelNames();
const std::vector<std::string>& probabilityLabelNames();
// The name of the decade label of a value v (0.001 .. 900): "LblC_" and 1000 v
// "micro" below 1, v "milli" from 1 on.
std::string decadeLabelName(double v);

// A line control on the picture (LnLowLimit, LnUpLimit).
struct LimitLine {
    bool visible = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A limit bar (range 0 .. 100).
struct LimitBar {
    bool visible = false;
    bool enabled = false;
    int value = 0;
    double left = 0, top = 0, width = 0, height = 0;
};

// The plot-drawing module's state, shared by the three plot drawings and the
// regression drawing; it keeps its last values between drawings.
struct PlotModuleState {
    double XasStart = 0, XasEinde = 0, YasTop = 0, YasBot = 0;
    double XasLinks = 0, YasLaag = 0, XasRechts = 0, YasHoog = 0;
    double CTransfBereik = 0;
    int PuntNr = 0, PartnerNr = 0;
    double ProcentC1 = 0;
    double Xbegin = 0, Xeind = 0, Xbereik = 0, DecadeBegin = 0, DecadeEind = 0, PlotKans = 0;
    double ScoreLijnBegin = 0;
};

// The window's own state that the drawing reads and writes.
struct PlotWindowState {
    bool LOQBalk = false;    // the LOQ is being set with its bar or the mouse
    bool URRBalk = false;    // the URR is
    std::string Transf;      // transformation code, "" until the first plot
    double NieuweGrens = 0;  // candidate limit; the redraw leaves the last line's relative position
    double TransfBereik = 0; // CTransf(M) - CTransf(1) of the last redraw
    bool developer = false;  // the account is the developer's: the regression writes its trace
};

// The date and time the top-right text shows.
struct PlotClock {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

// Everything the plot surface and its controls show, with the state that the
// drawing keeps between redraws.
struct PlotModel {
    explicit PlotModel(MeasureText measure);

    std::vector<Stroke> strokes;  // PicPlot since its last clearing
    struct Point {
        double x = 0, y = 0;
    };
    std::vector<Point> crossCentres;  // the data points among the strokes
    PlotLabels labels;
    LimitLine LnLowLimit, LnUpLimit;
    LimitBar VScLowLimit, VScUplimit, HScLowLimit, HScUplimit;
    bool tabStripVisible = false;
    bool extrPolEnabled = false;  // the Extrapolation and Compliance menu

    PlotModuleState mod;
    PlotWindowState st;
    PlotClock clock;
    MeasureText measure;

    // Sets a label's caption; the label takes the caption's size.
    void setCaption(std::string_view label, std::string caption);
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour = kBlack);
    void cross(double x, double y);
};

// The series the drawings and the limit handling read from G: M while C and
// CTransf hold M + 1 values (0 otherwise), and C(k), CTransf(k) for 0 <= k <= M.
namespace plotseries {
int seriesM();
double c(int k);
double ct(int k);
}  // namespace plotseries

// Shows or hides the value and decade labels for a plot type.
void AsLabelsStatus(PlotModel& p, const std::string& plotType);
// The default plot (normal order across, transformed values upwards).
void PlotNormaal(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf);
// The inverse plot (transformed values across, normal order upwards).
void PlotInvers(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf);
// The EN 689 Annex E log-probability paper.
void PlotAnnexE(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf);
// The least-squares line over the regression range, its texts, the Shapiro-Wilk
// text, GM, GSD and the estimators settled again, and the developer trace.
void PlotRegressie(PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf);

// The redraw of the window: the indices of the regression range counted again
// from the stored limits, the label status, the plot of G.PlotType, the
// regression, then the limit lines, their labels and the active bar. SW and SH
// are the picture's inner size in twips.
void PlotStatus(PlotModel& p, double SW, double SH);

// A rectangle of the picture, in twips.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};
// Where the text of a label stands as the window shows it (its shift included):
// the label's own box, or for a label of a fixed size the caption's size placed
// by its alignment.
Box shownTextBox(const PlotModel& p, const PlotLabel& l);

// What a label must keep clear of, in twips: the axes (beside them; past their
// ends it may touch them), the data points, the regression line and the limit
// lines, by the distance the drawing leaves between the axes and their texts;
// and the stretch beyond the line's upper end over which it points at the texts
// beside the plot.
inline constexpr double kStrokeClearance = 60;
inline constexpr double kLineReach = 360;
// Labels side by side keep a blank's width apart; one above another may touch.
inline constexpr double kLabelGapX = 60;

// The redraw's last step. Every shown label (the developer trace aside), in a
// fixed order, keeps the position the drawing gave it unless its text would
// overlap a label placed before it (or stand nearer than kLabelGapX beside it),
// or come nearer than kStrokeClearance to an
// axis, a data point, a limit line or the regression line with its reach. Then it
// is moved the least distance, across or up or down, that clears all of them
// without leaving the SW x SH picture further than it did. Returns the number of
// label-obstacle tests made: at most 2 x labels x (labels + obstacles).
long clearLabelCollisions(PlotModel& p, double SW, double SH);

// The Shapiro-Wilk text of W, its significance PW and the test's fault code.
std::string shapiroText(double W, double PW, int fault);

// The developer trace of the last regression (the caption of LblOntwikkel).
std::string developerTrace(const PlotModel& p, double ScaleX, double ScaleY, const std::string& Transf);
