/*
 * Lays out text in columns, derives a log file's name from a data set's name and appends blocks of
 * lines to that file. MenuLogAppend ties the steps together: it takes G.Naam, passes it through
 * LogNaamBepalen, hands the block to AppendLogLines and tells the user the outcome. On the way it
 * overwrites the shared G.LogFile, G.Melding and G.MeldingTitel.
 */
#include "data/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>

#include "core/GlobalBAS.h"
#include "core/InputChecks.h"
#include "core/MessageBox.h"
#include "core/StringTable.h"

// Rescans the text after its last line break on each call, so there is no counter to keep in step
// with text_. For a CR LF pair the search finds the LF, and counting starts right behind it.
int LogLine::column() const {
    const auto lf = text_.find_last_of("\r\n");
    const size_t start = (lf == std::string::npos) ? 0 : lf + 1;
    // Columns count characters: continuation bytes of UTF-8 take none.
    int characters = 0;
    for (size_t k = start; k < text_.size(); ++k)
        if ((static_cast<unsigned char>(text_[k]) & 0xC0) != 0x80) ++characters;
    return characters + 1;
}

LogLine& LogLine::text(std::string_view s) {
    text_.append(s);
    return *this;
}

LogLine& LogLine::tab(int column) {
    if (column < 1) column = 1;
    int current = this->column();
    // Equality does not wrap: an item that ends just before the wanted column is followed directly
    // by the next one. After 12 characters the column is 13, so tab(13) adds nothing, tab(20) adds
    // 7 blanks and tab(10) starts a new line with 9 blanks.
    if (current > column) {
        text_ += "\r\n";
        current = 1;
    }
    text_.append(static_cast<size_t>(column - current), ' ');
    return *this;
}

std::string LogNaamBepalen(const std::string& naam) {
    const auto sep = naam.find_last_of("/\\");
    const size_t fileStart = (sep == std::string::npos) ? 0 : sep + 1;
    // The last dot of the whole path counts only when it lies in the file part. In "a.b/weld" the
    // dot comes before fileStart, so the result is "a.b/weld.LOG" and not "a.LOG".
    const auto lastDot = naam.rfind('.');
    const auto dot = (lastDot == std::string::npos || lastDot < fileStart) ? std::string::npos : lastDot;
    if (dot == std::string::npos) return trimBlanks(naam) + ".LOG";
    return naam.substr(0, dot + 1) + "LOG";
}

std::string LogMenuCaption(const std::string& naam) {
    if (naam.empty()) return LoadResString(62);
    return LoadResString(745) + LogNaamBepalen(naam);
}

std::string LogDateItem(int year, int month, int day) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1..12 gives an empty name instead of reading past the table.
    const char* mon = (month >= 1 && month <= 12) ? kMonths[month - 1] : "";
    return "date: " + std::to_string(day) + " " + mon + " " + std::to_string(year);
}

std::string LogDateItemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // std::tm counts years from 1900 and months from 0.
    return LogDateItem(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool AppendLogLines(const std::string& path, const LogBlock& lines, std::string* error) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    // Cleared first, so that a code left by an earlier call is not reported as the reason here.
    // The fixed texts below serve when the stream sets no code.
    errno = 0;
    // Binary mode keeps the CR LF pairs as built; text mode on Windows would turn each LF into
    // another CR LF.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) {
        if (error) *error = errno ? std::strerror(errno) : "cannot open";
        return false;
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes the buffered bytes out now, so that a write error shows in the stream state while it
    // can still be reported.
    out.flush();
    if (!out) {
        if (error) *error = errno ? std::strerror(errno) : "cannot write";
        return false;
    }
    out.close();
    if (out.fail()) {
        if (error) *error = "cannot close";
        return false;
    }
    return true;
}

bool MenuLogAppend(const LogBlock& block, bool refuseUnnamed) {
    if (refuseUnnamed && G.Naam.empty()) {
        G.MeldingTitel = LoadResString(735);
        G.Melding = LoadResString(740);
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
        return false;
    }
    // Kept because G.LogFile takes the new name before the append is tried; the failure branch
    // puts it back.
    const std::string previous = G.LogFile;
    const std::string target = LogNaamBepalen(G.Naam);
    G.LogFile = target;
    std::string reason;
    if (!AppendLogLines(target, block, &reason)) {
        G.LogFile = previous;
        G.MeldingTitel = LoadResString(735);
        G.Melding = "The log file " + target + " could not be written (" + reason +
                    "). No data appended.";
        MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    G.MeldingTitel = LoadResString(732);
    G.Melding = LoadResString(733) + target;
    MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::None);
    return true;
}
