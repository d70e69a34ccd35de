// File and colour dialogs: the Qt dialogs driven through their widgets, the
// scripted stand-in used by window tests, and the filter/colour conversions.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/FileDialogs.h"
#include "support/gui_Recorders.h"
#include "support/gui_ScriptedDialogs.h"

using platform::FileDialogRequest;

namespace {
// W has to be named at the call, since a lambda does not convert while a template argument is
// being deduced. Call this before the blocking dialog call: the zero timer only fires once that
// call runs its event loop. A modal widget of another type casts to null and fails the test
// without running act.
template <class W>
void whenShown(std::function<void(W*)> act) {
    // act is copied into the timer's lambda because it runs after whenShown has returned. Whatever
    // act captures by reference must live until the dialog call is over.
    QTimer::singleShot(0, [act] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr) << "expected dialog not open";
        act(w);
    });
}

// Types a name into the file dialog's name box and presses its accept button.
void typeAndAccept(QFileDialog* d, const QString& name) {
    // "fileNameEdit" is the object name Qt's own widget dialog gives its name box; a native system
    // dialog would have no such child to find.
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    auto* box = d->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    // button() returns null for a standard button the box does not have, so this picks Save in a
    // save dialog and falls back to Open in an open dialog.
    QPushButton* ok = box->button(QDialogButtonBox::Save) ? box->button(QDialogButtonBox::Save)
                                                          : box->button(QDialogButtonBox::Open);
    ASSERT_NE(ok, nullptr);
    ok->click();
}

// The base request for the file tests, which change single fields where they need to; the open
// test starts from it too.
FileDialogRequest tvmSave(const QString& dir) {
    FileDialogRequest r;
    r.filter = "Tarvomet Files (*.tvm)|*.tvm";
    r.defaultExtension = "tvm";
    r.initialDir = dir;
    r.confirmOverwrite = true;
    r.helpButton = true;
    r.helpFile = "Tarvowin.chm";
    r.helpContext = 100260;
    return r;
}
}  // namespace

TEST(FileFilter, ClassicFiltersBecomeQtFilters) {
    struct Case {
        QString in, out;
    };
    // Description and pattern pairs split by "|" become "description (pattern)" entries joined by
    // ";;". A description that already carries its pattern does not get it twice, several patterns
    // are separated by a blank instead of ";", and a text without "|" passes unchanged.
    const Case cases[] = {
        {"Tarvomet Files (*.tvm)|*.tvm", "Tarvomet Files (*.tvm)"},
        {"Tarvomet Files (*.tvm)|*.tvm|All Files (*.*)|*.*", "Tarvomet Files (*.tvm);;All Files (*.*)"},
        {"Pictures|*.bmp", "Pictures (*.bmp)"},
        {"Pictures|*.bmp;*.dib", "Pictures (*.bmp *.dib)"},
        {"Text (*.txt);;All (*)", "Text (*.txt);;All (*)"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::qtFilter(c.in), c.out) << c.in.toStdString();
}

TEST(ClassicColour, RedIsTheLowByte) {
    // The value is red + green * 256 + blue * 65536, so (1, 2, 3) gives 1 + 512 + 196608 = 197121.
    EXPECT_EQ(platform::classicColour(QColor(255, 0, 0)), 255u);
    EXPECT_EQ(platform::classicColour(QColor(0, 0, 255)), 0xFF0000u);
    EXPECT_EQ(platform::classicColour(QColor(1, 2, 3)), 1u + 2u * 256u + 3u * 65536u);
    // The way back: 0x8000 is 128 * 256, which is green 128 alone, and 0xC0 is 192 in the low
    // byte, which is red.
    EXPECT_EQ(platform::fromClassicColour(0x8000u), QColor(0, 128, 0));
    EXPECT_EQ(platform::fromClassicColour(0xC0u), QColor(192, 0, 0));
}

TEST(QtFileDialogs, SaveAddsTheDefaultExtension) {
    QTemporaryDir dir;
    platform::QtFileDialogs dialogs;
    whenShown<QFileDialog>([](QFileDialog* d) {
        // confirmOverwrite in the request shows up as Qt's opposite option being left off.
        EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d->defaultSuffix(), "tvm");
        EXPECT_EQ(d->nameFilters(), QStringList{"Tarvomet Files (*.tvm)"});
        typeAndAccept(d, "Welding");
    });
    // Blocks until the queued lambda has accepted the dialog. "Welding" was typed without an
    // extension, so the ".tvm" in the result comes from the default suffix.
    const auto name = dialogs.saveFile(tvmSave(dir.path()));
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, dir.filePath("Welding.tvm"));
}

TEST(QtFileDialogs, SaveOverAnExistingFileAsksFirst) {
    QTemporaryDir dir;
    {
        // The inner scope closes the file, so an empty weld.tvm is on disk before the dialog
        // opens.
        QFile f(dir.filePath("weld.tvm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::QtFileDialogs dialogs;
    int asked = 0;
    // The answer to the question is queued before the name is accepted, because the click in
    // typeAndAccept does not return until the question, with its own event loop, has been
    // answered.
    whenShown<QFileDialog>([&](QFileDialog* d) {
        // The replace question: No keeps the dialog open, then cancel it.
        whenShown<QMessageBox>([&, d](QMessageBox* q) {
            ++asked;
            q->button(QMessageBox::No)->click();
            // The cancel waits for a later pass of the event loop, since the click on No is still
            // being handled inside the question. With d as the context, the timer is dropped if
            // the dialog is destroyed first.
            QTimer::singleShot(0, d, [d] { d->reject(); });
        });
        // "weld" names no file by itself; the question comes up because the suffix is added before
        // the check for an existing file.
        typeAndAccept(d, "weld");
    });
    EXPECT_FALSE(dialogs.saveFile(tvmSave(dir.path())).has_value());
    EXPECT_EQ(asked, 1);

    // Answered Yes, the existing file is chosen.
    whenShown<QFileDialog>([&](QFileDialog* d) {
        whenShown<QMessageBox>([](QMessageBox* q) { q->button(QMessageBox::Yes)->click(); });
        typeAndAccept(d, "weld.tvm");
    });
    const auto name = dialogs.saveFile(tvmSave(dir.path()));
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, dir.filePath("weld.tvm"));
}

TEST(QtFileDialogs, ProposedFullPathOpensItsFolder) {
    QTemporaryDir dir;
    platform::QtFileDialogs dialogs;
    // No initial folder is given, so the folder the dialog shows can only come from the path in
    // fileName.
    FileDialogRequest r = tvmSave("");
    r.fileName = dir.filePath("weld.tvm");
    whenShown<QFileDialog>([&](QFileDialog* d) {
        EXPECT_EQ(d->directory().absolutePath(), QDir(dir.path()).absolutePath());
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "weld.tvm");
        d->reject();
    });
    EXPECT_FALSE(dialogs.saveFile(r).has_value());
}

TEST(QtFileDialogs, HelpButtonOpensTheContext) {
    // Has to exist before Help is clicked, as it records the help call that the click leads to.
    HelpRecorder help;
    QTemporaryDir dir;
    platform::QtFileDialogs dialogs;
    whenShown<QFileDialog>([](QFileDialog* d) {
        auto* box = d->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button(QDialogButtonBox::Help), nullptr);
        box->button(QDialogButtonBox::Help)->click();
        // Help leaves the dialog open, so it still has to be cancelled for saveFile to return.
        d->reject();
    });
    EXPECT_FALSE(dialogs.saveFile(tvmSave(dir.path())).has_value());
    ASSERT_EQ(help.count(), 1u);
    EXPECT_EQ(help.last().helpFile, "Tarvowin.chm");
    EXPECT_EQ(help.last().command, platform::HelpCommand::Context);
    EXPECT_EQ(help.last().context, 100260);
}

TEST(QtFileDialogs, ColourChosenOrCancelled) {
    platform::QtFileDialogs dialogs;
    whenShown<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
    });
    EXPECT_EQ(dialogs.chooseColour({}), std::optional<QColor>(QColor(10, 20, 30)));
    // Cancelling gives no value at all, not the colour the dialog started with.
    whenShown<QColorDialog>([](QColorDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.chooseColour({}).has_value());
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsRequests) {
    ScriptedDialogs script;
    // Files and colours share one queue, and each dialog call below takes the next answer from it.
    script.answerFile("/tmp/a.tvm").cancelFile().answerColour(Qt::red).cancelColour();
    FileDialogRequest r;
    r.title = "Open";
    r.defaultExtension = "tvm";
    EXPECT_EQ(platform::fileDialogs().openFile(r), std::optional<QString>("/tmp/a.tvm"));
    EXPECT_FALSE(platform::fileDialogs().saveFile(r).has_value());
    EXPECT_EQ(platform::fileDialogs().chooseColour({}), std::optional<QColor>(QColor(Qt::red)));
    EXPECT_FALSE(platform::fileDialogs().chooseColour({}).has_value());
    // The cancelled dialogs are recorded too, which puts the first colour request at index 2,
    // behind the two file requests.
    ASSERT_EQ(script.count(), 4u);
    EXPECT_EQ(script.shown()[0].kind, ScriptedDialogs::Kind::Open);
    EXPECT_EQ(script.shown()[1].kind, ScriptedDialogs::Kind::Save);
    EXPECT_EQ(script.shown()[1].file.defaultExtension, "tvm");
    EXPECT_EQ(script.shown()[2].kind, ScriptedDialogs::Kind::Colour);
    EXPECT_EQ(script.pending(), 0u);
}

TEST(ScriptedDialogs, UnscriptedDialogFailsTheTestAndCancels) {
    ScriptedDialogs script;
    testing::TestPartResultArray failures;
    // Starts with a value, so that the empty result below can only come from saveFile.
    std::optional<QString> got = QString("x");
    {
        // While it lives, failures on this thread go into the array instead of failing this test.
        // The scope ends before the checks below, so that they report normally.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        got = platform::fileDialogs().saveFile({});
    }
    EXPECT_FALSE(got.has_value());
    EXPECT_EQ(failures.size(), 1);
    // With this set, a dialog without an answer is still cancelled, but no longer counts as a
    // failure.
    script.allowUnscripted(true);
    EXPECT_FALSE(platform::fileDialogs().openFile({}).has_value());
}

TEST(ScriptedDialogs, RestoresTheQtDialogsWhenGone) {
    { ScriptedDialogs script; }
    // The empty block above has already built and destroyed a script; the cast gives null if any
    // other kind of dialogs is still installed.
    EXPECT_NE(dynamic_cast<platform::QtFileDialogs*>(&platform::fileDialogs()), nullptr);
}

TEST(QtFileDialogs, OpenFindsATypedNameWithTheDefaultExtension) {
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("weld.tvm"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    platform::QtFileDialogs dialogs;
    // The request made for saving serves here as well: openFile, not the request, decides the
    // accept mode and that the file must exist.
    FileDialogRequest r = tvmSave(dir.path());
    r.helpContext = 100170;
    whenShown<QFileDialog>([](QFileDialog* d) {
        EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
        typeAndAccept(d, "weld");
    });
    const auto name = dialogs.openFile(r);
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(*name, dir.filePath("weld.tvm"));

    // A name that does not exist is not accepted: the dialog stays until cancelled.
    whenShown<QFileDialog>([](QFileDialog* d) {
        typeAndAccept(d, "missing");
        // The look at the dialog is queued so that it comes after the click has been dealt with;
        // only then does being visible show that the name was refused.
        QTimer::singleShot(0, d, [d] {
            EXPECT_TRUE(d->isVisible());
            d->reject();
        });
    });
    EXPECT_FALSE(dialogs.openFile(r).has_value());
}
