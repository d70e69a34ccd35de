/*
 * Turns Qt's application directory into a native-separator path, passing through UTF-16 so that
 * non-ASCII folder names keep their characters.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

std::filesystem::path programFolder() {
    if (!QCoreApplication::instance()) return {};
    const QString dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty()) return {};
    return std::filesystem::path(QDir::toNativeSeparators(dir).toStdU16String());
}

}  // namespace platform
