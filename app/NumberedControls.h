// Controls created as a window designs them: placed in twips and carrying the string numbers of
// their caption and tooltip, which the control-text loop (app/ScreenTexts.h) replaces by the texts.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace controls {

// Names a control and gives it the string numbers of its caption ("Tag", 0: none) and its tooltip
// (0: none) for the control-text loop.
template <class W>
W* numbered(W* w, const char* name, int caption, int tooltip = 0) {
    w->setObjectName(name);
    if (caption > 0) w->setProperty("Tag", caption);
    if (tooltip > 0) w->setToolTip(QString::number(tooltip));
    return w;
}

// The fixed-pitch font of shown numbers (Courier New), so that right-aligned values line up.
QFont fixedPitchFont();

// A plain-text label (names and units are the user's text, never markup) with its caption
// number (0: none) and tooltip number (0: none).
QLabel* label(QWidget* parent, const QString& name, int caption, int tooltip, double x, double y, double w,
              double h = 285);

// The step mark in a window's top right corner: a centred label of 8-pixel text filling its frame.
QLabel* stepMark(QWidget* frame, double w, double h);

// A read-only value box in the fixed-pitch font, 315 twips high, with its tooltip number (0: none).
QLineEdit* box(QWidget* parent, const char* name, int tooltip, double x, double y, double w);

}  // namespace controls
