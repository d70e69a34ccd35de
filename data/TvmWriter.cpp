/*
 * Builds the text of a series in memory and, as a separate step, puts finished bytes on disk. Each
 * value is tried against the reader's own line parser, so the digits written are chosen by what
 * loading would give back. The disk step works on a neighbouring temporary file and touches the
 * target's content only by the final rename; the failures before it leave the old file in place.
 */
#include "data/TvmWriter.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "core/DisplayPattern.h"
#include "core/GlobalBAS.h"
#include "data/TvmReader.h"

std::string tvmValueText(double value) {
    const std::string plain = plainNumberText(value);
    // For 0.1 + 0.2 the 15-digit text "0.3" reads back as another number, so the code goes on to
    // "0.30000000000000004". A value that is not finite leaves here, as more digits cannot help
    // it.
    if (!std::isfinite(value) || tvmLineValue(plain) == value) return plain;
    // The shortest digits that read back; their decimal exponent chooses the form.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string scientific(buf, r.ptr);  // "1.2345678901234567e-05": two exponent digits at least
    const size_t e = scientific.find('e');
    int exponent = 0;
    const char* digits = scientific.data() + e + 1;
    // from_chars takes a minus sign but no plus sign.
    if (*digits == '+') ++digits;
    std::from_chars(digits, scientific.data() + scientific.size(), exponent);
    // Exponent -4 (0.00012...) still gets the fixed form and -5 the exponent form; at the other
    // end 14 is fixed and 15 is not.
    if (exponent < -4 || exponent >= 15) {
        scientific[e] = 'E';
        return scientific;
    }
    r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string TvmFileText(const GlobalBAS& g) {
    std::string text;
    const int m = static_cast<int>(g.M);
    // Index 0 holds the median, not a value of the series, so it is skipped. The size test keeps
    // an M larger than the array from reading past its end.
    for (int k = 1; k <= m && k < static_cast<int>(g.C.size()); ++k) {
        text += tvmValueText(g.C[static_cast<size_t>(k)]);
        text += "\r\n";
    }
    return text;
}

namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    std::random_device rd;
    std::mt19937_64 gen(rd());
    const auto name = target.filename().string();
    for (int attempt = 0; attempt < 20; ++attempt) {
        auto candidate = target;
        candidate.replace_filename("." + name + ".tmp" + std::to_string(gen() % 1000000000ULL));
        std::error_code ec;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
    auto fallback = target;
    fallback.replace_filename("." + name + ".tmp");
    return fallback;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        if (error) *error = "is a folder";
        return false;
    }
    // An existing file that may not be written stays as it is.
    const bool exists = fs::exists(target, ec);
    if (exists) {
        // Append mode tests write access without emptying the file. The rename alone would not do,
        // since on some systems it needs rights on the folder only.
        std::ofstream probe(target, std::ios::binary | std::ios::app);
        if (!probe) {
            if (error) *error = "the file may not be written";
            return false;
        }
    }
    const fs::path temp = temporaryBeside(target);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            if (error) *error = "cannot create the file";
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // The flush brings out errors such as a full disk while the target is still untouched.
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            if (error) *error = "cannot write the file";
            return false;
        }
        out.close();
        if (out.fail()) {
            fs::remove(temp, ec);
            if (error) *error = "cannot write the file";
            return false;
        }
    }
    if (exists) {
        std::error_code ignore;
        // The rename brings the temporary file's permissions along, so the old file's are copied
        // first; a failure here does not stop the write.
        fs::permissions(temp, fs::status(target, ignore).permissions(), ignore);
    }
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove(temp, ignore);
        if (error) *error = ec.message();
        return false;
    }
    return true;
}
