#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <iostream>

#include "FrameTestSupport.h"
#include "app/BasisForm.h"
#include "app/frmSplash.h"
#include "core/CoreUi.h"
#include "platform/Account.h"
#include "platform/Twips.h"
#include "mean/LandHulpForm.h"
#include "mean/UCLForm.h"
#include "plot/VerdelingForm.h"

namespace {
std::string version() {
    return std::to_string(TARVOMET_VERSION_MAJOR) + "." + std::to_string(TARVOMET_VERSION_MINOR) + "." +
           std::to_string(TARVOMET_VERSION_REVISION);
}

bool splashAlive() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmSplash") return true;
    return false;
}

class StartupTest : public FrameTest {
protected:
    StartupTest() { G = GlobalBAS{}; }
    ~StartupTest() override { setCoreUi(nullptr); }

    // What every start-up leaves, with or without coefficient files.
    // `notices`: the messages the start-up shows (only the one on missing coefficient files).
    void expectStartedEmpty(size_t notices = 0) {
        EXPECT_EQ(messages.count(), notices) << "the start-up shows no other message";
        BasisForm& b = basisForm();
        EXPECT_TRUE(b.isVisible());
        EXPECT_EQ(activeForm(), &b);
        EXPECT_EQ(G.VensterNaam, "Start");
        EXPECT_TRUE(b.TabBasisForm->isHidden());
        EXPECT_EQ(b.WindnrLbl->text(), "2");
        EXPECT_TRUE(b.OriModiCmd->isHidden());
        EXPECT_TRUE(b.CmdContinu->isHidden());
        EXPECT_TRUE(b.IdentFrame->isHidden());
        EXPECT_TRUE(b.DescriptFrame->isHidden());
        EXPECT_FALSE(b.BoodschFrame->isHidden());
        // The welcome text on three lines (however the line break is held on screen).
        QString welcome = b.BoodschLbl->text();
        // (and whether the label shows the access-key marks "&" or not).
        welcome.replace("\r\n", "\n").replace('\r', '\n').replace(QChar::LineSeparator, '\n').remove('&');
        EXPECT_EQ(welcome.toStdString(),
                  " What kind of exposure data do you want to analyze?\n"
                  "  - A series measurement outcome: click menu option File\n"
                  "  - Known values of GM and GSD: click option button 'Descriptive statistics'");
        // The control-text loop gave the main window its screen texts.
        EXPECT_EQ(b.MenuFile->title(), "&File");
        // The e-mail entry is a line with the maker's address (a build setting).
        EXPECT_EQ(b.MenuEmail->text(), QStringLiteral("E-mail the maker <") + TARVOMET_MAIL_ADDRESS + ">");
        EXPECT_EQ(b.RawOpt->text().isEmpty(), false);
        EXPECT_EQ(G.CR, "\r");
        EXPECT_EQ(G.VersieTekst, "TARVOMET version " + version() + "  ");
        EXPECT_EQ(b.windowTitle().toStdString(),
                  "TARVOMET version " + version() + "   for Windows up to and including W11");
        EXPECT_EQ(G.Dimensie, "");
        EXPECT_FALSE(G.Modified);
        EXPECT_EQ(G.GebruikersNaam, platform::accountName());
        EXPECT_FALSE(splashAlive());
        // The long-lived windows exist, hidden; the test and comparison windows wait for first use.
        for (FrameKind k : {FrameKind::DataCtrl, FrameKind::Grenzen, FrameKind::Descript, FrameKind::Plot,
                            FrameKind::UCL}) {
            EXPECT_TRUE(formLoaded(k));
            EXPECT_FALSE(formFor(k).isVisible());
        }
        EXPECT_FALSE(verdelingForm().isVisible());
        EXPECT_FALSE(percExFormLoaded());
        EXPECT_FALSE(twoSampCompFormLoaded());
        // Captions of the windows loaded hidden start with the program title.
        EXPECT_EQ(formFor(FrameKind::DataCtrl).windowTitle(), QString::fromStdString(G.VersieTekst) + "Raw data");
    }
};

TEST_F(StartupTest, WithCoefficientFilesReachesTheInitialStateAndReadsTheTables) {
    ASSERT_TRUE(QFile::exists("TARVOMET.COF")) << "tests run beside the coefficient files";
    QElapsedTimer t;
    t.start();
    runStartup();
    const qint64 ms = t.elapsed();
    std::cout << "[ startup ] main window shown after " << ms << " ms\n";
    RecordProperty("startup_ms", static_cast<int>(ms));
    expectStartedEmpty();
    // Published constants at fixed positions of the two files.
    EXPECT_DOUBLE_EQ(G.CofTab1[0], 1.02938);
    EXPECT_DOUBLE_EQ(G.NormInvCoef[1], -8.2095);
    EXPECT_DOUBLE_EQ(G.TH, 0.375);
    EXPECT_LT(ms, 5000);
}

// Started from a folder without the coefficient files (as `build/bin/tarvomet` from the project
// root): they are read from the program's folder, without a message.
TEST_F(StartupTest, StartedFromAnotherFolderReadsTheFilesBesideTheProgram) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::exists(QCoreApplication::applicationDirPath() + "/TARVOMET.COF"))
        << "test programs lie beside the coefficient files";
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    runStartup();
    QDir::setCurrent(previous);
    expectStartedEmpty();
    EXPECT_DOUBLE_EQ(G.CofTab1[0], 1.02938);
    EXPECT_DOUBLE_EQ(G.NormInvCoef[1], -8.2095);
    EXPECT_DOUBLE_EQ(G.TH, 0.375);
}

// Neither folder holds the files: the start-up completes with empty tables and says so once,
// naming the files and the folders searched.
TEST_F(StartupTest, WithoutCoefficientFilesSaysWhichAreMissingInOneMessage) {
    QTemporaryDir work, program;
    ASSERT_TRUE(work.isValid() && program.isValid());
    messages.answer(MsgAnswer::Ok);
    runStartup({work.path().toStdString(), program.path().toStdString()});
    expectStartedEmpty(1);
    EXPECT_EQ(G.CofTab1[0], 0.0);
    EXPECT_EQ(G.NormInvCoef[1], 0.0);
    EXPECT_EQ(G.TH, 0.0);
    ASSERT_EQ(messages.count(), 1u);
    const MsgRequest& r = messages.shown()[0];
    EXPECT_EQ(r.title, "Coefficient files missing");
    EXPECT_EQ(r.icon, MsgIcon::Exclamation);
    EXPECT_EQ(r.buttons, MsgButtons::Ok);
    for (const QString& part : {QStringLiteral("TARVOMET.COF"), QStringLiteral("asr94COF.txt"), work.path(),
                                program.path()})
        EXPECT_TRUE(QString::fromStdString(r.text).contains(part)) << part.toStdString();
}

TEST_F(StartupTest, OneFileMissingIsTheOnlyOneNamed) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    ASSERT_TRUE(QFile::copy("TARVOMET.COF", work.filePath("TARVOMET.COF")));
    messages.answer(MsgAnswer::Ok);
    runStartup({work.path().toStdString()});
    expectStartedEmpty(1);
    EXPECT_DOUBLE_EQ(G.CofTab1[0], 1.02938);
    EXPECT_EQ(G.TH, 0.0);
    ASSERT_EQ(messages.count(), 1u);
    const QString text = QString::fromStdString(messages.shown()[0].text);
    EXPECT_TRUE(text.contains("asr94COF.txt"));
    EXPECT_FALSE(text.contains("TARVOMET.COF"));
}

TEST_F(StartupTest, MainWindowGeometryIsCentredTwips) {
    runStartup();
    BasisForm& b = basisForm();
    EXPECT_EQ(b.width(), twips::toPixels(12000));
    EXPECT_EQ(b.height(), twips::toPixels(9200));
    EXPECT_EQ(b.TabBasisForm->geometry(),
              QRect(twips::toPixels(60), twips::toPixels(60), twips::toPixels(11820), twips::toPixels(8480)));
}

TEST_F(StartupTest, GuiCoreUiReadsTheNameBoxAndWritesTheUclBox) {
    runStartup();
    basisForm().NameTxB->setText("Grinding");
    EXPECT_EQ(coreUi().nameBoxText(), "Grinding");
    coreUi().setUclText("3.25");
    EXPECT_EQ(uclForm().UCLTxB->text(), "3.25");
    // Land's progress window is shown owned by the mean window, and hidden again.
    coreUi().landProgressShow(true);
    ASSERT_TRUE(landHulpFormLoaded());
    EXPECT_TRUE(landHulpForm().isVisible());
    EXPECT_EQ(landHulpForm().parentWidget(), &uclForm());
    coreUi().landProgressFactor("1.234");
    EXPECT_EQ(landHulpForm().ConFactTxb->text(), "1.234");
    coreUi().landProgressShow(false);
    EXPECT_FALSE(landHulpForm().isVisible());
}

TEST(SplashTest, LabelsAndSize) {
    frmSplash s;
    EXPECT_EQ(s.lblProductName->text(), "Tarvomet");
    EXPECT_EQ(s.lblVersion->text().toStdString(), "TARVOMET version " + version());
    EXPECT_FALSE(s.lblVersion->text().endsWith(' '));
    EXPECT_EQ(s.lblPlatform->text(), "for Windows up to and including W11");
    EXPECT_EQ(s.width(), twips::toPixels(7500));
    EXPECT_EQ(s.height(), twips::toPixels(7275));
}
}  // namespace
