// The density window: layout on activation, the painted picture and its labels, the contexts as
// the opening windows leave the data block, Save Picture and Off.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/Forms.h"
#include "app/WindowFrame.h"
#include "core/GlobalBAS.h"
#include "core/ResultStamp.h"
#include "core/StringTable.h"
#include "data/DescriptForm.h"
#include "platform/Twips.h"
#include "tests/plot/DensityTestData.h"
#include "plot/VerdelingForm.h"
#include "support/gui_Fixture.h"

namespace {

using L = DensityLabelId;

class DensityWindow : public GuiTest {
protected:
    DensityWindow() {
        previousEnd_ = setEndProgramFunction([] {});
        resetProgramEnding();
        G.VersieTekst = "TARVOMET 1.0.0  ";
        loadDensityData(G, 1, 2);
        G.InvoerModus = "D";
        G.BasisOK = G.GMGSDOK = G.TestsBeschikbaar = true;
    }
    ~DensityWindow() override {
        destroyAllForms();
        resetActiveForm();
        setEndProgramFunction(previousEnd_);
        resetProgramEnding();
    }

    static VerdelingForm& shown() {
        VerdelingForm& v = verdelingForm();
        v.showPicture();
        return v;
    }
    static QString text(L id) { return verdelingForm().label(id)->text(); }
    static bool visible(L id) { return verdelingForm().label(id)->isVisible(); }

    // Saves grabs of the window for looking at, when TARVOMET_SCREENSHOT_DIR names a folder.
    static void screenshot(const char* name) {
        if (const char* dir = std::getenv("TARVOMET_SCREENSHOT_DIR"))
            verdelingForm().grab().save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
    }

    QTemporaryDir tmp;

private:
    EndProgramFunction previousEnd_;
};

bool isBackground(QRgb c, QRgb background) { return (c & 0xFFFFFF) == (background & 0xFFFFFF); }

TEST_F(DensityWindow, ActivationLaysOutThePictureBoxAndDrawsTheDescriptivePicture) {
    VerdelingForm& v = shown();
    EXPECT_EQ(v.windowTitle(), "TARVOMET 1.0.0  Lognormal frequency distribution");
    EXPECT_EQ(v.Menuclose->text(), "Off");
    EXPECT_EQ(v.menuSavePicture->text(), "Save Picture");
    const double w = twips::fromPixels(v.frameGeometry().width()), h = twips::fromPixels(v.frameGeometry().height());
    EXPECT_DOUBLE_EQ(v.PictBreedte, 0.9 * w);
    EXPECT_DOUBLE_EQ(v.PictHoogte, 0.8 * h);
    EXPECT_EQ(v.VerdelingPict->width(), twips::toPixels(0.9 * w));
    EXPECT_EQ(v.VerdelingPict->height(), twips::toPixels(0.8 * h));
    EXPECT_EQ(v.VerdelingPict->x(), twips::toPixels(0.05 * w));
    EXPECT_EQ(v.VerdelingPict->y(), twips::toPixels(0.1 * h));

    EXPECT_EQ(v.scene().kind, DensityPictureKind::Descriptive);
    EXPECT_EQ(v.scene().points.size(), 759u);
    EXPECT_EQ(text(L::LblKoptekst), "The lognormal probability density distribution\nof weld");
    EXPECT_EQ(text(L::XasLbl1), "3\nmg/m3");
    EXPECT_EQ(text(L::XasLbl2), "1.5*GM*GSD");
    EXPECT_EQ(text(L::GSDLbl), "GSD=2");
    EXPECT_EQ(v.label(L::GSDLbl)->toolTip().toStdString(), LoadResString(2009));
    EXPECT_EQ(v.label(L::LblKoptekst)->font().family(), "Arial");
    EXPECT_TRUE(visible(L::AMuLbl1));
    EXPECT_FALSE(visible(L::UTLLbl0));
    EXPECT_TRUE(text(L::LblRightTxt).startsWith("TARVOMET\ndate: "));
    // GMLbl(1) ends just left of the GM line; the header ends 120 twips before the right edge.
    QLabel* gm1 = v.label(L::GMLbl1);
    EXPECT_NEAR(gm1->geometry().right() + 1, twips::toPixels(0.9 * v.PictBreedte / 3 + 60 - kDensityLabelGap), 1);
    EXPECT_NEAR(v.label(L::LblRightTxt)->geometry().right() + 1, twips::toPixels(v.PictBreedte - 120), 1);

    // The GM line is red at a third of the axis, the curve points blue.
    const QImage& img = v.VerdelingPict->persistentImage();
    ASSERT_EQ(img.size(), v.VerdelingPict->size());
    const int xGM = static_cast<int>(std::lround((0.9 * v.PictBreedte / 3 + 60) / twips::fromPixels(1)));
    const int yMid = static_cast<int>(std::lround(0.5 * v.PictHoogte / twips::fromPixels(1)));
    EXPECT_EQ(QColor(img.pixel(xGM, yMid)), QColor(255, 0, 0));
    int blue = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) blue += QColor(img.pixel(x, y)) == QColor(0, 0, 255);
    EXPECT_GT(blue, 300);
    screenshot("density_descriptive");
}

TEST_F(DensityWindow, TestAndMeanContextsAsTheirWindowsLeaveTheBlock) {
    // The test window after Wilks/Proschan.
    G.VensterNaam = LoadResString(90);
    G.UTL = 4;
    G.PercEx = 3.25;
    G.Methode = "Wi";
    G.TestStamp = stampOf(G);
    VerdelingForm& v = shown();
    EXPECT_EQ(v.scene().kind, DensityPictureKind::Test);
    EXPECT_EQ(text(L::WindnrLbl), "26");
    EXPECT_EQ(text(L::UTLLbl1), "UTL95.0 %");
    EXPECT_EQ(v.label(L::UTLLbl1)->toolTip(), "The 95.0 % upper tolerance limit");
    EXPECT_EQ(text(L::TvmValLbl1), "A(C>H)=\n3.25 %");
    EXPECT_EQ(text(L::XasLbl2), "2 * Limit H");
    EXPECT_FALSE(visible(L::AMuLbl0));
    screenshot("density_test");

    // The mean window after Land's method; the picture is drawn at its next activation.
    G.VensterNaam = LoadResString(92);
    G.LnUCL = std::log(2.1);
    G.PercEx = 0.5;
    G.Methode = "Ex";
    G.MeanStamp = stampOf(G);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activate);
    EXPECT_EQ(v.scene().kind, DensityPictureKind::Mean);
    EXPECT_EQ(text(L::WindnrLbl), "24a");
    EXPECT_EQ(text(L::TvmValLbl1), "A(AM>H)=\n.5%");
    EXPECT_EQ(text(L::UCLLbl3), "UCL30.0%");
    EXPECT_EQ(v.label(L::UTLLbl1)->toolTip(), "");
    EXPECT_TRUE(v.label(L::LblKoptekst)->text().endsWith(QString::fromStdString(LoadResString(2431))));
    screenshot("density_mean");

    // Another data set with the same window: the old limit of the mean is not drawn.
    G.GSD = 2.4;
    QApplication::sendEvent(&v, &activate);
    EXPECT_EQ(v.scene().kind, DensityPictureKind::Descriptive);
    EXPECT_FALSE(visible(L::UCLLbl0));

    // Close all data while the picture stays open: axes and title only.
    G.Naam.clear();
    G.M = G.Df = G.GM = G.GSD = 0;
    QApplication::sendEvent(&v, &activate);
    EXPECT_EQ(v.scene().kind, DensityPictureKind::AxesOnly);
    EXPECT_FALSE(visible(L::GMLbl0));
    EXPECT_TRUE(visible(L::LblKoptekst));
    screenshot("density_closed");
}

// The scene clears its labels of each other with an estimate of their texts' size; the labels the
// window shows lie inside those estimates, so what the scene keeps apart stays apart on screen.
// Data sets of the three contexts, the crowded mean picture of M 6, GM 1, GSD 2, limit 4 (Jahr,
// D 95) among them.
TEST_F(DensityWindow, ShownLabelsLieInsideTheScenesEstimates) {
    struct Case {
        const char* name;
        void (*setUp)();
    };
    const Case cases[] = {
        {"descriptive", [] {}},
        {"descriptive GSD 1.05", [] { G.GSD = 1.05; }},
        {"descriptive GSD 900 in micrograms", [] { G.GSD = 900; G.Dimensie = "\xC2\xB5g/m3"; }},
        {"test Leidel, limit near UTL", [] { setTestResult(G, 5, 4.4, "Le", 12.5); }},
        {"test EN 689, large numbers", [] {
             G.GM = 2500;
             G.GSD = 3.3;
             G.AantalCijfers = 4;
             setTestResult(G, 9500, 123456.7, "Tu", 99.99);
         }},
        {"mean Jahr, M 6", [] { loadCrowdedMeanData(G); }},
        {"mean Land", [] { setMeanResult(G, 5, 2.1, "Ex", 0.5); }},
    };
    const double pixel = twips::fromPixels(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadDensityData(G, 1, 2);
        G.AantalCijfers = 0;
        c.setUp();
        VerdelingForm& v = shown();
        int checked = 0;
        for (size_t i = 0; i < kDensityLabelCount; ++i) {
            const DensityLabel& d = v.scene().labels.items[i];
            QLabel* l = v.label(static_cast<DensityLabelId>(i));
            ASSERT_EQ(l->isVisible(), d.visible) << d.name;
            const std::vector<DensityBox> boxes = densityTextBoxes(d);
            if (!d.visible || boxes.empty()) continue;
            DensityBox est = boxes.front();
            for (const DensityBox& b : boxes) {
                est.left = std::min(est.left, b.left);
                est.right = std::max(est.right, b.right);
            }
            // Empty lines have no box but take their height.
            est.top = d.top;
            const auto lines = 1 + std::count(d.text.begin(), d.text.end(), '\r');
            est.bottom = d.top + kDensityLineHeight * static_cast<double>(lines);
            const QRect r = l->geometry();  // pixels of the picture box
            EXPECT_GE(r.left() * pixel, est.left - pixel) << d.name;
            EXPECT_LE((r.right() + 1) * pixel, est.right + pixel) << d.name << " " << l->text().toStdString();
            EXPECT_GE(r.top() * pixel, est.top - pixel) << d.name;
            EXPECT_LE((r.bottom() + 1) * pixel, est.bottom + pixel) << d.name;
            ++checked;
        }
        EXPECT_GE(checked, 10);
        screenshot((std::string("density_fit_") + std::to_string(&c - cases)).c_str());
        v.hide();
    }
}

TEST_F(DensityWindow, SavedBitmapHoldsTheStrokesOnly) {
    VerdelingForm& v = shown();
    const QString path = tmp.filePath("picture.bmp");
    dialogs.answerFile(path);
    v.menuSavePicture_Click();
    EXPECT_EQ(messages.count(), 0u);
    ASSERT_EQ(dialogs.count(), 1u);
    const auto& req = dialogs.last().file;
    EXPECT_EQ(req.filter, "Tarvomet Files (*.bmp)|*.bmp");
    EXPECT_EQ(req.defaultExtension, "bmp");
    EXPECT_FALSE(req.confirmOverwrite);
    EXPECT_EQ(req.fileName, "");
    EXPECT_EQ(G.MeldingTitel, "Loading  the *.TVM file weld");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "BM");
    const QImage saved(path);
    ASSERT_EQ(saved.size(), v.VerdelingPict->size());

    // Where the header label lies there are no strokes: the saved image is bare there, while the
    // window shows the label's text.
    const QRgb background = v.VerdelingPict->palette().color(QPalette::Window).rgb();
    const QRect header = v.label(L::LblRightTxt)->geometry();
    const QImage onScreen = v.VerdelingPict->grab().toImage().scaled(v.VerdelingPict->size());
    int savedInk = 0, screenInk = 0;
    for (int y = header.top(); y <= header.bottom(); ++y)
        for (int x = header.left(); x <= header.right(); ++x) {
            savedInk += !isBackground(saved.pixel(x, y), background);
            screenInk += !isBackground(onScreen.pixel(x, y), background);
        }
    EXPECT_EQ(savedInk, 0);
    EXPECT_GT(screenInk, 0);
    // The strokes are there: the red GM line.
    const int xGM = static_cast<int>(std::lround((0.9 * v.PictBreedte / 3 + 60) / twips::fromPixels(1)));
    EXPECT_EQ(QColor(saved.pixel(xGM, saved.height() / 2)), QColor(255, 0, 0));

    // The dialog opens with the last name; an existing file is replaced without a question.
    G.GSD = 3;  // a different picture
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activate);
    dialogs.answerFile(path);
    v.menuSavePicture_Click();
    EXPECT_EQ(dialogs.last().file.fileName, path);
    EXPECT_EQ(messages.count(), 0u);
    EXPECT_EQ(QImage(path), v.VerdelingPict->persistentImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(DensityWindow, CancelOrAnEmptyNameWritesNothing) {
    VerdelingForm& v = shown();
    dialogs.cancelFile();
    messages.answer(MsgAnswer::Ok);
    dialogs.answerFile("   ");
    messages.answer(MsgAnswer::Ok);
    v.menuSavePicture_Click();
    v.menuSavePicture_Click();
    ASSERT_EQ(messages.count(), 2u);
    for (const MsgRequest& m : messages.shown()) {
        EXPECT_EQ(m.text, "No file loaded!");
        EXPECT_EQ(m.title, "Open a *. TVM file from disk");
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.icon, MsgIcon::None);
    }
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DensityWindow, AFailedWriteIsReportedWithTheFileName) {
    VerdelingForm& v = shown();
    // A folder that cannot hold the file because its parent is a plain file (fails for every
    // user), and a read-only folder (not read-only for an administrator: then left out).
    QFile blocker(tmp.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList paths{tmp.filePath("plain/picture.bmp")};
    ASSERT_TRUE(QDir(tmp.path()).mkdir("readonly"));
    QFile::setPermissions(tmp.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(tmp.filePath("readonly/probe"));
    if (!probe.open(QIODevice::WriteOnly)) paths << tmp.filePath("readonly/picture.bmp");
    probe.close();
    QFile::remove(probe.fileName());
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        messages.clear();
        dialogs.answerFile(path);
        messages.answer(MsgAnswer::Ok);
        v.menuSavePicture_Click();
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.shown()[0].text, "The picture could not be saved as " + path.toStdString() + ".");
        EXPECT_EQ(messages.shown()[0].title, "Save Picture");
        EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(QFile::exists(path));
    }
    QFile::setPermissions(tmp.filePath("readonly"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(DensityWindow, OffResetsTheOpenersAndTheCloseBoxLeavesThem) {
    DescriptForm& d = descriptForm();
    showForm(d);
    d.MenuVerd_Click();
    VerdelingForm& v = verdelingForm();
    ASSERT_TRUE(v.isVisible());
    EXPECT_EQ(d.MenuVerd->text(), "Close Image");
    v.close();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(d.MenuVerd->text(), "Close Image");
    EXPECT_EQ(messages.count(), 0u);
    // The next toggle finds it hidden and shows it again.
    d.MenuVerd_Click();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(d.MenuVerd->text(), "Close Image");
    v.Menuclose->trigger();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(d.MenuVerd->text(), "Lognormal frequency distribution");
}

}  // namespace
