/*
 * Converts measured values to the scale of a probability plot and back, and refills G.CTransf from
 * G.C. Single values and whole series take the same path: keyOf reduces the code to a key, and a
 * switch picks the function. The refusal test leaves its message in G for the caller;
 * applyTransformation does not run that test, so a caller has to ask first.
 */
#include "plot/PlotTransform.h"

#include <cmath>

#include "core/GlobalBAS.h"
#include "core/StringTable.h"

const std::array<Transformation, 7> kTransformations = {{
    {"MenuDubLog", 1901, "Lg(Lg(x))"},
    {"MenuLog", 1902, "Log(x)"},
    {"MenuSqrt", 1903, "Sqr(x)"},
    {"MenuUntransf", 1904, "Unt"},
    {"MenuSqrd", 1905, "x^2"},
    {"MenuExp", 1906, "Exp(x)"},
    {"MenuRecip", 1907, "1/x"},
}};

namespace {

enum class Key { None, LgLg, Log, Sqr, Unt, Sq, Exp, Recip };

// Only the first three characters count, so "Log" and "Log(x)" give the same key; an empty or
// shorter code falls through to None.
Key keyOf(std::string_view code) {
    const std::string_view k = code.substr(0, 3);
    if (k == "Lg(") return Key::LgLg;
    if (k == "Log") return Key::Log;
    if (k == "Sqr") return Key::Sqr;
    if (k == "Unt") return Key::Unt;
    if (k == "x^2") return Key::Sq;
    if (k == "Exp") return Key::Exp;
    if (k == "1/x") return Key::Recip;
    return Key::None;
}

}  // namespace

double Transformeer(std::string_view code, double x) {
    switch (keyOf(code)) {
        case Key::LgLg: return std::log(std::log(x));
        case Key::Log: return std::log(x);
        case Key::Sqr: return std::sqrt(x);
        case Key::Unt: return x;
        case Key::Sq: return x * x;
        case Key::Exp: return std::exp(x);
        case Key::Recip: return 1 / x;
        case Key::None: break;
    }
    return 0;
}

double TerugTransformatie(std::string_view code, double y) {
    switch (keyOf(code)) {
        case Key::LgLg: return std::exp(std::exp(y));
        case Key::Log: return std::exp(y);
        case Key::Sqr: return y * y;
        case Key::Unt: return y;
        case Key::Sq: return std::sqrt(y);
        case Key::Exp: return std::log(y);
        case Key::Recip: return 1 / y;
        case Key::None: break;
    }
    return 0;
}

bool measuredValueOf(std::string_view code, double y, double& value) {
    const Key k = keyOf(code);
    if (k == Key::None || !std::isfinite(y)) return false;
    // y * y would turn a negative root into a positive value.
    if (k == Key::Sqr && y < 0) return false;
    if (k == Key::Recip && y == 0) return false;
    const double v = TerugTransformatie(code, y);
    // Catches what the earlier tests let through: NaN from the root of a negative y, infinity from
    // an overflowing exp, and results of 0 or less. A false return leaves value as it was.
    if (!std::isfinite(v) || !(v > 0)) return false;
    value = v;
    return true;
}

bool isDecreasing(std::string_view code) { return keyOf(code) == Key::Recip; }

bool transformationRefused(std::string_view code) {
    const int m = static_cast<int>(G.M);
    if (m < 1 || static_cast<int>(G.C.size()) <= m) return false;
    const Key k = keyOf(code);
    // At C(1) = 1 the inner logarithm is 0 and the outer one minus infinity; below 1 there is no
    // real result.
    if (k == Key::LgLg && G.C[1] <= 1) {
        G.Melding = LoadResString(1730) + G.CR + LoadResString(1731);
    } else if (k == Key::Exp && G.C[static_cast<size_t>(m)] > 44) {
        G.Melding = LoadResString(1733) + G.CR + LoadResString(1734);
    } else {
        return false;
    }
    G.MeldingTitel = LoadResString(1732);
    return true;
}

void applyTransformation(std::string_view code) {
    const int m = static_cast<int>(G.M);
    if (m < 1 || static_cast<int>(G.C.size()) <= m) return;
    G.CTransf.assign(static_cast<size_t>(m) + 1, 0.0);
    const auto c = [](int k) { return G.C[static_cast<size_t>(k)]; };
    auto& t = G.CTransf;
    if (isDecreasing(code)) {
        for (int i = 1; i <= m / 2; ++i) {
            // Fills from both ends inwards. With M = 5, i = 1 sets t(1) = 1/C(5) and t(5) =
            // 1/C(1), i = 2 sets t(2) and t(4), and t(3) is left for the odd case below.
            t[static_cast<size_t>(i)] = 1 / c(m + 1 - i);
            t[static_cast<size_t>(m + 1 - i)] = 1 / c(i);
        }
        if (m % 2 == 1) t[static_cast<size_t>(m / 2 + 1)] = 1 / c(m / 2 + 1);
        t[0] = 1 / c(0);
        return;
    }
    for (int k = 0; k <= m; ++k) t[static_cast<size_t>(k)] = Transformeer(code, c(k));
}
