// Sizes in the windows' descriptions are twips: 1440 per logical inch.
#pragma once

class QWidget;
class QRect;

namespace twips {
// Pixels for a length in twips at the screen's logical resolution.
int toPixels(double twips);
// Twips for a length in pixels.
double fromPixels(int pixels);

// Places a widget (a child inside its parent, a window on the screen) with
// left, top, width and height in twips.
void setGeometryTwips(QWidget* w, double left, double top, double width, double height);
void resizeTwips(QWidget* w, double width, double height);
void moveTwips(QWidget* w, double left, double top);
// The screen's available size in twips.
double screenWidth();
double screenHeight();
// Centres a window on its screen: left = (screen width - width) / 2, the same for top.
void centreOnScreen(QWidget* w);
}  // namespace twips
