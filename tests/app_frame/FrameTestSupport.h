// Fixture of the frame tests: scripted boxes, a recorded end of the program, and every window
// destroyed afterwards.
#pragma once

#include <QTabBar>
#include <QTest>

#include "app/Forms.h"
#include "app/Startup.h"
#include "app/WindowFrame.h"
#include "core/StringTable.h"
#include "support/gui_Fixture.h"
#include "platform/QtText.h"

class FrameTest : public GuiTest {
protected:
    FrameTest() {
        previousEnd_ = setEndProgramFunction([this] { ++endCalls; });
        resetProgramEnding();
        G.VersieTekst = versionText();
        G.CR = "\r";
        // Reference data already chosen: the comparison window opens without its start question.
        G.RefType = "S";
    }
    ~FrameTest() override {
        destroyAllForms();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    // A ready data set of known statistics with a valid limit value.
    static void readyDescriptive(bool limitValid = true) {
        G.InvoerModus = "D";
        G.Naam = "Welders";
        G.M = 10;
        G.Df = 9;
        G.GM = 2;
        G.GSD = 2.5;
        G.BasisOK = G.GMGSDOK = true;
        G.TvmVal = limitValid ? std::optional<double>(5.0) : std::nullopt;
        G.TestsBeschikbaar = limitValid;
        G.AlphaU = 95;
        G.DeltaD = 70;
    }

    // A ready raw series of n values.
    static void readyRaw(int n, bool limitValid = true) {
        readyDescriptive(limitValid);
        G.InvoerModus = "R";
        G.Naam = "/data/a.tvm";
        G.M = n;
        G.Df = n - 1;
        G.C.assign(static_cast<size_t>(n) + 1, 0.0);
        G.CTransf.assign(static_cast<size_t>(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            G.C[static_cast<size_t>(i)] = 1.0 + i;
            G.CTransf[static_cast<size_t>(i)] = std::log(1.0 + i);
        }
        G.C[0] = G.C[static_cast<size_t>((n + 1) / 2)];
        G.SortOrder = "Ascending";
        G.IndexOnder = 1;
        G.IndexBoven = n;
        G.NRegressie = n;
    }

    static QString res(int n) { return platform::res(n); }

    static QStringList captions(const TabStrip* s) {
        QStringList l;
        for (int i = 0; i < s->count(); ++i) l << s->caption(i);
        return l;
    }

    // A user's click on the tab with this key.
    static void clickTab(AnalysisWindow& w, std::string_view key) {
        TabStrip* s = w.tabStrip();
        const int i = s->indexOfKey(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
        ASSERT_GE(i, 0) << "no tab " << key;
        QTest::mouseClick(s->bar(), Qt::LeftButton, {}, s->bar()->tabRect(i).center());
    }

    int endCalls = 0;

private:
    EndProgramFunction previousEnd_;
};
