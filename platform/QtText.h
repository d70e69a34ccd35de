// Texts between the program's std::string and Qt's QString, and string-table texts as QString.
#pragma once

#include <QString>
#include <string>

#include "core/StringTable.h"

namespace platform {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string str(const QString& s) { return s.toStdString(); }
// The text of a string-table number.
inline QString res(int number) { return QString::fromStdString(LoadResString(number)); }

}  // namespace platform
