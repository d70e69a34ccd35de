// Reading a .tvm raw data file: one value per line, 2 to 2000 values, each
// from 1E-10 to 1E+10. The text is checked completely before anything of the
// current data set is touched; an accepted series is then stored as a whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a file's text as the reader sees them: a carriage return with a
// line feed, a carriage return alone or a line feed alone ends a line, so
// files from any system read alike; a UTF-8 byte-order mark at the start is
// not part of the first line. Text after the last line end is a last line;
// nothing after it is none.
std::vector<std::string> tvmLines(std::string_view text);

// The value of one line: blanks around it removed, decimal separators
// normalised (comma or period), then read as the input checks read a number
// ("D" is an exponent letter too).
double tvmLineValue(std::string_view line);

// A line that holds more than one number, as a column export writes it
// ("1<TAB>2<TAB>3", "1.5 2.5", "1 000"): a run of blanks or tabs with a digit or
// decimal separator before it and a digit, decimal separator or sign after it.
// The value reading ignores blanks and tabs anywhere, so such a line would read
// as one number made of all its digits. Blanks and tabs around the number are
// no fault.
bool tvmLineJoinsNumbers(std::string_view line);

struct TvmReadResult {
    // Message of a line that holds more than one number; it has no string of its own.
    static constexpr int JoinedNumbers = -1;

    // 0 when accepted, otherwise the number of the message string: 915 more
    // than 2000 values, 920 a value outside 1E-10..1E+10, 925 fewer than 2;
    // or JoinedNumbers.
    int message = 0;
    // Lines counted by the check; at a bad value or a line of several numbers,
    // the position of that line.
    int count = 0;
    // The accepted values in file order (empty when refused).
    std::vector<double> values;

    bool accepted() const { return message == 0; }
};

// Checks a file's text and returns its values or the message to show. The
// priorities: a bad value stops the count (920); more than 2000 lines give 915
// while counting goes on; fewer than 2 counted lines give 925 over either. A
// line of several numbers stops the count too and is reported over the other
// three, since its message names the line to mend.
TvmReadResult readTvmText(std::string_view text);

// The message of a refused file, untrimmed: the string of its number, or for a
// line of several numbers a text that names that line.
std::string tvmRefusalText(const TvmReadResult& result);

// Reads a whole file into `text`; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::string& text);

// Stores an accepted series as the current raw data set in the shared data
// block: name, M, the values sorted ascending with the median at 0, their
// logarithms, the default detection range (0.95 x lowest, 1.05 x highest), the
// regression indices, the flags and the degrees of freedom.
void storeTvmSeries(const std::string& name, const std::vector<double>& values);
