// Sizes in the windows' descriptions are twips: 1440 per logical inch.
#pragma once

class QWidget;

namespace twips {
// Pixels for a length in twips at the screen's logical resolution.
int toPixels(double twips);
// Twips for a length in pixels.
double fromPixels(int pixels);
}  // namespace twips
