/*
 * Turns a double into display text in two steps: FormatPatroon picks a pattern by magnitude and
 * formatNumber renders the value with it; displayNumber chains the two. Rendering works on the 15
 * significant digits that digits15 gets from std::to_chars, so rounding happens on decimal
 * characters, not on binary fractions. fixedDigits rounds for patterns without an exponent, while
 * formatNumber cuts the mantissa itself for patterns with one. plainNumberText is the base of
 * strText and also gives FormatPatroon the text whose length and point position set the blanks and
 * digit places. The one piece of shared state read is G.AantalCijfers.
 */
#include "DisplayPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "GlobalBAS.h"

namespace {

// n copies of c; a count below zero gives nothing.
std::string repeat(int n, char c) { return n > 0 ? std::string(static_cast<size_t>(n), c) : std::string(); }

// The 15 significant decimal digits of |x| (x finite, not zero) and the decimal
// exponent of the first one: |x| ~ d0.d1...d14 * 10^exp.
struct Digits15 {
    std::string digits;  // exactly 15 characters '0'..'9'
    int exp = 0;
};

// 1234.5 is printed as "1.23450000000000e+03" and split into digits "123450000000000" and exp 3. A
// carry such as 9.999... to 10 is already settled by to_chars, exponent included.
Digits15 digits15(double x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    Digits15 d;
    const char* p = buf;
    d.digits.push_back(*p++);
    if (p < r.ptr && *p == '.') ++p;
    while (p < r.ptr && *p != 'e') d.digits.push_back(*p++);
    if (p < r.ptr) ++p;  // 'e'
    int e = 0;
    // from_chars accepts a minus sign but no plus sign, so a '+' has to be stepped over first.
    std::from_chars(*p == '+' ? p + 1 : p, r.ptr, e);
    d.exp = e;
    d.digits.resize(15, '0');
    return d;
}

// Adds one to a string of decimal digits; may grow it by one digit.
void incrementDigits(std::string& s) {
    for (size_t k = s.size(); k-- > 0;) {
        if (s[k] < '9') {
            ++s[k];
            return;
        }
        s[k] = '0';
    }
    // Reached when every digit was '9' (now all '0'), or when s is empty; "99" becomes "100" and
    // "" becomes "1".
    s.insert(s.begin(), '1');
}

// |x| rounded half away from zero to `decimals` decimals, as integer digits
// (no leading zeros, "" for zero) and exactly `decimals` fraction digits.
void fixedDigits(double x, int decimals, std::string& intPart, std::string& fracPart) {
    std::string all;  // |x| * 10^decimals as a whole number
    if (x != 0) {
        const Digits15 d = digits15(x);
        // Number of zeros to append to the 15 digits to get |x| * 10^decimals; negative when
        // digits must be cut off instead.
        const long long shift = static_cast<long long>(d.exp) - 14 + decimals;
        if (shift >= 0) {
            all = d.digits + std::string(static_cast<size_t>(shift), '0');
        } else {
            const long long keep = 15 + shift;  // digits kept
            // 1234.5 with 0 decimals keeps 4 digits, and the next one, '5', lifts "1234" to
            // "1235". With keep = 0 nothing is kept but the first digit still rounds: 0.05 with 1
            // decimal becomes "1", that is 0.1. Below zero the value is under half a unit and
            // stays "".
            if (keep >= 0) {
                all = d.digits.substr(0, static_cast<size_t>(keep));
                if (keep < 15 && d.digits[static_cast<size_t>(keep)] >= '5') incrementDigits(all);
            }
        }
    }
    const size_t lead = all.find_first_not_of('0');
    all = lead == std::string::npos ? std::string() : all.substr(lead);
    const size_t dec = static_cast<size_t>(decimals);
    // Pads on the left so that the split below has enough characters: 0.05 with 2 decimals is "5",
    // becomes "05", and leaves an empty integer part.
    if (all.size() < dec) all.insert(0, dec - all.size(), '0');
    intPart = all.substr(0, all.size() - dec);
    fracPart = all.substr(all.size() - dec);
}

bool isPlaceholder(char c) { return c == '0' || c == '#'; }

// Drops trailing zeros that stand in "#" positions.
void dropOptionalZeros(std::string& frac, const std::string& places) {
    while (!frac.empty() && frac.back() == '0' && places[frac.size() - 1] == '#') frac.pop_back();
}

std::string nonFiniteText(double x) {
    if (std::isnan(x)) return "nan";
    return x < 0 ? "-inf" : "inf";
}

}  // namespace

std::string plainNumberText(double x) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    if (x == 0) return "0";
    const Digits15 d = digits15(x);
    std::string sig = d.digits;
    while (sig.size() > 1 && sig.back() == '0') sig.pop_back();
    std::string out = x < 0 ? "-" : "";
    // d.exp is the exponent after rounding to 15 digits, so a value just under 1E+15 that rounds
    // up to it takes the exponent form too.
    if (d.exp < -4 || d.exp >= 15) {
        out += sig[0];
        if (sig.size() > 1) out += "." + sig.substr(1);
        const int e = d.exp < 0 ? -d.exp : d.exp;
        out += d.exp < 0 ? "E-" : "E+";
        if (e < 10) out += '0';
        out += std::to_string(e);
    } else if (d.exp >= 0) {
        const size_t intLen = static_cast<size_t>(d.exp) + 1;
        // The stripped zeros before the point are put back here: 100 has sig "1" and intLen 3.
        if (sig.size() <= intLen) {
            out += sig + std::string(intLen - sig.size(), '0');
        } else {
            out += sig.substr(0, intLen) + "." + sig.substr(intLen);
        }
    } else {
        // 0.00123 has exp -3 and sig "123": two zeros go between the point and the digits.
        out += "0." + std::string(static_cast<size_t>(-d.exp - 1), '0') + sig;
    }
    return out;
}

std::string strText(double x) {
    std::string s = plainNumberText(x);
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    // NaN is asked for by name because x >= 0 is false for it; it gets the leading blank as well.
    return (x >= 0 || std::isnan(x)) && s[0] != '-' ? " " + s : s;
}

std::string FormatPatroon(const std::optional<double>& Waarde) {
    if (!Waarde) return "";
    return FormatPatroon(*Waarde);
}

std::string FormatPatroon(double x) { return FormatPatroon(x, G.AantalCijfers); }

std::string FormatPatroon(double x, int aantalCijfers) {
    const std::string s = plainNumberText(x);  // has no blanks to trim
    // 1-based position of c in s, with 0 for "not found"; the length arithmetic below relies on
    // both.
    const auto pos1 = [&](char c) -> int {
        const size_t k = s.find(c);
        return k == std::string::npos ? 0 : static_cast<int>(k) + 1;
    };
    const int p = pos1('.');
    int e = pos1('E');
    if (e == 0) e = pos1('e');
    if (e == 0) e = pos1('D');
    if (e == 0) e = pos1('d');
    // Length of the text before the exponent, with the minus sign and the point counted in.
    const int L = e > 0 ? e : static_cast<int>(s.size());
    const double a = std::fabs(x);
    // The patterns assume a precision of at least one; keep the repeat counts sane.
    const int AC = std::clamp(aantalCijfers, 0, 10000);
    const bool neg = x < 0;

    // Whole numbers, zero included, end in column 6: 42 has L = 2 and gets four blanks and "00".
    // For -42 L is 3, giving three blanks and "00", because formatNumber adds the minus sign
    // itself.
    if (a <= 99999 && p == 0 && e == 0) return repeat(6 - L, ' ') + repeat(neg ? L - 1 : L, '0');
    if (a < 1E-320) return "    0.0";
    // Infinities end up here as well. formatNumber recognises these two texts literally, so they
    // must change together with its comparisons.
    if (a > 1E+308) return neg ? "   <0.00E+000" : "    >1.00E+308";
    const std::string lead4 = neg ? "   " : "    ";
    // From here the outer magnitudes are tested first and each later test gets only what is left,
    // so the order matters. The exponent places shrink from three to two to one as the range
    // narrows.
    if (a <= 1E-100 || a >= 1E+100)
        return (neg ? "    " : "     ") + std::string("0.0") + repeat(std::min(L, 5) - 3, '#') + "E+000";
    if (a <= 1E-14 || a >= 1E+15) return lead4 + "0.0" + repeat(std::min(L, 6) - 3, '#') + "E+00";
    if (a <= 1E-10 || a >= 1E+10) return lead4 + "0.0" + repeat(AC - 1, '#') + "E+00";
    if (a < 0.1 || a >= 100000) return lead4 + "0.0" + repeat(AC, '#') + "E+0";
    if (a >= 0.1 && a <= 99999.99999) {
        // p - 1 is the number of integer digits, and the blanks put the point in column 6: 12.5 at
        // precision 3 has p = 3 and gives three blanks and "00.0##". For a negative value p counts
        // the minus sign too, hence p - 2.
        if (!neg) {
            if (p >= 2) return repeat(6 - p, ' ') + repeat(p - 1, '0') + ".0" + repeat(AC - 1, '#');
            return "    0.0" + repeat(AC - 1, '#');
        }
        if (p >= 3) return repeat(6 - p, ' ') + repeat(p - 2, '0') + ".0" + repeat(L - p, '#');
        return "   0.0" + repeat(L - p, '#');
    }
    // NaN also arrives here, since it fails every comparison above; the empty pattern then makes
    // formatNumber fall back on the plain text "nan".
    return "";
}

std::string formatNumber(const std::optional<double>& value, std::string_view pattern) {
    if (!value) return "";
    return formatNumber(*value, pattern);
}

std::string formatNumber(double x, std::string_view pattern) {
    if (pattern.empty()) return plainNumberText(x);

    // The two overflow patterns show the bound that was crossed.
    const size_t firstNonBlank = pattern.find_first_not_of(' ');
    const std::string_view blanks = pattern.substr(0, std::min(firstNonBlank, pattern.size()));
    // Has to come before the split, which would read ">1.00E+308" as the literal ">1", the places
    // ".00E+" and the suffix "308".
    if (firstNonBlank != std::string_view::npos) {
        const std::string_view rest = pattern.substr(firstNonBlank);
        if (rest == ">1.00E+308") return std::string(blanks) + ">1.00E+308";
        if (rest == "<0.00E+000") return std::string(blanks) + "<-1.00E+308";
    }

    // Split: literal prefix, integer places, ".", decimal places, exponent, literal suffix.
    size_t k = 0;
    while (k < pattern.size() && !isPlaceholder(pattern[k]) && pattern[k] != '.') ++k;
    const std::string prefix(pattern.substr(0, k));
    if (k == pattern.size()) return prefix;  // literals only
    std::string intPlaces, decPlaces, expPlaces;
    bool point = false, exponent = false, expPlusSign = false;
    char expLetter = 'E';
    while (k < pattern.size() && isPlaceholder(pattern[k])) intPlaces += pattern[k++];
    if (k < pattern.size() && pattern[k] == '.') {
        point = true;
        ++k;
        while (k < pattern.size() && isPlaceholder(pattern[k])) decPlaces += pattern[k++];
    }
    // An E counts as an exponent only with a sign right behind it; otherwise it starts the literal
    // suffix.
    if (k + 1 < pattern.size() && (pattern[k] == 'E' || pattern[k] == 'e') &&
        (pattern[k + 1] == '+' || pattern[k + 1] == '-')) {
        exponent = true;
        expLetter = pattern[k];
        expPlusSign = pattern[k + 1] == '+';
        k += 2;
        while (k < pattern.size() && isPlaceholder(pattern[k])) expPlaces += pattern[k++];
    }
    const std::string suffix(pattern.substr(k));

    if (!std::isfinite(x)) return prefix + nonFiniteText(x) + suffix;

    const int decimals = static_cast<int>(decPlaces.size());
    // Only "0" places force integer digits; "#" places before the point do not limit or pad the
    // number.
    const int minInt = static_cast<int>(std::count(intPlaces.begin(), intPlaces.end(), '0'));
    std::string intPart, frac;
    int exp10 = 0;
    if (!exponent) {
        fixedDigits(x, decimals, intPart, frac);
    } else {
        // Mantissa with as many integer digits as there are integer places (at least one).
        const int intDigits = std::max<int>(1, static_cast<int>(intPlaces.size()));
        const int sig = intDigits + decimals;
        std::string m;
        if (x != 0) {
            const Digits15 d = digits15(x);
            // 12345 with "00.0E+0" has d.exp 4 and two integer digits, so exp10 is 3 and the
            // result 12.3E+3.
            exp10 = d.exp - (intDigits - 1);
            if (sig >= 15) {
                m = d.digits + std::string(static_cast<size_t>(sig - 15), '0');
            } else {
                m = d.digits.substr(0, static_cast<size_t>(sig));
                if (d.digits[static_cast<size_t>(sig)] >= '5') {
                    incrementDigits(m);
                    // A carry through all nines adds a digit, which moves into the exponent: 9.96
                    // with "0.0E+0" goes from "99" to "100", is cut to "10" and shows as 1.0E+1.
                    if (static_cast<int>(m.size()) > sig) {
                        m.pop_back();
                        ++exp10;
                    }
                }
            }
        } else {
            m = std::string(static_cast<size_t>(sig), '0');
        }
        intPart = m.substr(0, static_cast<size_t>(intDigits));
        frac = m.substr(static_cast<size_t>(intDigits));
        // Only the mantissa of zero starts with '0'; it is emptied here and refilled below to the
        // number of "0" places.
        const size_t lead = intPart.find_first_not_of('0');
        intPart = lead == std::string::npos ? std::string() : intPart.substr(lead);
    }
    if (static_cast<int>(intPart.size()) < minInt) intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');
    // Here frac has one character per decimal place, so both can be indexed alike. With ".0##" the
    // digits "500" shrink to "5" and "000" to "0".
    dropOptionalZeros(frac, decPlaces);

    // A negative number that rounds to zero digits is shown without its sign.
    const bool allZero = intPart.find_first_not_of('0') == std::string::npos &&
                         frac.find_first_not_of('0') == std::string::npos;
    std::string out = prefix;
    if (x < 0 && !allZero) out += '-';
    out += intPart;
    // The point follows the pattern even when no decimals remain: 5 with "0.##" gives "5.".
    if (point) out += "." + frac;
    if (exponent) {
        out += expLetter;
        // A negative exponent shows its sign under both "E+" and "E-"; only "E+" writes a plus.
        if (exp10 < 0) out += '-';
        else if (expPlusSign) out += '+';
        std::string digits = std::to_string(exp10 < 0 ? -exp10 : exp10);
        const int minExp = static_cast<int>(std::count(expPlaces.begin(), expPlaces.end(), '0'));
        if (exp10 == 0 && minExp == 0) digits.clear();
        if (static_cast<int>(digits.size()) < minExp) digits.insert(0, static_cast<size_t>(minExp) - digits.size(), '0');
        out += digits;
    }
    return out + suffix;
}

std::string displayNumber(const std::optional<double>& value) {
    if (!value) return "";
    return displayNumber(*value);
}

std::string displayNumber(double value) { return formatNumber(value, FormatPatroon(value)); }

std::string displayNumber(double value, int aantalCijfers) {
    return formatNumber(value, FormatPatroon(value, aantalCijfers));
}

std::string displayNumber(const std::optional<double>& value, int aantalCijfers) {
    if (!value) return "";
    return displayNumber(*value, aantalCijfers);
}
