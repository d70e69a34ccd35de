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
// The text as shown on screen: CR LF, a lone CR (character 13) and LF all become one line
// break. The text itself (in files, in Melding) is untouched.
inline QString screenText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

}  // namespace platform
