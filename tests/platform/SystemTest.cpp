// System services: the key store's lookup contract, program start, file
// check, account name, hourglass, bitmaps, twips, help hooks and mail link.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "platform/Account.h"
#include "platform/Bitmap.h"
#include "platform/BusyCursor.h"
#include "platform/Help.h"
#include "platform/MailLink.h"
#include "platform/SystemInfo.h"
#include "platform/Twips.h"
#include "support/gui_Fixture.h"

using namespace platform;

namespace {
// Key paths leave out the root, which is passed separately. The raw string holds single
// backslashes, the same text as the section header in the .reg test below.
const QString kMsinfo = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
}

TEST(KeyValueStore, LookupContract) {
    KeyValueStore s;
    s.setString(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "PATH", QString("/usr/bin/sysinfo") + QChar(0));
    s.setString(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Whole", QString(1024, u'x'));
    // Tells the two ways of cutting apart: the default lookup drops only the last NUL and keeps
    // the one inside, while cutAtFirstNul stops after "ab".
    s.setString(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Two", QString("ab") + QChar(0) + "cd" + QChar(0));
    s.setDWord(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Count", 0x105);
    s.setDWord(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Zero", 0);
    s.setDWord(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Big", 0xFFFFFFFFu);
    s.setOther(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Bin", "hex:01,02");

    // GetKeyValue both reads into and overwrites its last argument. `before` fills that variable
    // ahead of the call, so a row can show whether the text was replaced, left alone or emptied.
    struct Case {
        std::uint32_t root;
        QString key, name, before;
        bool found;
        QString after;
    };
    // Numbers come back as "&h" plus upper-case hex digits without leading zeros, so 0x105 gives
    // "&h105". A failed lookup empties the variable, whereas a found value of another type returns
    // true and leaves it as it was.
    const Case cases[] = {
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "PATH", "old", true, "/usr/bin/sysinfo"},  // trailing NUL cut
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo.toLower(), "path", "", true, "/usr/bin/sysinfo"},  // names ignore case
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Whole", "", true, QString(1024, u'x')},  // no NUL: whole
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Two", "", true, QString("ab") + QChar(0) + "cd"},
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Count", "prefix", true, "&h105"},  // replaced, not appended
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Zero", "", true, "&h0"},
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Big", "", true, "&hFFFFFFFF"},
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Bin", "kept", true, "kept"},  // other types leave the text
        {HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Missing", "old", false, ""},
        {HKEY_CURRENT_USER_KEY, kMsinfo, "PATH", "old", false, ""},  // other root
        {HKEY_LOCAL_MACHINE_KEY, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO", "x", false, ""},
    };
    for (const auto& c : cases) {
        QString value = c.before;
        EXPECT_EQ(s.GetKeyValue(c.root, c.key, c.name, value), c.found) << c.name.toStdString();
        EXPECT_EQ(value, c.after) << c.name.toStdString();
    }
    QString value;
    EXPECT_TRUE(s.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Two", value, /*cutAtFirstNul=*/true));
    EXPECT_EQ(value, "ab");
    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(s.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "PATH", value));
}

// Looks at the store shared by the whole program, so it holds only while nothing run earlier in
// the same process has put this entry there.
TEST(KeyValueStore, ProgramStoreIsEmptyAtStart) {
    QString value = "x";
    EXPECT_FALSE(systemKeys().GetKeyValue(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "PATH", value));
    EXPECT_EQ(value, "");
}

TEST(KeyValueStore, ReadsARegFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.reg");
    {
        // The inner block closes the file, which writes out its buffer before loadRegFile reads
        // it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Two layers of escaping apply. After the C++ layer the file holds hard\\info \"x\", and
        // the loader undoes the second to give hard\info "x". The garbage line must not stop the
        // load, since the section after it is looked up too.
        f.write("; system information tool\n"
                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
                "\"PATH\"=\"/usr/bin/hard\\\\info \\\"x\\\"\"\n"
                "\"Count\"=dword:00000105\n"
                "garbage line\n"
                "[HKEY_CURRENT_USER\\Other]\n"
                "\"Name\"=\"abc\"\n"
                "[NOT_A_ROOT\\X]\n"
                "\"Lost\"=\"y\"\n");
    }
    KeyValueStore s;
    ASSERT_TRUE(s.loadRegFile(path));
    QString v;
    EXPECT_TRUE(s.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "PATH", v));
    EXPECT_EQ(v, "/usr/bin/hard\\info \"x\"");
    EXPECT_TRUE(s.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, kMsinfo, "Count", v));
    EXPECT_EQ(v, "&h105");
    EXPECT_TRUE(s.GetKeyValue(HKEY_CURRENT_USER_KEY, "Other", "Name", v));
    EXPECT_EQ(v, "abc");
    // The load as a whole succeeds although one section has an unknown root; this checks that its
    // entry was not filed under the local machine root instead.
    EXPECT_FALSE(s.GetKeyValue(HKEY_LOCAL_MACHINE_KEY, "X", "Lost", v));
    EXPECT_FALSE(s.loadRegFile(dir.filePath("missing.reg")));
}

TEST(Programs, StartedByArgumentListWithoutShell) {
    {
        // The recorder is confined to this block. It is left set to report failure, so if it still
        // answered the calls further down, their false results would prove nothing.
        ProgramRecorder rec;
        // A shell would split "a b" at the blank and take the semicolon as the end of a command.
        // Both must arrive as two unchanged list items.
        EXPECT_TRUE(startProgram("/usr/bin/tool", {"a b", "; rm -rf x"}));
        ASSERT_EQ(rec.starts().size(), 1u);
        EXPECT_EQ(rec.starts()[0].program, "/usr/bin/tool");
        EXPECT_EQ(rec.starts()[0].arguments, (QStringList{"a b", "; rm -rf x"}));
        rec.setResult(false);
        EXPECT_FALSE(startProgram("/usr/bin/tool"));
    }
    EXPECT_FALSE(startProgram(""));
    EXPECT_FALSE(startProgram("/nonexistent/tarvomet-no-such-program"));
    EXPECT_FALSE(startProgram(R"(C:\Program Files\Common Files\Microsoft Shared\MSInfo\MSINFO32.EXE)"));
}

TEST(Programs, FileExistsIsForFilesOnly) {
    QTemporaryDir dir;
    const QString file = dir.filePath("MSINFO32.EXE");
    {
        // Opening for writing is enough to create the file; it stays empty, and an empty file
        // still counts as existing.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(dir.filePath("other.exe")));
    EXPECT_FALSE(fileExists(""));
    // The replacement check answers for every path, so even the real file is reported missing
    // until the previous check is put back. Leaving it installed would affect later tests in this
    // process.
    auto previous = setFileExistsCheck([](const QString& p) { return p == "C:\\x"; });
    EXPECT_TRUE(fileExists("C:\\x"));
    EXPECT_FALSE(fileExists(file));
    setFileExistsCheck(previous);
    EXPECT_TRUE(fileExists(file));
}

TEST(Account, NameIsPlainText) {
    const std::string name = accountName();
    // std::string::find goes by the stored length, so it also sees a NUL at the very end, which a
    // C string comparison would miss.
    EXPECT_EQ(name.find('\0'), std::string::npos);
    // An empty name is accepted only when USER is unset or empty. The pointer is tested first
    // because getenv returns null for an unset variable.
    if (const char* user = std::getenv("USER"); user && *user && name.empty()) ADD_FAILURE() << "USER is set";
}

TEST(BusyCursor, GuardsPushAndPopOnce) {
    // The later comparisons with nullptr show balanced pushes and pops only if no override cursor
    // is set at the start.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        BusyCursor outer;
        EXPECT_TRUE(outer.active());
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            // Two releases and the destructor give this guard three chances to pop, but it pushed
            // once. A second pop would take away the outer guard's cursor and fail the check after
            // this block.
            BusyCursor inner;
            inner.release();
            inner.release();  // a second release does nothing
            EXPECT_FALSE(inner.active());
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);  // the outer one still holds
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // setBusy works as a switch, not a counter: two calls with true are undone by a single false,
    // and a further false must not pop anything.
    setBusy(true);
    setBusy(true);
    EXPECT_TRUE(isBusy());
    setBusy(false);
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Bitmap, SavesAWindowsBitmap) {
    QTemporaryDir dir;
    QImage image(64, 32, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    // A single odd pixel away from the centre shows up a wrong orientation or colour order: in a
    // picture 32 rows high, row 4 turned upside down would land in row 27.
    image.setPixelColor(3, 4, QColor(255, 0, 0));
    const QString path = dir.filePath("picture.bmp");
    ASSERT_TRUE(saveBitmap(image, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), "BM");
    const QImage back(path, "BMP");
    ASSERT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(3, 4), QColor(255, 0, 0));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(10, 200, 30));

    EXPECT_FALSE(saveBitmap(QImage(), dir.filePath("empty.bmp")));
    EXPECT_FALSE(saveBitmap(image, ""));
    EXPECT_FALSE(saveBitmap(image, "/nonexistent-folder-of-tarvomet/p.bmp"));

    QWidget w;
    w.resize(40, 20);
    ASSERT_TRUE(saveWidgetBitmap(&w, dir.filePath("w.bmp")));
    // Compared with a fresh grab instead of 40 x 20, because a grab has more pixels than the
    // widget's size on a screen with a higher device pixel ratio.
    EXPECT_EQ(QImage(dir.filePath("w.bmp")).size(), w.grab().toImage().size());
    EXPECT_FALSE(saveWidgetBitmap(nullptr, dir.filePath("n.bmp")));
}

TEST(Twips, ConversionAndPlacement) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // 1440 twips make one inch, so this must equal the screen's dots per inch, whatever they are.
    EXPECT_EQ(twips::toPixels(1440), static_cast<int>(std::lround(dpi)));
    // The fixed numbers hold only at 96 dpi, where a pixel is 15 twips: 12000 / 15 = 800, and 9200
    // / 15 = 613.3, which rounds to 613.
    if (dpi == 96.0) {
        EXPECT_EQ(twips::toPixels(15), 1);
        EXPECT_EQ(twips::toPixels(12000), 800);
        EXPECT_EQ(twips::toPixels(9200), 613);
        EXPECT_DOUBLE_EQ(twips::fromPixels(800), 12000);
    }
    EXPECT_EQ(twips::toPixels(0), 0);

    QWidget parent;
    auto* child = new QWidget(&parent);
    twips::setGeometryTwips(child, 60, 60, 1500, 300);
    // Position and size are each converted on their own; at 96 dpi this gives x 4, y 4, width 100
    // and height 20.
    EXPECT_EQ(child->geometry(), QRect(twips::toPixels(60), twips::toPixels(60), twips::toPixels(1500),
                                       twips::toPixels(300)));

    // The size must be set before centring, since the position is worked out from it.
    twips::resizeTwips(&parent, 3000, 1500);
    twips::centreOnScreen(&parent);
    // The available area leaves out space such as task bars, so its left and top edges need not be
    // 0 and have to be added to the centred offset.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(parent.x(), area.left() + (area.width() - parent.width()) / 2);
    EXPECT_EQ(parent.y(), area.top() + (area.height() - parent.height()) / 2);
    EXPECT_NEAR(twips::screenWidth(), twips::fromPixels(area.width()), 1e-9);
}

TEST(Help, NothingInstalledDoesNothing) {
    // An empty handler stands for having no help viewer: showHelp then returns false. The previous
    // handler is restored because it is shared by the program.
    auto previous = setHelpHandler({});
    EXPECT_FALSE(showHelp("Tarvowin.chm", HelpCommand::Contents));
    setHelpHandler(previous);
    EXPECT_EQ(applicationHelpFile(), "Tarvowin.chm");
}

class HelpF1 : public GuiTest {};

TEST_F(HelpF1, F1OpensTheNearestContextNumber) {
    installF1Help();
    installF1Help();  // once only: one call per F1
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* numbered = new QLineEdit(&window);
    auto* plain = new QLineEdit(&window);
    layout->addWidget(numbered);
    layout->addWidget(plain);
    setHelpContext(&window, 100200);
    setHelpContext(numbered, 100210);
    // The number set on a widget itself and the number that applies to it differ: this field has
    // none, so 0, while helpContextFor goes up to the window and finds 100200.
    EXPECT_EQ(helpContext(plain), 0);
    EXPECT_EQ(helpContextFor(plain), 100200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    numbered->setFocus();
    QTest::keyClick(numbered, Qt::Key_F1);
    plain->setFocus();
    QTest::keyClick(plain, Qt::Key_F1);
    QTest::keyClick(plain, Qt::Key_A);  // other keys are not help
    // Two F1 presses give two calls although the help was installed twice; the letter key adds
    // none and still reaches the field as text.
    ASSERT_EQ(help.count(), 2u);
    EXPECT_EQ(help.calls()[0].context, 100210);
    EXPECT_EQ(help.calls()[1].context, 100200);
    EXPECT_EQ(help.calls()[1].command, HelpCommand::Context);
    EXPECT_EQ(help.calls()[1].helpFile, "Tarvowin.chm");
    EXPECT_EQ(plain->text(), "a");
}

TEST_F(HelpF1, F1OnAHighlightedMenuEntryOpensItsNumber) {
    installF1Help();
    QMenu menu;
    QAction* numbered = menu.addAction("Probability plot");
    QAction* plain = menu.addAction("Other");
    setHelpContext(numbered, 100290);
    // With 0 on the menu itself, an entry without a number has nothing to fall back on, so the
    // second F1 must leave the count at 1.
    setHelpContext(&menu, 0);
    // popup returns at once, whereas exec would block here until the menu closed and no key could
    // be sent.
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(numbered);
    QTest::keyClick(&menu, Qt::Key_F1);
    menu.setActiveAction(plain);
    QTest::keyClick(&menu, Qt::Key_F1);  // no number: no help
    ASSERT_EQ(help.count(), 1u);
    EXPECT_EQ(help.last().context, 100290);
    menu.close();
}

class Mail : public GuiTest {};

TEST_F(Mail, OpensAMailtoLink) {
    EXPECT_EQ(mailAddress(), TARVOMET_MAIL_ADDRESS);
    EXPECT_TRUE(openMailLink(mailAddress()));
    ASSERT_EQ(urls.urls().size(), 1u);
    EXPECT_EQ(urls.urls()[0].scheme(), "mailto");
    EXPECT_EQ(urls.urls()[0].toString(), QString("mailto:") + TARVOMET_MAIL_ADDRESS);
    // Makes the recorder report failure, to show that openMailLink passes that result on to its
    // caller.
    urls.setResult(false);
    EXPECT_FALSE(openMailLink("someone@example.org"));  // failure is only a result, nothing shown
    EXPECT_EQ(messages.count(), 0u);
}

TEST_F(Mail, FixtureResetsTheSharedBlockAndRecorders) {
    // Left changed on purpose for the next test, which finds the name empty only if the fixture
    // resets the shared block between tests.
    G.Naam = "changed";
    EXPECT_EQ(dialogs.count(), 0u);
    EXPECT_EQ(help.count(), 0u);
    EXPECT_TRUE(pdf.path().endsWith("print.pdf"));
}

// Checks the reset only when it runs after the test above in the same process, which is the
// default order; run alone, it sees just the starting state.
TEST_F(Mail, SharedBlockStartsClean) { EXPECT_EQ(G.Naam, ""); }
