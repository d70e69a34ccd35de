// The limits window: limit value, unit, reference period, sampling duration, U and D.
// Every field writes straight into the shared data block when it is left; every
// activation reads the block into the fields again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/WindowFrame.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace platform {
class FieldVisits;
}
enum class LimitsField;
struct LimitsLogTexts;

class GrenzenForm : public AnalysisWindow {
    Q_OBJECT
public:
    GrenzenForm();
    ~GrenzenForm() override;

    // Controls.
    TabStrip* TabGrenzen = nullptr;
    QGroupBox* IdentFrame = nullptr;
    QLabel* NameLbl = nullptr;
    QLineEdit* NameTxB = nullptr;
    QLabel* SampSizLbl = nullptr;
    QLineEdit* SampSizTxB = nullptr;
    QLabel* DimLbl[3] = {};  // (0) the unit's caption, (2) the unit beside the limit value
    QComboBox* DimCbo = nullptr;
    QLabel* DurationLbl = nullptr;
    QComboBox* DurationCmB = nullptr;
    QGroupBox* EnvirFrame = nullptr;
    QLabel* TvmValLbl[2] = {};
    QLineEdit* TvmValTxB = nullptr;
    QComboBox* RefPerCmb = nullptr;
    QGroupBox* AlphaFrame = nullptr;
    QLabel* AlphaLbl[2] = {};
    QLineEdit* AlphaTxb = nullptr;
    QLineEdit* DeltaTxb = nullptr;
    QLabel* ProcentLbl[2] = {};
    QGroupBox* BoodschFrame = nullptr;
    QLabel* BoodschLbl = nullptr;
    QFrame* WindnrFrm = nullptr;
    QLabel* WindnrLbl = nullptr;

    // Menus of this window beyond the frame's.
    QMenu* MenuOptions = nullptr;
    QAction* MenuColor = nullptr;
    QAction* MenuLanguage = nullptr;
    QAction* MnuFont = nullptr;

    void Form_Activate() override;
    // Refreshes the window from the data block, sends the focus to the first field out of range
    // while the limit value is not valid, and rebuilds the tab strip and the Tools entries.
    void BasisStatus();
    void MenuLog_Click() override;
    // The unit box shows the default unit, not the unit of the data set just closed.
    void dataSetClosed() override;
    // The Tools entries of the test and mean windows, once the typed value is taken.
    void MenuHandOver_Click(ToolsEntry entry) override;
    // Every menu entry of the window takes the value being typed first.
    void beforeMenuCommand() override { runPendingLeaveCheck(); }

    // Runs the leave check of the field being edited, as leaving it would. Every menu entry of
    // the window runs it first: a menu command does not take the focus from the field.
    void runPendingLeaveCheck();

    // The caption label of a field and whether it shows blue.
    QLabel* captionOf(LimitsField f) const;
    static bool isBlue(const QLabel* label);
    // The message frame's caption as the last refresh set it (with its CR characters).
    const std::string& messageCaption() const { return messageCaption_; }

protected:
    void tabClickFirst() override;
    void hideEvent(QHideEvent* e) override;

private:
    void buildMenus();
    void buildControls();
    void loadLists();
    QWidget* fieldBox(LimitsField f) const;
    QString boxText(LimitsField f) const;
    void setBoxText(LimitsField f, const QString& text);
    void fieldEntered(LimitsField f);
    void fieldLeft(LimitsField f);
    void setCaptionColour(QLabel* label, bool blue);
    LimitsLogTexts shownTexts() const;

    std::unique_ptr<platform::FieldVisits> visits_;
    std::string messageCaption_;
};
