// Every help context that a control or menu entry carries opens a page of its own, and the
// Statistics entries carry the same numbers in every window but the raw-data window's own three.
#include <QAction>
#include <QMenu>
#include <set>

#include "PeripheryTestSupport.h"
#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "platform/Help.h"

namespace {

using HelpContexts = PeripheryTest;

constexpr FrameKind kWindows[] = {FrameKind::Basis, FrameKind::DataCtrl, FrameKind::Descript,
                                  FrameKind::Grenzen, FrameKind::PercEx, FrameKind::Plot,
                                  FrameKind::UCL, FrameKind::TwoSampComp};

int actionContext(const QAction* a) { return a ? a->property("tarvometHelpContext").toInt() : 0; }

}  // namespace

TEST_F(HelpContexts, EveryContextOfAControlOrEntryOpensAPageOfItsOwn) {
    createLongLivedForms();
    for (FrameKind k : kWindows) formFor(k);
    std::set<int> contexts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (const int c = platform::helpContext(top)) contexts.insert(c);
        for (const QWidget* w : top->findChildren<QWidget*>())
            if (const int c = platform::helpContext(w)) contexts.insert(c);
        for (const QAction* a : top->findChildren<QAction*>())
            if (const int c = actionContext(a)) contexts.insert(c);
    }
    ASSERT_GT(contexts.size(), 40u) << "the windows carry their numbers";
    // Set while the program runs, not at load: the descriptive frame's two numbers, the
    // comparison window's reference-dependent ones, the file dialogs' and question boxes' Help.
    for (int c : {101050, 101210, 100720, 100750, 100740, 100790, 100800, 100810, 100170, 100260, 100700})
        contexts.insert(c);
    for (int c : contexts) {
        const QString page = helpTopicForContext(c);
        if (c == 122000) {  // Help > Contents: the contents page is its own
            EXPECT_EQ(page, helpContentsTopic());
            continue;
        }
        EXPECT_NE(page, helpContentsTopic()) << c << " leads to no page";
    }
}

TEST_F(HelpContexts, StatisticsEntriesCarryOneSetOfNumbers) {
    for (FrameKind k : kWindows) {
        AnalysisWindow& w = formFor(k);
        SCOPED_TRACE(w.objectName().toStdString());
        const bool raw = k == FrameKind::DataCtrl;
        EXPECT_EQ(actionContext(w.MenuTools->menuAction()), 100030);
        EXPECT_EQ(actionContext(w.MenuPlot), 100290);
        EXPECT_EQ(actionContext(w.MenuExtrpol->menuAction()), 100600);
        EXPECT_EQ(actionContext(w.MenuAM->menuAction()), raw ? 52000 : 100660);
        EXPECT_EQ(actionContext(w.MenuLand), raw ? 1006700 : 100670);
        EXPECT_EQ(actionContext(w.MenuJahr), 100690);
        EXPECT_EQ(actionContext(w.MenuDist->menuAction()), raw ? 51100 : 100610);
        EXPECT_EQ(actionContext(w.MenuLeid), 100630);
        EXPECT_EQ(actionContext(w.MenuWilks), 100640);
        EXPECT_EQ(actionContext(w.MenuTugg), 100650);
    }
}

// F1 on the raw-data window's highlighted Arithmetic mean entry opens the mean page.
TEST_F(HelpContexts, RawDataWindowsOwnNumbersOpenTheirPages) {
    EXPECT_EQ(helpTopicForContext(52000), "mean.html");
    EXPECT_EQ(helpTopicForContext(1006700), "mean.html");
    EXPECT_EQ(helpTopicForContext(51100), "tests.html");
}
