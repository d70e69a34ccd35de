// Reader of the two coefficient files (normal scores, normal distribution,
// Shapiro-Wilk constants) into the tables of the shared data block G.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Reads TARVOMET.COF and asr94COF.txt from the current working directory.
// Never shows a message: a missing file leaves all its positions 0, a short
// file leaves the positions after its last number 0, an item that is not a
// number leaves its own position 0.
void LeesCoefficienten();

// The same, from the two given files.
void LeesCoefficienten(const std::filesystem::path& cofFile, const std::filesystem::path& asrFile);

// The same, from the two fixed names inside the given directory.
void LeesCoefficientenUit(const std::filesystem::path& directory);

// The first `count` items of a coefficient file as numbers. Blanks before an
// item are skipped; an item ends at a comma, a blank, a tab or the line end,
// and blanks around one comma make one separator (so "1 , 2" is two items,
// "1,,2" three with an empty middle one, and a comma at a line end adds
// nothing). A number has a period as decimal mark and an optional exponent
// (1.2E-05). An item that is not a number, and every position beyond the end
// of the file (or of a missing file), is 0.
std::vector<double> LeesCoefficientItems(const std::filesystem::path& file, int count);

// The two files by name, each with the first of `folders` that holds it as a readable file
// (an empty path where none does).
struct CoefficientFileSearch {
    std::filesystem::path cofFile;  // TARVOMET.COF
    std::filesystem::path asrFile;  // asr94COF.txt
    // The names of the files that no folder holds, in the order above.
    std::vector<std::string> missing;
};
CoefficientFileSearch findCoefficientFiles(const std::vector<std::filesystem::path>& folders);

// Reads the files from the folders as findCoefficientFiles() finds them; a file that no folder
// holds leaves its tables 0. Returns the search, whose `missing` names those files.
CoefficientFileSearch readCoefficientFiles(const std::vector<std::filesystem::path>& folders);

// The start-up's notice of coefficient files that no folder holds: which files, what they are
// needed for, and the folders searched (each once). "" when none is missing.
std::string missingCoefficientFilesMessage(const std::vector<std::string>& missing,
                                           const std::vector<std::filesystem::path>& folders,
                                           const std::string& lineBreak);
