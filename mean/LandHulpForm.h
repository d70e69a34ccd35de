// Land's progress window: the bracket and the last step of the search for
// Land's factor, and the factor found. One default instance, created on first
// use and never destroyed by the computation; the mean window shows it, owned
// by itself, around Land's computation.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;

class LandHulpForm : public QWidget {
    Q_OBJECT
public:
    explicit LandHulpForm(QWidget* owner = nullptr);

    QLabel* InitLbl;
    QLineEdit* InitTxb[2];
    QLabel* StreepjeLbl[2];
    QLabel* Secant;
    QLineEdit* SecantTxb[2];
    QLabel* ConFactLbl;
    QLineEdit* ConFactTxb;

    // Shows the window modeless, owned by `owner` (kept on top of it).
    void showOwnedBy(QWidget* owner);

    // The calls of the GUI's CoreUi, one per event of Land's computation
    // (texts arrive formatted; every call repaints at once, as no event loop
    // runs during the computation):
    // landProgressStart: a search starts on [x1, x2]; the step and factor boxes are emptied.
    void showSearchStart(const std::string& x1, const std::string& x2);
    // landProgressStep: kind of the step, then B and A after it; wholeWindow
    // false repaints only the Secant label, true the whole window.
    void showStep(const std::string& kind, const std::string& b, const std::string& a, bool wholeWindow);
    // landProgressFactor: Land's factor C.
    void showFactor(const std::string& c);
};

// The default instance, created (hidden) on first use.
LandHulpForm& landHulpForm();
// Whether the default instance exists (without creating it).
bool landHulpFormLoaded();
// Destroys the default instance (tests; the end of the program).
void destroyLandHulpForm();
