// Fixture of the main-window tests: the main window loaded with its screen
// texts, shown and active, the name check reading its name box, message boxes
// and file dialogs scripted, the end of the program recorded.
#pragma once

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/BasisForm.h"
#include "app/Forms.h"
#include "app/ScreenTexts.h"
#include "app/WindowFrame.h"
#include "core/CoreUi.h"
#include "core/GlobalBAS.h"
#include "core/StringTable.h"
#include "support/gui_Fixture.h"
#include "platform/QtText.h"

// Readable failures for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
    *os << '}';
}

// A user's click on an option button (on its indicator, which always takes the click).
inline void clickOption(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

class MainWindowTest : public GuiTest {
protected:
    struct NameBox : CoreUi {
        std::string nameBoxText() override { return basisForm().nameBoxText(); }
    };

    MainWindowTest() {
        previousEnd_ = setEndProgramFunction([this] { ++endCalls; });
        resetProgramEnding();
        G.VersieTekst = "TARVOMET version 1.0.0  ";
        G.CR = "\r";
        previousUi_ = setCoreUi(&nameBox_);
        BasisForm& b = basisForm();
        b.loadScreenTexts();
        b.showInitialState();
        showForm(b);
        activate();
    }
    ~MainWindowTest() override {
        destroyAllForms();
        resetActiveForm();
        setCoreUi(previousUi_);
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    static BasisForm& form() { return basisForm(); }
    static QString res(int n) { return platform::res(n); }

    static void activate() {
        BasisForm& b = basisForm();
        b.activateWindow();
        (void)QTest::qWaitForWindowActive(&b);
    }

    // Types into a box as a user does: focus by a click, then the keys.
    static void typeInto(QLineEdit* box, const QString& text) {
        if (!box->hasFocus()) QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void typeAndTab(QLineEdit* box, const QString& text) {
        typeInto(box, text);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Tab);
    }
    static void typeAndEnter(QLineEdit* box, const QString& text) {
        typeInto(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Mode "D" chosen by the user and a name and size typed.
    void chooseDescriptive() { clickOption(form().DesOpt); }
    void typeDescriptive(const QString& name, const QString& m, const QString& gm, const QString& gsd) {
        chooseDescriptive();
        typeAndTab(form().NameTxB, name);
        typeAndTab(form().SampSizTxB, m);
        if (!gm.isNull()) typeAndTab(form().GMTxB, gm);
        if (!gsd.isNull()) typeAndTab(form().GSDTxB, gsd);
    }

    static QStringList tabKeys() {
        return tabKeysOf(*form().TabBasisForm);
    }
    static QStringList tabCaptions() {
        QStringList l;
        TabStrip* s = form().TabBasisForm;
        for (int i = 0; i < s->count(); ++i) l << s->caption(i);
        return l;
    }
    static bool menuShown(QMenu* m) { return m->menuAction()->isVisible(); }
    static bool menuEnabled(QMenu* m) { return m->menuAction()->isEnabled(); }

    // A file in the temporary folder with exactly these bytes.
    QString fixture(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) ADD_FAILURE() << "cannot write " << path.toStdString();
        f.write(bytes);
        f.close();
        return path;
    }

    QTemporaryDir dir;
    int endCalls = 0;

private:
    NameBox nameBox_;
    CoreUi* previousUi_ = nullptr;
    EndProgramFunction previousEnd_;
};
