/*
 * Creates labels and value boxes as children of the given parent, which then owns them, and places
 * them in twips.
 */
#include "app/NumberedControls.h"

#include <QLabel>
#include <QLineEdit>

#include "platform/Twips.h"

namespace controls {

QFont fixedPitchFont() {
    QFont f(QStringLiteral("Courier New"));
    // Steers font matching to another typewriter face where Courier New is not installed.
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, int caption, int tooltip, double x, double y, double w,
              double h) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    // Without a caption number no Tag is set, so SchermTekstenLaden leaves the text alone. With
    // 12, the label reads "12" until the loop finds its text.
    if (caption) {
        l->setProperty("Tag", caption);
        l->setText(QString::number(caption));
    }
    if (tooltip) l->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(l, x, y, w, h);
    return l;
}

QLineEdit* box(QWidget* parent, const char* name, int tooltip, double x, double y, double w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFont(fixedPitchFont());
    if (tooltip) e->setToolTip(QString::number(tooltip));
    twips::setGeometryTwips(e, x, y, w, 315);
    return e;
}

QLabel* stepMark(QWidget* frame, double w, double h) {
    QLabel* l = label(frame, QStringLiteral("WindnrLbl"), 0, 0, 0, 0, w, h);
    // font() gives read-only access, so a copy is changed and set back.
    QFont small = l->font();
    small.setPixelSize(8);
    l->setFont(small);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace controls
