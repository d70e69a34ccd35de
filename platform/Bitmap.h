// Saving pictures as Windows bitmap files.
#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace platform {

// Writes `image` to `path` as a BMP; false when the image is empty, the path
// is empty or the file cannot be written.
bool saveBitmap(const QImage& image, const QString& path);
// The widget as shown on screen (QWidget::grab()).
bool saveWidgetBitmap(QWidget* widget, const QString& path);

}  // namespace platform
