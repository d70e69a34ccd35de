// The navigation strip at the windows' design size: every tab of every set inside the strip,
// its caption whole, and no scroll arrows.
#include <QFontMetrics>
#include <optional>
#include <QToolButton>

#include "FrameTestSupport.h"

namespace {
using TabStripGeometry = FrameTest;

struct SetCase {
    const char* what;
    TabSet set;
    double M;
    bool gmgsdOk;
};

const SetCase kSets[] = {
    {"R-full, 8 tabs", TabSet::RFull, 10, true},
    {"R-full without the plot", TabSet::RFull, 2, true},
    {"R-reduced", TabSet::RReduced, 10, true},
    {"R-new", TabSet::RNew, 5, true},
    {"R-new in the raw-data window", TabSet::RNewData, 5, true},
    {"D-full", TabSet::DFull, 10, true},
    {"D-reduced", TabSet::DReduced, 10, true},
};

void expectAllTabsShown(const TabStrip* strip, const std::string& where) {
    const NavTabBar* bar = strip->bar();
    const QRect inside(QPoint(0, 0), strip->size());
    EXPECT_TRUE(inside.contains(bar->geometry())) << where;
    const QFontMetrics fm(bar->font());
    for (int i = 0; i < strip->count(); ++i) {
        const QRect r = bar->tabRect(i);
        EXPECT_TRUE(QRect(QPoint(0, 0), bar->size()).contains(r))
            << where << ": tab " << strip->caption(i).toStdString() << " at " << r.x() << "+" << r.width()
            << " in a bar " << bar->width() << " wide";
        // The caption is drawn whole, between the tab's edges.
        EXPECT_EQ(bar->shownCaption(i), strip->caption(i)) << where;
        EXPECT_GE(r.width(), fm.horizontalAdvance(strip->caption(i)) + 8)
            << where << ": " << strip->caption(i).toStdString();
    }
    for (const QToolButton* arrow : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(arrow->isVisible()) << where << ": a scroll arrow is shown";
    // A step label placed over the tab row stays clear of the tabs.
    if (const QWidget* step = strip->parentWidget()->findChild<QWidget*>("WindnrFrm", Qt::FindDirectChildrenOnly)) {
        for (int i = 0; i < strip->count(); ++i) {
            const QRect tab = bar->tabRect(i).translated(bar->mapTo(strip->parentWidget(), QPoint(0, 0)));
            EXPECT_FALSE(tab.intersects(step->geometry())) << where << ": the step label covers tab " << i;
        }
    }
}

// Every main and analysis window, with every set, at its design size.
TEST_F(TabStripGeometry, EveryTabOfEverySetIsInsideTheStripOfEveryWindow) {
    for (FrameKind k : {FrameKind::Basis, FrameKind::DataCtrl, FrameKind::Descript, FrameKind::Grenzen,
                        FrameKind::PercEx, FrameKind::Plot, FrameKind::UCL, FrameKind::TwoSampComp}) {
        AnalysisWindow& w = formFor(k);
        w.show();
        QApplication::processEvents();
        for (const SetCase& c : kSets) {
            w.tabStrip()->setTabs(tabsOf(c.set, c.M, c.gmgsdOk, false));
            QApplication::processEvents();
            expectAllTabsShown(w.tabStrip(), w.objectName().toStdString() + ", " + c.what);
        }
        w.hide();
    }
}

// Every window's strip shows its tabs in one font, whatever set it holds: the font at which the
// widest set fits the narrowest tab row.
TEST_F(TabStripGeometry, EveryWindowsStripHasOneFont) {
    const FrameKind kinds[] = {FrameKind::Basis, FrameKind::DataCtrl, FrameKind::Descript, FrameKind::Grenzen,
                               FrameKind::PercEx, FrameKind::Plot, FrameKind::UCL, FrameKind::TwoSampComp};
    for (FrameKind k : kinds) formFor(k);
    std::optional<QFont> first;
    std::string firstName;
    for (FrameKind k : kinds) {
        AnalysisWindow& w = formFor(k);
        w.show();
        QApplication::processEvents();
        for (const SetCase& c : kSets) {
            w.tabStrip()->setTabs(tabsOf(c.set, c.M, c.gmgsdOk, false));
            const QFont f = w.tabStrip()->bar()->font();
            const std::string where = w.objectName().toStdString() + ", " + c.what;
            if (!first) {
                first = f;
                firstName = where;
            }
            EXPECT_EQ(f.pointSizeF(), first->pointSizeF()) << where << " against " << firstName;
            EXPECT_EQ(f.family(), first->family()) << where;
            expectAllTabsShown(w.tabStrip(), where);
        }
        w.hide();
    }
    ASSERT_TRUE(first.has_value());
    EXPECT_GE(first->pointSizeF(), 7.0);
}

// The eight tabs of a raw data set in the narrowest strip (the comparison window's): all inside,
// the last one ending at most at the strip's right edge.
TEST_F(TabStripGeometry, EightTabsFitTheNarrowestStrip) {
    AnalysisWindow& w = formFor(FrameKind::TwoSampComp);
    w.show();
    TabStrip* strip = w.tabStrip();
    strip->setTabs(tabsOf(TabSet::RFull, 10, true, false));
    ASSERT_EQ(strip->count(), 8);
    QApplication::processEvents();
    expectAllTabsShown(strip, "comparison window");
    const QRect last = strip->bar()->tabRect(7);
    EXPECT_LE(last.x() + last.width(), strip->width());
    EXPECT_EQ(strip->caption(7), "Compare");
    EXPECT_EQ(strip->caption(6), "Mean UCL");
    // A set with room keeps the style's own tab widths and the window's font.
    strip->setTabs(tabsOf(TabSet::DReduced, 10, true, false));
    EXPECT_EQ(strip->bar()->squeeze(), 0);
    EXPECT_EQ(strip->bar()->font().pointSizeF(), strip->font().pointSizeF());
}

// A strip far too narrow still shows every tab (captions shortened), never scroll arrows.
TEST_F(TabStripGeometry, ATooNarrowStripShortensCaptionsButShowsEveryTab) {
    QWidget parent;
    TabStrip strip(&parent);
    strip.setGeometry(0, 0, 520, 200);
    strip.setTabs(tabsOf(TabSet::RFull, 10, true, false));
    parent.show();
    QApplication::processEvents();
    for (int i = 0; i < strip.count(); ++i)
        EXPECT_TRUE(QRect(QPoint(0, 0), strip.bar()->size()).contains(strip.bar()->tabRect(i))) << i;
    for (const QToolButton* arrow : strip.bar()->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible());
    EXPECT_GE(strip.bar()->font().pointSizeF(), 7);
    EXPECT_NE(strip.bar()->shownCaption(5), strip.caption(5)) << "the longest caption is shortened";
}
}  // namespace
