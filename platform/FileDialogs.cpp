/*
 * Asks the user for a file or a colour through a replaceable set of dialogs, with Qt's own as the
 * default. Opening and saving share one routine that turns the request into a QFileDialog and
 * gives back an absolute path, or nothing on cancel. Helpers translate filters and colour numbers
 * between the classic notation and Qt's.
 */
#include "platform/FileDialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <utility>

#include "platform/Help.h"
#include "platform/MessageBoxQt.h"

namespace platform {
namespace {
QtFileDialogs& qtDialogs() {
    static QtFileDialogs d;
    return d;
}

// Returns a reference to the pointer so that setFileDialogs can exchange it; null means the Qt
// dialogs are in use.
FileDialogs*& current() {
    static FileDialogs* d = nullptr;
    return d;
}

// Adds a Help button to the dialog's own button box (non-native dialogs only).
void addHelpButton(QDialog& dialog, const FileDialogRequest& r) {
    if (!r.helpButton) return;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons) return;
    buttons->addButton(QDialogButtonBox::Help);
    const QString file = r.helpFile.isEmpty() ? applicationHelpFile() : r.helpFile;
    const int context = r.helpContext;
    // File and context are captured by value, since the request is not tied to the dialog's
    // lifetime. Context 0 opens the help's contents.
    QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, [file, context] {
        showHelp(file, context ? HelpCommand::Context : HelpCommand::Contents, context);
    });
    setHelpContext(&dialog, context);  // F1 in the dialog
    // Only the owner window is blocked, so the help window stays usable while the dialog is open.
    if (dialog.parentWidget()) dialog.setWindowModality(Qt::WindowModal);
}

std::optional<QString> run(const FileDialogRequest& r, bool save) {
    QFileDialog dialog(dialogOwner());
    // Qt's own dialog has a button box among its children, which addHelpButton looks for.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    } else {
        dialog.setFileMode(r.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!r.title.isEmpty()) dialog.setWindowTitle(r.title);
    if (!r.filter.isEmpty()) dialog.setNameFilters(qtFilter(r.filter).split(QStringLiteral(";;")));
    if (!r.defaultExtension.isEmpty()) {
        // Leading dots are dropped, so ".txt" and "txt" give the same suffix.
        QString ext = r.defaultExtension;
        while (ext.startsWith(u'.')) ext.remove(0, 1);
        dialog.setDefaultSuffix(ext);
    }
    const QFileInfo proposed(r.fileName);
    QString dir = r.initialDir;
    // The folder in fileName counts only when initialDir is empty. A bare "a.txt" equals its own
    // fileName() and leaves dir empty, so the current folder is used; "data/a.txt" gives the
    // absolute path of "data".
    if (dir.isEmpty() && !r.fileName.isEmpty() && proposed.fileName() != r.fileName) dir = proposed.absolutePath();
    dialog.setDirectory(dir.isEmpty() ? QDir::currentPath() : dir);
    if (!r.fileName.isEmpty()) dialog.selectFile(proposed.fileName());
    addHelpButton(dialog, r);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    return QFileInfo(files.first()).absoluteFilePath();
}
}  // namespace

FileDialogs& fileDialogs() { return current() ? *current() : qtDialogs(); }

// Returns the previous set, so a caller can put it back later; null returns to the Qt dialogs. The
// pointer is not owned here and must stay valid while it is set.
FileDialogs* setFileDialogs(FileDialogs* d) { return std::exchange(current(), d); }

std::optional<QString> QtFileDialogs::openFile(const FileDialogRequest& r) { return run(r, false); }

std::optional<QString> QtFileDialogs::saveFile(const FileDialogRequest& r) { return run(r, true); }

std::optional<QColor> QtFileDialogs::chooseColour(const ColourDialogRequest& r) {
    QColorDialog dialog(r.initial, dialogOwner());
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (!r.title.isEmpty()) dialog.setWindowTitle(r.title);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    if (!c.isValid()) return std::nullopt;
    return c;
}

// Turns "description|pattern" pairs into Qt's list separated by ";;". "Data|*.txt;*.csv|All|*.*"
// becomes "Data (*.txt *.csv);;All (*.*)". Text without a bar is returned unchanged.
QString qtFilter(const QString& classic) {
    if (!classic.contains(u'|')) return classic;
    const QStringList parts = classic.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // A last description without a partner gets an empty pattern and is kept as it stands.
        const QString pattern = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (description.isEmpty() && pattern.isEmpty()) continue;
        // Qt reads the patterns from the brackets of the description.
        QString patterns = pattern;
        // Classic patterns are separated by semicolons, Qt's by blanks.
        patterns.replace(u';', u' ');
        if (description.isEmpty()) description = patterns;
        // A description with brackets that lack the blank-separated patterns has everything from
        // the first bracket on replaced: "Data (*.txt;*.csv)" becomes "Data (*.txt *.csv)".
        if (!pattern.isEmpty() && !description.contains(u'(')) description += QStringLiteral(" (") + patterns + u')';
        else if (!pattern.isEmpty() && !description.contains(patterns))
            description = description.left(description.indexOf(u'(')).trimmed() + QStringLiteral(" (") + patterns + u')';
        out << description;
    }
    return out.join(QStringLiteral(";;"));
}

// Red sits in the low byte, then green, then blue: red 1, green 2, blue 3 give 1 + 512 + 196608 =
// 197121. Alpha is dropped.
unsigned classicColour(const QColor& c) {
    const QColor rgb = c.toRgb();
    return static_cast<unsigned>(rgb.red()) + 256u * static_cast<unsigned>(rgb.green()) +
           65536u * static_cast<unsigned>(rgb.blue());
}

// The reverse of classicColour; bits above the low 24 are ignored and the colour is opaque.
QColor fromClassicColour(unsigned v) {
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu), static_cast<int>((v >> 16) & 0xFFu));
}

}  // namespace platform
