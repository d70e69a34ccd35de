/*
 * Turns typed text into stored numbers and a name, and reports the verdict through InvoerFout,
 * Melding and MeldingTitel in the shared block G. Text runs through KommaNaarPunt and then
 * readNumber; rangeCheck or sampleSizeCheck stores the value, judges it and shows the box on a
 * refusal. The Controle functions mostly just supply the limits and the target field.
 * RaiseTypedPrecision relies on the InvoerFout of the check just made, so no other check may come
 * between them. StatusBepalen derives the readiness flags from the stored fields and has to run
 * again after they change.
 */
#include "InputChecks.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "CoreUi.h"
#include "DisplayPattern.h"
#include "GlobalBAS.h"
#include "MessageBox.h"
#include "StringTable.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Position of the first occurrence of c in s, 1-based; 0 if none.
size_t firstPos(const std::string& s, char c) {
    const size_t k = s.find(c);
    return k == std::string::npos ? 0 : k + 1;
}

// Removes the first occurrence of c; false if there was none.
bool removeFirst(std::string& s, char c) {
    const size_t k = s.find(c);
    if (k == std::string::npos) return false;
    s.erase(k, 1);
    return true;
}

// A "&H" or "&O" whole number; the classic reading gives a 16-bit or 32-bit
// signed value by the magnitude of the digits.
double readRadix(const std::string& t, size_t k, int radix) {
    // Summing in a double avoids integer overflow on long digit strings; a sum that reaches
    // infinity is capped below.
    double v = 0;
    for (; k < t.size(); ++k) {
        char c = t[k];
        int d;
        if (isDigit(c)) d = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        // Stops octal reading at 8 or 9: "&O18" gives 1.
        if (d >= radix) break;
        v = v * radix + d;
    }
    if (!std::isfinite(v)) return std::numeric_limits<double>::max();
    // The upper half of each width wraps to negative: &HFFFF is 65535 - 65536 = -1, while &H10000
    // no longer fits 16 bits and stays 65536.
    if (v <= 65535.0) return v > 32767.0 ? v - 65536.0 : v;
    if (v <= 4294967295.0) return v > 2147483647.0 ? v - 4294967296.0 : v;
    return v;
}

// The message box of a refused input.
void showCheckMessage() {
    MsgBox(G.Melding, G.MeldingTitel, MsgButtons::Ok, MsgIcon::Exclamation);
}

// The Controle functions fill this by position, so a reordered field silently changes their rules.
// The four integers are string table numbers.
struct RangeRule {
    int title, tooSmall, tooLarge, enter;
    double low, high;
    bool setToBound;   // a crossed bound replaces the value read
    bool trimFirst;    // the empty test and the reading use the trimmed text
    std::string titleTail;  // ends the title (unless the table's text already ends with it)
};

void rangeCheck(std::string_view tekst, const RangeRule& r, const std::function<void(double)>& store) {
    G.MeldingTitel = LoadResString(r.title);
    if (!r.titleTail.empty() && !G.MeldingTitel.ends_with(r.titleTail)) G.MeldingTitel += r.titleTail;
    G.InvoerFout = 0;
    G.Melding = "";
    // Without trimFirst a lone blank is not empty: it reads as 0, overwrites the field and gives
    // code 2 instead of 1.
    const std::string text = r.trimFirst ? trimBlanks(tekst) : std::string(tekst);
    if (text.empty()) {
        G.InvoerFout = 1;
    } else {
        const double v = readNumber(KommaNaarPunt(text));
        // Stored before it is judged, so a refused value still reaches the field. A zero stays
        // there even with setToBound; only empty text leaves the field alone.
        store(v);
        // Tested ahead of the lower bound, because unreadable text also reads as 0 and should ask
        // for an entry rather than report a value too small.
        if (v == 0) {
            G.InvoerFout = 2;
        } else if (v < r.low) {
            G.InvoerFout = 3;
            G.Melding = LoadResString(r.tooSmall);
            if (r.setToBound) store(r.low);
        } else if (v > r.high) {
            G.InvoerFout = 4;
            G.Melding = LoadResString(r.tooLarge);
            if (r.setToBound) store(r.high);
        }
    }
    if (G.InvoerFout == 1 || G.InvoerFout == 2) G.Melding = LoadResString(r.enter);
    if (G.InvoerFout > 0) showCheckMessage();
}

// Sample-size checks: whole number, range 2..high.
void sampleSizeCheck(std::string_view tekst, double& waarde, bool reference) {
    G.MeldingTitel = LoadResString(370);
    // Leaves before the reset below, so InvoerFout and Melding still belong to an earlier check.
    if (reference && tekst.empty()) return;
    G.Melding = "";
    G.InvoerFout = 0;
    if (tekst.empty()) {
        G.InvoerFout = 1;
    } else {
        const double v = readNumber(KommaNaarPunt(trimBlanks(tekst)));
        waarde = v;
        // A fraction outranks the range tests: 2500.5 stores 2500 and gives code 1, not 4.
        if (std::floor(v) != v) {  // not a whole number: no tolerance either side
            waarde = std::floor(v);
            G.InvoerFout = 1;
        } else if (v == 0) {
            G.InvoerFout = 2;
            if (reference) waarde = 2;
        } else if (v < 2) {
            G.InvoerFout = 3;
            G.Melding = LoadResString(375);
            if (reference) waarde = 2;
        } else if (v > (reference ? 30000.0 : 2000.0)) {
            // An ordinary sample size is kept as read, say 2500, and StatusBepalen then holds
            // BasisOK false; a reference size is pulled back to the limit.
            G.InvoerFout = 4;
            if (reference) {
                waarde = 30000;
                G.Melding = "A reference sample size of more than thirty thousand is too large";
            } else {
                G.Melding = LoadResString(380);
            }
        }
    }
    if (G.InvoerFout == 1 || G.InvoerFout == 2) G.Melding = LoadResString(385);
    if (G.InvoerFout > 0) showCheckMessage();
}

// First character of a UTF-8 text as a Windows-1252 code in lower case
// (unmappable characters give 63, "?").
int firstCharLowerAnsi(const std::string& s) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned cp = b(0);
    if (cp >= 0x80) {
        // The lead byte tells how many continuation bytes follow. A stray continuation byte gets 0
        // and ends as 63, as does a sequence cut short, which is caught before reading past the
        // text.
        int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
        cp &= extra == 3 ? 0x07u : extra == 2 ? 0x0Fu : 0x1Fu;
        if (extra == 0 || s.size() < static_cast<size_t>(extra) + 1) return 63;
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9, which is "é".
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (b(static_cast<size_t>(k)) & 0x3Fu);
    }
    // Capitals lie 32 below their small letters in both ranges; 0xD7 is the multiplication sign
    // and has no lower case.
    if (cp >= 'A' && cp <= 'Z') cp += 32;
    else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 32;
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    return 63;
}

}  // namespace

std::string trimBlanks(std::string_view text) {
    const size_t b = text.find_first_not_of(' ');
    // An all-blank text must leave here, since substr would throw for a start at npos.
    if (b == std::string_view::npos) return {};
    const size_t e = text.find_last_not_of(' ');
    return std::string(text.substr(b, e - b + 1));
}

std::string KommaNaarPunt(std::string_view Tekst) {
    if (Tekst.find(',') == std::string_view::npos) return std::string(Tekst);
    std::string s = trimBlanks(Tekst);
    // n follows the decimal separator: each removal in front of it shifts it one place left, so n
    // drops along with it.
    size_t n = s.find_last_of(",.") + 1;  // 1-based; the text holds a comma
    if (s[n - 1] == ',') {
        s[n - 1] = '.';
        // The test p < n spares the decimal point. "1.234.567,5" starts with n = 10; two removals
        // bring n to 8, where the point of "1234567.5" now stands, and the third pass removes
        // nothing.
        for (int t = 0; t < 3; ++t) {
            const size_t p = firstPos(s, '.');
            if (p > 0 && p < n) {
                removeFirst(s, '.');
                --n;
            }
        }
        for (int t = 0; t < 3; ++t) {
            if (removeFirst(s, ',')) --n;
        }
    } else {
        // Commas go first and must lower n. In "1,234.5" the point moves from 6 to 5; with n still
        // 6 the next loop would take it for a thousands mark and delete it.
        for (int t = 0; t < 3; ++t) {
            if (removeFirst(s, ',')) --n;
        }
        for (int t = 0; t < 3; ++t) {
            const size_t p = firstPos(s, '.');
            if (p > 0 && p < n) {
                removeFirst(s, '.');
                --n;
            }
        }
    }
    return s;
}

double readNumber(std::string_view text) {
    std::string t;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') t += c;

    if (t.size() >= 2 && t[0] == '&') {
        if (t[1] == 'H' || t[1] == 'h') return readRadix(t, 2, 16);
        if (t[1] == 'O' || t[1] == 'o') return readRadix(t, 2, 8);
        return 0;
    }

    size_t k = 0;
    std::string num;
    bool negative = false;
    // The sign is kept apart and applied at the end, as from_chars accepts no leading plus.
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) {
        negative = t[k] == '-';
        ++k;
    }
    std::string intDigits, fracDigits;
    while (k < t.size() && isDigit(t[k])) intDigits += t[k++];
    if (k < t.size() && t[k] == '.') {
        ++k;
        while (k < t.size() && isDigit(t[k])) fracDigits += t[k++];
    }
    if (intDigits.empty() && fracDigits.empty()) return 0;
    // Padding gives from_chars a complete number without changing its value: ".5" becomes "0.50"
    // and "12" becomes "12.0".
    num = (intDigits.empty() ? std::string("0") : intDigits) + "." + fracDigits + "0";

    long long exponent = 0;  // saturated far beyond the range of a double
    if (k < t.size() && (t[k] == 'E' || t[k] == 'e' || t[k] == 'D' || t[k] == 'd')) {
        size_t j = k + 1;
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNegative = t[j] == '-';
            ++j;
        }
        // An exponent letter with no digit after it is ignored, so "5E" and "5E+" read as 5.
        if (j < t.size() && isDigit(t[j])) {
            // Digits stop counting once the exponent reaches 1000000000, so it cannot overflow
            // however many are typed.
            for (; j < t.size() && isDigit(t[j]); ++j)
                if (exponent < 1000000000) exponent = exponent * 10 + (t[j] - '0');
            if (expNegative) exponent = -exponent;
            num += "e" + std::to_string(exponent);
        }
    }

    double v = 0;
    const auto r = std::from_chars(num.data(), num.data() + num.size(), v, std::chars_format::general);
    // from_chars reports overflow and underflow with the same code, so the decimal order has to
    // tell them apart. "1E400" has order 0 and 0 + 400 > 0 gives the largest double; "0.001E-400"
    // has order -3 and -403 gives 0.
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: find the decimal order of the first significant digit.
        const size_t nz = intDigits.find_first_not_of('0');
        long long order;
        if (nz != std::string::npos) {
            order = static_cast<long long>(intDigits.size() - nz) - 1;
        } else {
            const size_t fz = fracDigits.find_first_not_of('0');
            order = fz == std::string::npos ? -1000000000LL : -static_cast<long long>(fz) - 1;
        }
        v = order + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (r.ec != std::errc() || !std::isfinite(v)) {
        v = 0;
    }
    return negative ? -v : v;
}

// A crossed bound replaces the entry: 100 is refused with code 4 and leaves 99.99 in the field.
void ControleU(std::string_view Tekst, double& Waarde) {
    rangeCheck(Tekst, {2120, 2125, 2130, 2135, 0.01, 99.99, true, false, ""},
               [&](double v) { Waarde = v; });
}

void ControleD(std::string_view Tekst, double& Waarde) {
    rangeCheck(Tekst, {2140, 2145, 2150, 2155, 0.01, 99.99, true, false, ""},
               [&](double v) { Waarde = v; });
}

void ControleOELV(std::string_view Tekst, std::optional<double>& Waarde) {
    rangeCheck(Tekst, {810, 815, 820, 825, 1E-10, 1E+10, true, false, "\r\n"},
               [&](double v) { Waarde = v; });
}

// Without setToBound a refused 20000 stays in the field, and if that is GM, StatusBepalen keeps
// GMGSDOK false.
void ControleGM(std::string_view Tekst, double& Waarde) {
    rangeCheck(Tekst, {770, 775, 780, 785, 0.0001, 10000, false, true, ""},
               [&](double v) { Waarde = v; });
}

void ControleGSD(std::string_view Tekst, double& Waarde) {
    rangeCheck(Tekst, {790, 795, 800, 805, 1.001, 1000, true, true, ""},
               [&](double v) { Waarde = v; });
}

void RaiseTypedPrecision(GlobalBAS& g, double value) {
    if (g.InvoerModus != "D" || g.InvoerFout != 0) return;
    // The precision only grows here; a shorter value typed later does not reduce it.
    const int length = static_cast<int>(plainNumberText(value).size());
    if (g.AantalCijfers < length) g.AantalCijfers = length;
}

void ControleM(std::string_view Tekst, double& Waarde) { sampleSizeCheck(Tekst, Waarde, false); }

std::optional<int> typedSampleSize(std::string_view text) {
    const std::string t = trimBlanks(text);
    if (t.empty()) return std::nullopt;
    const double v = readNumber(KommaNaarPunt(t));
    // The size test must precede the cast, because converting a double outside the int range is
    // undefined. Text that is not a number reads as 0 and so returns 0, not nullopt.
    if (std::floor(v) != v || std::fabs(v) > 2147483647.0) return std::nullopt;
    return static_cast<int>(v);
}

void ControleM2(std::string_view Tekst, double& Waarde) { sampleSizeCheck(Tekst, Waarde, true); }

void ControleNaam(std::string& Naam) {
    G.MeldingTitel = LoadResString(400);
    G.Melding = "";
    G.InvoerFout = 0;
    const std::string s = trimBlanks(coreUi().nameBoxText());
    // An unchanged name counts as accepted and skips the letter test, so G.i keeps its earlier
    // value.
    if (!s.empty() && s == Naam) return;
    if (s.empty()) {
        G.InvoerFout = 1;
        G.Melding = LoadResString(401);
    } else {
        G.i = firstCharLowerAnsi(s);
        // Only a to z pass; an accented first letter such as "É" becomes 233 and is refused with
        // code 2.
        if (G.i < 97 || G.i > 122) {
            G.InvoerFout = 2;
            G.Melding = LoadResString(390);
        }
    }
    if (G.InvoerFout == 1 || G.InvoerFout == 2) {
        showCheckMessage();
        // Emptying the name makes the next StatusBepalen clear BasisOK, and GMGSDOK with it.
        Naam = "";
    } else {
        Naam = s;
    }
}

void StatusBepalen(GlobalBAS& g) {
    g.BasisOK = !g.Naam.empty() && g.M > 1 && g.M <= 2000;
    // Builds on the BasisOK just computed, so the order of these two lines matters.
    g.GMGSDOK = g.BasisOK && g.GM >= 0.0001 && g.GM <= 10000 && g.GSD >= 1.001 && g.GSD <= 1000;
    const double oelv = valueOrZero(g.TvmVal);
    if (oelv >= 1E-10 && oelv <= 1E+10) {
        // Only values below 0.01, such as the initial 0, get the defaults; a U or D already
        // entered is kept.
        if (g.AlphaU < 0.01) g.AlphaU = 95;
        if (g.DeltaD < 0.01) g.DeltaD = 70;
        g.TestsBeschikbaar = true;
    } else {
        g.TvmVal = 1.0;
        g.RefPeriode = LoadResString(334);
        g.Duration = LoadResString(334);
        g.TestsBeschikbaar = false;
    }
}

void StatusBepalen() { StatusBepalen(G); }
