// Open/save file dialogs and the colour choice, behind one replaceable
// interface: the program uses Qt's (non-native) dialogs, tests a script.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace platform {

struct FileDialogRequest {
    QString title;              // "" -> the dialog's default title ("Open" / "Save As")
    QString filter;             // classic form "Tarvomet Files (*.tvm)|*.tvm" or Qt form "A (*.x);;B (*.y)"
    QString defaultExtension;   // "tvm": a name typed without extension gets ".tvm"
    QString fileName;           // proposed name (may be a full path)
    QString initialDir;         // "" -> the current directory (or the folder of fileName)
    bool confirmOverwrite = true;   // save only: ask before replacing an existing file
    bool fileMustExist = true;      // open only
    bool helpButton = false;        // a Help button that opens helpFile at helpContext
    QString helpFile;
    int helpContext = 0;
};

struct ColourDialogRequest {
    QString title;              // "" -> the dialog's default title
    QColor initial = Qt::white;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file (a full path), or nullopt when the user cancelled.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    // The chosen colour, or nullopt when the user cancelled.
    virtual std::optional<QColor> chooseColour(const ColourDialogRequest& request) = 0;
};

// The dialogs in use (never null: Qt's dialogs unless replaced).
FileDialogs& fileDialogs();
// Installs `dialogs` (nullptr restores Qt's); returns the previous one (nullptr for Qt's).
FileDialogs* setFileDialogs(FileDialogs* dialogs);

// The Qt implementation (what fileDialogs() returns by default).
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QColor> chooseColour(const ColourDialogRequest& request) override;
};

// "Tarvomet Files (*.tvm)|*.tvm|All (*.*)|*.*" -> "Tarvomet Files (*.tvm);;All (*.*)".
// A description without a pattern in brackets gets the pattern appended:
// "Text|*.txt" -> "Text (*.txt)". A filter without "|" is returned unchanged.
QString qtFilter(const QString& classicFilter);

// The classic whole-number form of a colour, red + 256*green + 65536*blue.
unsigned classicColour(const QColor& colour);
QColor fromClassicColour(unsigned value);

}  // namespace platform
