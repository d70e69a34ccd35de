// Screen texts: controls carry the string numbers of their texts and the control-text loop
// SchermTekstenLaden replaces the numbers by the texts when a window is loaded.
//
// Where a control keeps its numbers:
//   QLabel, QPushButton, QGroupBox/QFrame, QRadioButton, QCheckBox: caption number in the dynamic
//       property "Tag", tooltip number as its designed toolTip() text;
//   QLineEdit, QTextEdit, QPlainTextEdit (text boxes): tooltip number as toolTip() (their text is left alone);
//   QComboBox: number of its shown text in "Tag", tooltip number as toolTip();
//   QMenu / QAction (menus): caption number in "Tag" (or, without one, as the designed caption);
//   CommonDialog: title number in "Tag";
//   TabStrip: each tab's caption and tooltip numbers (TabStrip::numbers()).
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A file dialog's settings as designed on a window; the title number is its "Tag".
class CommonDialog : public QObject {
    Q_OBJECT
public:
    explicit CommonDialog(QObject* parent = nullptr, const QString& name = {});
    QString DialogTitle;
};

// The numeric value at the start of a text (leading blanks and a sign allowed); 0 when there is none.
int numericValue(const QString& text);

struct ScreenTextOptions {
    // A tooltip that holds no number becomes "" (the usual rule); false keeps it as designed.
    bool clearTooltipWithoutNumber = true;
};

// Replaces the numbers by the texts, visiting the window's controls in their order.
void SchermTekstenLaden(QWidget* window);
void SchermTekstenLaden(QWidget* window, const ScreenTextOptions& options);
