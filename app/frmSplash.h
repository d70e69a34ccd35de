// The splash screen shown while the program starts.
#pragma once

#include <QWidget>
#include <string>

class QFrame;
class QLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();
    QFrame* Frame1;
    QLabel* imgLogo;
    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblPlatform;
};

// The version line: string 2 and major.minor.revision of the build (no trailing blanks).
std::string splashVersionLine();
// The application title of the build.
inline constexpr const char* kApplicationTitle = "Tarvomet";
