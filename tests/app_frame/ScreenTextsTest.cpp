/*
 * Checks how SchermTekstenLaden fills a widget tree with screen texts from the numbered string
 * table. Each test builds a small window whose Tags, tooltips or menu captions hold string
 * numbers, runs the loader once over the root, then compares what the widgets show with the
 * table's texts. The cases cover captions, text and combo boxes, menus, tab strips, a dialog title
 * and separators, and also what stays as designed when a number is absent or has no string. The
 * expected texts are literal, so a change to one of these strings in the table has to be repeated
 * here.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/ScreenTexts.h"
#include "app/WindowFrame.h"
#include "core/StringTable.h"
#include "support/gui_Fixture.h"

namespace {
using ScreenTextsTest = GuiTest;

template <class W>
W* make(QWidget* parent, const QString& tag, const QString& tip, const QString& designed = {}) {
    // The parent owns the new widget, so the tests never delete it; it goes when the window on the
    // test's stack is destroyed.
    auto* w = new W(parent);
    // A null tag leaves the property unset, while "" sets it to an empty text; the two are
    // different inputs for the loader.
    if (!tag.isNull()) w->setProperty("Tag", tag);
    w->setToolTip(tip);
    // Widget kinds without setText skip this step at compile time, so the template still builds
    // for them.
    if constexpr (requires { w->setText(designed); }) w->setText(designed);
    return w;
}

TEST(NumericValue, StartOfTheText) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 0}, {"abc", 0}, {"81", 81}, {" 81", 81}, {"12abc", 12}, {"0", 0}, {"-3", -3}, {"+7", 7},
                 {"2850", 2850}, {"3 4", 3}};
    // Leading blanks and a sign are accepted and reading stops at the first other character:
    // "12abc" gives 12 and "3 4" gives 3. Text without a leading number gives 0, the same as "0"
    // itself.
    for (const auto& c : cases) EXPECT_EQ(numericValue(c.text), c.value) << c.text;
}

TEST_F(ScreenTextsTest, CaptionKindsTakeTagAndTooltipNumbers) {
    QWidget w;
    // Tag 80 picks the caption "Start" and tooltip 81 its longer description, so both replace what
    // was designed.
    auto* numbered = make<QLabel>(&w, "80", "81", "designed");
    auto* emptyTag = make<QLabel>(&w, "", "", "designed");
    auto* letterTip = make<QLabel>(&w, "abc", "abc", "designed");
    auto* button = make<QPushButton>(&w, "82", "83");
    auto* option = make<QRadioButton>(&w, "84", "85");
    auto* check = make<QCheckBox>(&w, "86", "87");
    auto* frame = new QGroupBox("designed", &w);
    frame->setProperty("Tag", "100");
    frame->setToolTip("101");
    auto* inFrame = make<QLabel>(frame, "92", "93", "designed");  // controls inside a frame are visited too
    SchermTekstenLaden(&w);

    EXPECT_EQ(numbered->text(), "Start");
    EXPECT_EQ(numbered->toolTip(), "Identification of the exposure data");
    EXPECT_EQ(emptyTag->text(), "designed") << "an empty Tag keeps the designed caption";
    EXPECT_EQ(emptyTag->toolTip(), "") << "and the tooltip becomes empty";
    EXPECT_EQ(letterTip->text(), "designed");
    EXPECT_EQ(letterTip->toolTip(), "");
    EXPECT_EQ(button->text(), "Raw data");
    EXPECT_EQ(button->toolTip(), "Table with the individual outcome");
    EXPECT_EQ(option->text(), "Descriptive statistics");
    EXPECT_EQ(check->text(), "Check distribution");
    EXPECT_EQ(frame->title(), "Limits");
    EXPECT_EQ(frame->toolTip(), "OELV, unit of measurement and percentile values");
    EXPECT_EQ(inFrame->text(), "Mean UCL");
}

TEST_F(ScreenTextsTest, TextBoxKeepsItsTextComboTakesItsTextUnhandledKindsStayAsDesigned) {
    QWidget w;
    auto* box = new QLineEdit("typed text", &w);
    // String 80 is "Start"; the box must still hold "typed text" afterwards, as a user's input may
    // not be overwritten by a caption.
    box->setProperty("Tag", "80");
    box->setToolTip("81");
    auto* bareBox = new QLineEdit("other", &w);
    bareBox->setToolTip("");
    auto* combo = new QComboBox(&w);
    // With no items in the list, only an editable combo can show a text of its own.
    combo->setEditable(true);
    combo->setProperty("Tag", "308");
    combo->setToolTip("309");
    auto* updown = new QSpinBox(&w);
    // This tip holds no number, yet it stays, unlike the label's "abc" tip in the test above,
    // which is cleared.
    updown->setToolTip("press arrows to increase/decrease ");
    SchermTekstenLaden(&w);

    EXPECT_EQ(box->text(), "typed text");
    EXPECT_EQ(box->toolTip(), "Identification of the exposure data");
    EXPECT_EQ(bareBox->text(), "other");
    EXPECT_EQ(bareBox->toolTip(), "");
    EXPECT_EQ(combo->currentText(), "Units");
    EXPECT_EQ(combo->toolTip(), "The units of measurements");
    EXPECT_EQ(updown->toolTip(), "press arrows to increase/decrease ");
}

TEST_F(ScreenTextsTest, MenusAndTheTabsOfAHiddenStripAreFilled) {
    QMainWindow w;
    // Menus and actions carry the string number as their caption, so "30" becomes "&File".
    QMenu* file = w.menuBar()->addMenu("30");
    QAction* close = file->addAction("36");
    QMenu* sub = file->addMenu("74");
    QAction* inSub = sub->addAction("76");
    QAction* tagged = file->addAction("fixed");
    // The Tag decides here, as the caption "fixed" holds no number: 48 gives "E&xit".
    tagged->setProperty("Tag", 48);
    auto* body = new QWidget(&w);
    w.setCentralWidget(body);
    auto* strip = new TabStrip(body);
    strip->addDesignTab("data", 80, 81);
    strip->addDesignTab("raw", 82, 83);
    // Hidden before the load, so the test fails if the loader passes over invisible strips.
    strip->hide();
    auto* dialog = new CommonDialog(&w, "DlgCommon");
    dialog->setProperty("Tag", "904");
    SchermTekstenLaden(&w);

    EXPECT_EQ(file->title(), "&File");
    EXPECT_EQ(close->text(), "&Close all data");
    EXPECT_EQ(sub->title(), "Report");
    EXPECT_EQ(inSub->text(), "Form to printer");
    EXPECT_EQ(tagged->text(), "E&xit");
    ASSERT_EQ(strip->count(), 2);
    EXPECT_EQ(strip->caption(0), "Start");
    EXPECT_EQ(strip->bar()->tabToolTip(0), "Identification of the exposure data");
    EXPECT_EQ(strip->caption(1), "Raw data");
    EXPECT_EQ(strip->bar()->tabToolTip(1), "Table with the individual outcome");
    EXPECT_EQ(strip->key(0), "data");
    EXPECT_EQ(dialog->DialogTitle, "Open a *. TVM file from disk");
}

// String 33 is "-": a separator shows its line only, never a "-" beside it.
TEST_F(ScreenTextsTest, SeparatorsKeepNoCaption) {
    QMainWindow w;
    QMenu* help = w.menuBar()->addMenu("52");
    help->addAction("51");
    QAction* designed = help->addSeparator();
    designed->setProperty("Tag", 33);
    // The second way to string 33: by caption on an ordinary action, which must turn into a
    // separator.
    QAction* byCaption = help->addAction("33");
    help->addAction("32");
    SchermTekstenLaden(&w);
    ASSERT_EQ(LoadResString(33), "-");
    for (QAction* a : {designed, byCaption}) {
        EXPECT_TRUE(a->isSeparator());
        EXPECT_EQ(a->text(), "");
    }
    // Index 3 counts both separators, so it also shows that the converted action kept its place in
    // the menu.
    EXPECT_EQ(help->actions().at(3)->text(), "&About");
}

TEST_F(ScreenTextsTest, AMissingStringKeepsTheDesignedText) {
    QWidget w;
    // The test relies on number 4 having no string; if one is added to the table, choose another
    // unused number.
    ASSERT_FALSE(HasResString(4));
    auto* l = make<QLabel>(&w, "4", "81", "designed");
    SchermTekstenLaden(&w);
    EXPECT_EQ(l->text(), "designed");
    EXPECT_EQ(l->toolTip(), "Identification of the exposure data");
}
}  // namespace

namespace {
TEST_F(ScreenTextsTest, AWindowMayKeepTooltipsWithoutANumber) {
    QWidget w;
    auto* fixed = make<QLabel>(&w, "80", "a fixed tip", "designed");
    auto* numbered = make<QLabel>(&w, "", "81", "designed");
    // With the option off, only tips without a number are spared; "81" is still replaced by its
    // string.
    SchermTekstenLaden(&w, {.clearTooltipWithoutNumber = false});
    EXPECT_EQ(fixed->text(), "Start");
    EXPECT_EQ(fixed->toolTip(), "a fixed tip");
    EXPECT_EQ(numbered->toolTip(), "Identification of the exposure data");
}
}  // namespace
