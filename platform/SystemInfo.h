// System information: a read-only key/value store in the shape of the Windows
// registry, and starting a program. On Linux the store is empty unless filled
// (from a .reg-style file or by code), so lookups fail.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>

namespace platform {

// Root keys by their classic handle values.
inline constexpr std::uint32_t HKEY_CLASSES_ROOT_KEY = 0x80000000u;
inline constexpr std::uint32_t HKEY_CURRENT_USER_KEY = 0x80000001u;
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE_KEY = 0x80000002u;
inline constexpr std::uint32_t HKEY_USERS_KEY = 0x80000003u;
inline constexpr std::uint32_t HKEY_CURRENT_CONFIG_KEY = 0x80000005u;

class KeyValueStore {
public:
    enum class Type { String = 1, DWord = 4, Other = 3 };

    // Key and value names are compared without regard to case.
    void setString(std::uint32_t root, const QString& key, const QString& valueName, const QString& text);
    void setDWord(std::uint32_t root, const QString& key, const QString& valueName, std::uint32_t number);
    void setOther(std::uint32_t root, const QString& key, const QString& valueName, const QString& raw);
    void clear();
    bool empty() const { return values_.empty(); }

    // Reads a .reg-style file:
    //   [HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools\MSINFO]
    //   "PATH"="/usr/bin/tool"        (\\ and \" escaped inside quotes)
    //   "Count"=dword:00000105
    // Lines starting with ';' and unknown lines are skipped. false when the file cannot be read.
    bool loadRegFile(const QString& path);

    // The lookup: true and `value` := the value's text when the key holds it;
    // false and `value` := "" otherwise. A string value loses one trailing NUL
    // (cutAtFirstNul: everything from its first NUL); a whole number gives
    // "&h" and its hexadecimal digits ("&h105"); any other type leaves `value`
    // as it was and returns true.
    bool GetKeyValue(std::uint32_t root, const QString& keyName, const QString& valueName, QString& value,
                     bool cutAtFirstNul = false) const;

private:
    struct Entry {
        Type type;
        QString text;
        std::uint32_t number = 0;
    };
    using Key = std::tuple<std::uint32_t, QString, QString>;
    std::map<Key, Entry> values_;
};

// The program's store (empty at start).
KeyValueStore& systemKeys();

// Starts `program` with `arguments` detached (QProcess::startDetached, no
// shell). false when it cannot be started. Replaceable for tests.
bool startProgram(const QString& program, const QStringList& arguments = {});
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
ProgramStarter setProgramStarter(ProgramStarter starter);  // empty restores QProcess

// Whether `path` names an existing file (not a folder). Replaceable for tests.
bool fileExists(const QString& path);
using FileExistsCheck = std::function<bool(const QString& path)>;
FileExistsCheck setFileExistsCheck(FileExistsCheck check);  // empty restores the real check

}  // namespace platform
