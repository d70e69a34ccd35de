// The <name>.LOG file: the frame that every window's "Append to text file"
// entry shares, the layout of a block's lines and the Report submenu caption.
// Plain C++ over the shared data block; the windows only build their blocks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line of a log block built from items: text() appends an item directly,
// tab(n) pads with blanks so that the next item starts at column n (counted
// from 1). When the line already reaches past column n, the line is ended and
// the next item starts at column n of a new line. Columns count from the last
// line break, including one that an item itself contains.
class LogLine {
public:
    LogLine() = default;
    explicit LogLine(std::string_view text) { this->text(text); }
    LogLine& text(std::string_view s);
    LogLine& tab(int column);
    const std::string& str() const { return text_; }
    operator std::string() const { return text_; }

private:
    int column() const;  // 1-based column where the next character goes
    std::string text_;
};

// A block is a list of lines; a line may hold inner line breaks (CR LF) from
// its items or from a tab that wrapped. Every line is written with CR LF.
using LogBlock = std::vector<std::string>;

// The log file's name for a data set name. A name without a "." in its file
// part gives the trimmed name followed by ".LOG"; otherwise only the file
// name's extension (after its last ".") is replaced by "LOG". Only the file
// part (after the last "/" or "\") is searched, so a dotted folder is kept as
// it is, and "weld.v2.tvm" keeps its own log beside "weld.v1.tvm".
std::string LogNaamBepalen(const std::string& naam);

// The caption of the Report submenu's log entry: "To file " and the log
// file's name when there is a name, else "Append to text file <name>.LOG".
std::string LogMenuCaption(const std::string& naam);

// "date: " and the date as "d mmm yyyy" (day without leading zero, English
// abbreviated month, four-digit year). month is 1..12.
std::string LogDateItem(int year, int month, int day);
// The same for today's local date.
std::string LogDateItemToday();

// Appends the lines to the file (created when missing), each ended by CR LF.
// Returns false when the file cannot be opened or written; `error` then
// holds the reason.
bool AppendLogLines(const std::string& path, const LogBlock& lines, std::string* error = nullptr);

// The append frame behind every window's "Append to text file <name>.LOG":
// refuses an unnamed data set (unless refuseUnnamed is false), forms
// G.LogFile, appends the block and confirms with a message box. A failed
// append is reported with a message that names the file and leaves G.LogFile
// as it was. Returns true when the block was written.
bool MenuLogAppend(const LogBlock& block, bool refuseUnnamed = true);
