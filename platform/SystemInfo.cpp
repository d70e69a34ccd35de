/*
 * Keeps registry-like values in memory, and starts programs and tests for files through
 * replaceable hooks. Values enter through the setters, called directly or by loadRegFile, and
 * leave through GetKeyValue; both sides fold the key path and value name alike, so case and outer
 * backslashes do not affect a match. The store and the two hooks are function-local statics shared
 * by the whole program. While a hook is empty, the real Qt call does the work.
 */
#include "platform/SystemInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <optional>
#include <utility>

namespace platform {
namespace {
QString fold(const QString& s) { return s.toCaseFolded(); }

// Registry key paths: "\" separated, case-insensitive, no leading/trailing "\".
QString keyPath(const QString& key) {
    // Blanks go first, because an outer blank would hide a backslash from the loops below.
    // "\Software\Tool\" becomes "software\tool".
    QString k = key.trimmed();
    while (k.startsWith(u'\\')) k.remove(0, 1);
    while (k.endsWith(u'\\')) k.chop(1);
    return fold(k);
}

std::optional<std::uint32_t> rootByName(const QString& name) {
    const QString n = name.toUpper();
    if (n == u"HKEY_CLASSES_ROOT" || n == u"HKCR") return HKEY_CLASSES_ROOT_KEY;
    if (n == u"HKEY_CURRENT_USER" || n == u"HKCU") return HKEY_CURRENT_USER_KEY;
    if (n == u"HKEY_LOCAL_MACHINE" || n == u"HKLM") return HKEY_LOCAL_MACHINE_KEY;
    if (n == u"HKEY_USERS" || n == u"HKU") return HKEY_USERS_KEY;
    if (n == u"HKEY_CURRENT_CONFIG" || n == u"HKCC") return HKEY_CURRENT_CONFIG_KEY;
    return std::nullopt;
}

// A quoted .reg string starting at s[pos] == '"'; pos moves past the closing quote.
std::optional<QString> quoted(const QString& s, qsizetype& pos) {
    if (pos >= s.size() || s[pos] != u'"') return std::nullopt;
    QString out;
    for (++pos; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (c == u'\\' && pos + 1 < s.size()) {
            out += s[++pos];
        } else if (c == u'"') {
            ++pos;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// Built on first use, so the hook exists however early it is asked for. The reference lets
// setProgramStarter exchange it in place.
ProgramStarter& starter() {
    static ProgramStarter s;
    return s;
}

FileExistsCheck& existsCheck() {
    static FileExistsCheck c;
    return c;
}
}  // namespace

void KeyValueStore::setString(std::uint32_t root, const QString& key, const QString& valueName,
                              const QString& text) {
    // Overwrites an earlier entry of the same folded name, whatever its type was.
    values_[{root, keyPath(key), fold(valueName)}] = Entry{Type::String, text, 0};
}

void KeyValueStore::setDWord(std::uint32_t root, const QString& key, const QString& valueName,
                             std::uint32_t number) {
    values_[{root, keyPath(key), fold(valueName)}] = Entry{Type::DWord, {}, number};
}

void KeyValueStore::setOther(std::uint32_t root, const QString& key, const QString& valueName,
                             const QString& raw) {
    values_[{root, keyPath(key), fold(valueName)}] = Entry{Type::Other, raw, 0};
}

void KeyValueStore::clear() { values_.clear(); }

// Adds to what the store already holds; a name that occurs again takes the later value. Each
// header line sets the root and key for the value lines after it.
bool KeyValueStore::loadRegFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    std::optional<std::uint32_t> root;
    QString key;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QString full = line.mid(1, line.size() - 2);
            const qsizetype slash = full.indexOf(u'\\');
            // An unknown root leaves this empty, which skips the value lines up to the next
            // header. HKLM\Software\Tool splits into the root HKLM and the key Software\Tool.
            root = rootByName(slash < 0 ? full : full.left(slash));
            key = slash < 0 ? QString() : full.mid(slash + 1);
            continue;
        }
        if (!root || !line.startsWith(u'"')) continue;
        qsizetype pos = 0;
        const auto name = quoted(line, pos);
        // The equals sign must directly follow the closing quote, where quoted() left pos; a blank
        // between them makes the line skipped.
        if (!name || pos >= line.size() || line[pos] != u'=') continue;
        ++pos;
        const QString rest = line.mid(pos);
        if (rest.startsWith(u'"')) {
            qsizetype p = 0;
            if (const auto text = quoted(rest, p)) setString(*root, key, *name, *text);
        } else if (rest.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
            // QString::toUInt with a base is locale-independent.
            bool ok = false;
            const uint hex = rest.mid(6).trimmed().toUInt(&ok, 16);
            // dword:00000105 stores 261. Digits that are not hexadecimal, or a number beyond 32
            // bits, leave ok false and store nothing.
            if (ok) setDWord(*root, key, *name, hex);
        } else {
            setOther(*root, key, *name, rest);
        }
    }
    return true;
}

bool KeyValueStore::GetKeyValue(std::uint32_t root, const QString& keyName, const QString& valueName,
                                QString& value, bool cutAtFirstNul) const {
    const auto it = values_.find({root, keyPath(keyName), fold(valueName)});
    if (it == values_.end()) {
        value.clear();
        return false;
    }
    const Entry& e = it->second;
    switch (e.type) {
    case Type::String: {
        // Works on a copy, so the stored text stays whole. For a, NUL, b, NUL the default gives a,
        // NUL, b, while cutAtFirstNul gives just a.
        QString t = e.text;
        if (cutAtFirstNul) {
            const qsizetype nul = t.indexOf(QChar(0));
            if (nul >= 0) t.truncate(nul);
        } else if (t.endsWith(QChar(0))) {
            t.chop(1);
        }
        value = t;
        break;
    }
    case Type::DWord:
        // Upper-cases the digits but not the prefix: 171 gives &hAB.
        value = QStringLiteral("&h") + QString::number(e.number, 16).toUpper();
        break;
    case Type::Other:
        break;
    }
    return true;
}

KeyValueStore& systemKeys() {
    static KeyValueStore store;
    return store;
}

bool startProgram(const QString& program, const QStringList& arguments) {
    // Checked before the hook, so a replacement is not called with an empty program name.
    if (program.isEmpty()) return false;
    if (starter()) return starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

// Returns the previous hook, so that a caller can put it back later.
ProgramStarter setProgramStarter(ProgramStarter s) { return std::exchange(starter(), std::move(s)); }

bool fileExists(const QString& path) {
    // A replacement check also receives empty paths; the test for emptiness below belongs to the
    // real check.
    if (existsCheck()) return existsCheck()(path);
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

FileExistsCheck setFileExistsCheck(FileExistsCheck c) { return std::exchange(existsCheck(), std::move(c)); }

}  // namespace platform
