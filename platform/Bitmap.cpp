#include "platform/Bitmap.h"

#include <QWidget>

namespace platform {

bool saveBitmap(const QImage& image, const QString& path) {
    if (image.isNull() || path.isEmpty()) return false;
    // BMP files of 24 bits per pixel: drop any alpha channel.
    const QImage rgb = image.hasAlphaChannel() || image.format() != QImage::Format_RGB32
                           ? image.convertToFormat(QImage::Format_RGB32)
                           : image;
    return rgb.save(path, "BMP");
}

bool saveWidgetBitmap(QWidget* widget, const QString& path) {
    if (!widget) return false;
    return saveBitmap(widget->grab().toImage(), path);
}

}  // namespace platform
