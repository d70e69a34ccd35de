// The About box: title, version, what the program does, a warning, and a
// button that starts the system-information tool. Modeless; it is unloaded
// when it is closed, so every opening loads it anew.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

class frmAbout : public QWidget {
    Q_OBJECT
public:
    frmAbout();  // Form_Load
    ~frmAbout() override;

    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;  // lblDescription(0)
    QLabel* lblDisclaimer = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

    // Starts the system-information tool found through the system keys, or says it is unavailable.
    void StartSysInfo();
    // Reads `valueName` of `keyName` under `root` (read-only) into `value`; false with `value` ""
    // when the key or the value is missing. A whole number reads as "&h" and its hexadecimal digits.
    bool GetKeyValue(std::uint32_t root, const QString& keyName, const QString& valueName, QString& value);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // Unloads the box (also when it is closed by its close box).
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    bool unloaded_ = false;
};

// The loaded About box, or nullptr.
frmAbout* frmAboutLoaded();
// Shows the About box modeless and without owner, loading it when it is not loaded.
frmAbout& showAboutBox();
