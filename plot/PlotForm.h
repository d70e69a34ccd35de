// The probability-plot window: the plot surface painting the scene of
// plot/PlotScene, its labels, limit lines and limit bars, the transformation,
// limit and plot-type menus, and the frame's tabs, File and Help menus.
#pragma once

#include <QWidget>
#include <map>
#include <string>

#include "app/WindowFrame.h"
#include "plot/PlotLimits.h"
#include "plot/PlotScene.h"

class QAction;
class QImage;
class QLabel;
class QMenu;
class QPainter;
class QScrollBar;

// Paints the strokes and the two limit lines of a plot model, in twips scaled by
// `pixelsPerTwip`.
void paintPlot(QPainter& painter, const PlotModel& model, double pixelsPerTwip);

// The plot surface PicPlot: a white picture box that paints the model.
class PlotPicture : public QWidget {
    Q_OBJECT
public:
    PlotPicture(const PlotModel& model, QWidget* parent);
    // Inner width and height in twips.
    double scaleWidth() const;
    double scaleHeight() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const PlotModel& model_;
};

class PlotForm : public AnalysisWindow {
    Q_OBJECT
public:
    PlotForm();

    TabStrip* TabPlotform;
    PlotPicture* PicPlot = nullptr;
    QScrollBar* VScLowLimit = nullptr;
    QScrollBar* VScUplimit = nullptr;
    QScrollBar* HScLowLimit = nullptr;
    QScrollBar* HScUplimit = nullptr;

    QMenu* MenuTrans = nullptr;
    std::map<std::string, QAction*> transformationItems;  // by menu item name
    QMenu* MenuDetec = nullptr;
    QAction* MenuLowLim = nullptr;
    QAction* MenuUpLim = nullptr;
    QAction* MenuRemDetec = nullptr;
    QAction* MenuRedraw = nullptr;
    QMenu* MenuRegres = nullptr;
    QMenu* MemuOtherPlots = nullptr;
    QAction* memuTARVOplot = nullptr;
    QAction* MenuInvPlot = nullptr;
    QAction* MenuAnnexEPlot = nullptr;
    QAction* MenuDevelop = nullptr;

    // The scene and the window's own state (LOQBalk, URRBalk, Transf, ...).
    PlotModel model;
    // The current transformation code.
    std::string& Transf;

    // The label of a name (LblKoptekst, LblC_1micro, ...).
    QLabel* label(const std::string& name) const;

    void Form_Activate() override;
    // The public redraw.
    void PlotStatus();
    // The limit-setting state cleared: bars and lines hidden.
    void ResetAll();

    // Menu and control handlers.
    void applyTransformationItem(const std::string& code);  // the seven Transformation items
    void MenuLog_Click() { applyTransformationItem("Log(x)"); }
    void MenuLowLim_Click();
    void MenuUpLim_Click();
    void MenuRemDetec_Click();
    void MenuRedraw_Click();
    void memuTARVOplot_Click() { choosePlotType("TARVOMET"); }
    void MenuInvPlot_Click() { choosePlotType("InvPlot"); }
    void MenuAnnexEPlot_Click() { choosePlotType("EN689AnnexE"); }
    void MenuDevelop_Click();
    // A user's move of a limit bar to position v.
    void barMoved(LimitBarId id, int v);
    // A mouse press on the window's own surface at Y twips (window coordinates).
    void Form_MouseDown(double Y);

    // The plot surface as an image of its own size (what printing shows of it).
    QImage pictureImage() const;
    // How many redraws ran (a nested one does not run).
    int redrawCount() const { return redraws_; }

protected:
    void beforePrint() override;
    void tabClickFirst() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void layoutPlot(bool loading);
    void choosePlotType(const char* type);
    void showControls();
    void checkCandidate(bool lower, double candidate);
    void buildPlotTabs();

    std::map<std::string, QLabel*> labels_;
    bool inRedraw_ = false;
    int redraws_ = 0;
};
