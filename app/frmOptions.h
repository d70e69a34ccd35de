// The options dialog: four tabs with an empty sample page each and the
// buttons OK, Cancel and Apply. It sets no option. Modeless; unloaded when closed.
#pragma once

#include <QWidget>
#include <array>

class QGroupBox;
class QPushButton;
class QTabBar;

class frmOptions : public QWidget {
    Q_OBJECT
public:
    frmOptions();  // Form_Load
    ~frmOptions() override;

    QTabBar* tbsOptions = nullptr;
    std::array<QWidget*, 4> picOptions{};
    std::array<QGroupBox*, 4> fraSample{};  // fraSample1 to fraSample4
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

    // The page of the selected tab moves into the window and is enabled, the others move out.
    void tbsOptions_Click();
    // Ctrl+Tab selects the next tab, after the last the first. Returns whether the key was used.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers shift);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdApply_Click();
    void Form_Unload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool unloaded_ = false;
};

// The loaded options dialog, or nullptr.
frmOptions* frmOptionsLoaded();
// Shows the options dialog modeless and without owner, loading it when it is not loaded.
frmOptions& showOptionsDialog();
