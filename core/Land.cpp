#include "Land.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "CoreUi.h"
#include "DisplayPattern.h"
#include "GlobalBAS.h"
#include "StringTable.h"

namespace {

// The integrand with its constant parts worked out once per integration.
// The tilt x / sqrt(nu + x^2) - z0 is taken as (u - u0) + (u0 - z0) with
// u0 = x0 / sqrt(nu + x0^2): where x and x0 lie on one side of 0, u - u0 is
// formed as nu (x - x0) (x + x0) / (sqrt(q) sqrt(q0) (x sqrt(q0) + x0 sqrt(q))),
// which loses no digits to cancellation. Far out (|lambda| large, x and x0 far
// from 0) the plain difference of two numbers near -1 would leave an error of
// about 1E-16 (nu + 1) |lambda| in the exponent: noise that no integration
// tolerance can meet.
struct Integrand {
    double nu, lambda, x0, nu1, top, rootTop, u0z0;
    Integrand(double nu_, double lambda_, double x0_, double z0)
        : nu(nu_), lambda(lambda_), x0(x0_), nu1(nu_ + 1), top(nu_ + x0_ * x0_), rootTop(std::sqrt(top)),
          u0z0(x0_ / rootTop - z0) {}
    double operator()(double x) const {
        const double q = nu + x * x;
        const double rootQ = std::sqrt(q);
        const double du = (x < 0) == (x0 < 0) && x != 0 && x0 != 0
                              ? nu * (x - x0) * (x + x0) / (rootQ * rootTop * (x * rootTop + x0 * rootQ))
                              : x / rootQ - x0 / rootTop;
        const double g = nu1 * (lambda * (du + u0z0) + 0.5 * std::log(top / q));
        return g <= -743 ? 0.0 : std::exp(g);
    }
};

double simpson(double a, double b, const Integrand& f, double scale = 1) {
    int examined = 0;
    struct Pending {
        double a, h, fa, fm, fb, s0;
    };
    Pending stack[SimpsonMaxPending];
    int top = 0;
    double result = 0;
    const double h0 = (b - a) / 2;
    const double fa0 = f(a), fm0 = f(a + h0), fb0 = f(b);
    stack[top++] = {a, h0, fa0, fm0, fb0, h0 * (fa0 + 4 * fm0 + fb0) / 3};
    while (top > 0) {
        const Pending p = stack[--top];
        const double f1 = f(p.a + p.h / 2);
        const double f3 = f(p.a + 3 * p.h / 2);
        const double sl = p.h * (p.fa + 4 * f1 + p.fm) / 6;
        const double sr = p.h * (p.fm + 4 * f3 + p.fb) / 6;
        const double both = sl + sr;
        // Accepted when small or converged; also when its halves would not
        // fit on the stack, or when the integration has examined its whole
        // budget of intervals: its corrected estimate is then the best at hand.
        const bool budgetSpent = ++examined >= SimpsonMaxExamined;
        if (std::fabs(both) <= 1e-11 * scale || std::fabs(both - p.s0) <= 1e-10 * scale || top + 2 > SimpsonMaxPending ||
            budgetSpent) {
            result += (16 * both - p.s0) / 15;
        } else {
            const double half = p.h / 2;
            stack[top++] = {p.a + p.h, half, p.fm, f3, p.fb, sr};
            stack[top++] = {p.a, half, p.fa, f1, p.fm, sl};
        }
    }
    return result;
}

std::string numberText(double x) { return displayNumber(x); }

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

int Teken(double x) { return x < 0 ? -1 : 1; }

double SmallerOf(double p, double q) { return q < p ? q : p; }

double LandIntegrand(double nu, double lambda, double x0, double z0, double x) {
    return Integrand(nu, lambda, x0, z0)(x);
}

double SimpsonIntegraal(double a, double b, double nu, double lambda, double x0, double z0) {
    return simpson(a, b, Integrand(nu, lambda, x0, z0));
}

namespace {

long long landKansCalls = 0;

// Where the coverage is 0 or 1 to double precision. With u = x / sqrt(nu + x^2)
// the integrand's mass f(x) dx is proportional to e^(-a u) (1 - u^2)^m du on
// (-1, 1), a = -(nu + 1) lambda >= 0, m = nu/2 - 1 >= -1/2. Bounding e^(-a u)
// and (1 -/+ u)^m on the pieces gives, for t = 1 + u_A <= 1 (A < 0) and
// s = 1 - u_A <= 1 (A > 0), with u_A = A / sqrt(nu + A^2):
//   mass left of A  / all mass <= 2^|m| e (t max(1, a))^(m + 1),
//   mass right of A / all mass <= 2^|m| e^(1 - a (2 - s)) (s max(1, a))^(m + 1).
// Below 2^-54 the coverage rounds to 0 or 1. The bound on the left falls only
// as a power of K (the integrand's heavy t tail), on the right exponentially.
// t max(1, a) and s max(1, a) are formed without overflow for any finite K.
enum class Beyond { None, Zero, One };

Beyond coverageBeyondPrecision(double nu, double S, double A) {
    const double r = std::hypot(std::sqrt(nu), A);
    const double absA = std::fabs(A);
    const double tail = nu / (r * (r + absA));                       // t for A < 0, s for A > 0
    const double a = std::sqrt(nu + 1) * S * r / 2;                  // -(nu + 1) lambda
    const double scaled = a > 1 ? std::sqrt(nu + 1) * S * nu / (2 * (r + absA)) : tail;  // tail * max(1, a)
    const double m = nu / 2 - 1;
    double lnBound = std::fabs(m) * std::log(2.0) + 1 + (m + 1) * std::log(scaled);
    if (A > 0) lnBound -= a * (2 - tail);
    constexpr double lnNegligible = -54 * 0.69314718055994531;  // ln 2^-54
    if (A < 0 && tail <= 1 && lnBound < lnNegligible) return Beyond::Zero;
    if (A > 0 && tail <= 1 && lnBound < lnNegligible) return Beyond::One;
    return Beyond::None;
}

}  // namespace

long long LandKansCalls() { return landKansCalls; }

double LandKans(double nu, double S, double K) {
    ++landKansCalls;
    if (!(nu > 0) || !(S > 0) || !std::isfinite(nu) || !std::isfinite(S) || std::isnan(K))
        return std::numeric_limits<double>::quiet_NaN();
    const double A = -std::sqrt(nu + 1) * (S / 2 + K / S);
    switch (coverageBeyondPrecision(nu, S, A)) {
        case Beyond::Zero: return 0;
        case Beyond::One: return 1;
        case Beyond::None: break;
    }
    const double B = std::sqrt((nu + A * A) / (nu + 1));
    const double lambda = -S * B / 2;
    const double x0 = -std::sqrt((nu / 2) * (std::sqrt(1 + 4 * lambda * lambda) - 1));
    const double z0 = x0 / std::sqrt(nu + x0 * x0);
    const Integrand f(nu, lambda, x0, z0);

    // The mode of the integrand, by a second formula.
    const double T = -std::sqrt(nu * std::sqrt(lambda * lambda + 0.25) - nu / 2);

    double L = -10 * std::fabs(A);
    double U = 10 * std::fabs(A);
    if (L == 0) {
        L = -1;
        U = 1;
    }
    // The range must hold the mode: with A near 0 and a mode far left (large
    // nu and S), -10 |A| lies right of it, where the integrand is already below
    // 1E-10, and the integral from L to T would run backwards.
    if (L >= T) L = 10 * T;
    while (std::fabs(f(L)) > 1e-10) L *= 10;
    while (std::fabs(f(U)) > 1e-10) U *= 10;
    // Beyond L and U the integrand falls as |x|^-(nu + 1): the mass left out there is
    // |x| f(x) / nu to a relative O(nu / x^2). For small nu it is far above f(x) itself
    // (nu = 2: 100 times the bound on f), so it is added rather than dropped.
    const double I1 = simpson(L, T, f) + std::fabs(L) * f(L) / nu;
    const double I2 = simpson(T, U, f) + U * f(U) / nu;
    // Left of the mode the share is integrated on its own: I1 - I3 would leave it only an
    // absolute accuracy of about 1E-12, which is all of a small share's digits. A small share
    // is integrated again with the tolerances scaled to its size.
    double left;
    if (A < T) {
        const double tail = std::fabs(L) * f(L) / nu;
        left = simpson(L, A, f) + tail;
        if (left > 0 && left < 1e-3) left = simpson(L, A, f, left) + tail;
    } else {
        left = I1 - simpson(A, T, f);
    }
    // Keep a share a hair outside 0..1 inside.
    return std::clamp(left / (I1 + I2), 0.0, 1.0);
}

LandSearch LandNulpunt(double Df, double S, double X1, double X2, double& F1, double& F2,
                       double Target, double& Root, int& Richting, int maxSteps) {
    auto f = [&](double x) { return LandKans(Df, S, x) - Target; };
    if (Richting == 1) {
        F1 = F2;
        F2 = f(X2);
    } else if (Richting == -1) {
        F2 = F1;
        F1 = f(X1);
    } else {
        F1 = f(X1);
        F2 = f(X2);
    }
    Richting = 0;
    if (!std::isfinite(F1) || !std::isfinite(F2)) return LandSearch::Broken;
    if (Teken(F1) == Teken(F2)) {
        Richting = Teken(F1);
        return LandSearch::SameSign;
    }

    double A, FA, B, FB;
    if (std::fabs(F2) <= std::fabs(F1)) {
        B = X2, FB = F2, A = X1, FA = F1;
    } else {
        B = X1, FB = F1, A = X2, FA = F2;
    }
    CoreUi& ui = coreUi();
    ui.landProgressShow(true);
    ui.landProgressStart(numberText(X1), numberText(X2));

    auto inside = [&](double x) { return x >= SmallerOf(A, B) && x <= std::fmax(A, B); };
    auto exchangeIfCloser = [&] {
        if (std::fabs(FB) > std::fabs(FA)) {
            std::swap(A, B);
            std::swap(FA, FB);
        }
    };
    auto bisect = [&] {
        const double mid = (A + B) / 2;
        const double fm = f(mid);
        if (Teken(fm) == Teken(FB)) {
            B = mid, FB = fm;
        } else {
            A = mid, FA = fm;
        }
    };

    for (int step = 0;; ++step) {
        if (A == 0 || B == 0) {
            if (std::fabs(A - B) <= 1e-8) break;
        } else if (std::fabs(A - B) / SmallerOf(std::fabs(A), std::fabs(B)) <= 1e-5) {
            break;
        }
        if (step >= maxSteps) {
            Root = B;
            return LandSearch::StepLimit;
        }

        double C = B + (A - B) * FB / (FB - FA);
        const double r = (C - B) / (A - B);
        if (!(r >= 0.01 && (r >= 0.025 || FB > 1e-8))) C = B + 0.025 * (A - B);
        const bool cInside = inside(C);
        const double FC = cInside ? f(C) : 0.0;

        const char* kind;
        bool wholeWindow;
        if (!cInside || std::fabs(FC) >= std::fabs(FB) || Teken(FC) == Teken(FB)) {
            if (cInside) {
                if (Teken(FC) == Teken(FB)) {
                    B = C, FB = FC;
                } else {
                    A = C, FA = FC;
                }
            }
            bisect();
            exchangeIfCloser();
            kind = "secant +bisection ......";
            wholeWindow = false;
        } else {
            const double D = C + (B - C) * (FC / (FC - FB)) / (1 - FC / FA);
            wholeWindow = true;
            if (!inside(D)) {
                A = C, FA = FC;
                bisect();
                exchangeIfCloser();
                kind = "secant + bisection ......";
            } else {
                const double FD = f(D);
                kind = "secant + quadratic ......";
                if (std::fabs(FD) > std::fabs(FB) || std::fabs(FD) > std::fabs(FA)) {
                    A = C, FA = FC;
                } else if (Teken(FD) == Teken(FC)) {
                    A = B, FA = FB;
                    if (std::fabs(FC) <= std::fabs(FD)) {
                        B = C, FB = FC;
                    } else {
                        B = D, FB = FD;
                    }
                } else if (std::fabs(FC) > std::fabs(FD)) {
                    B = D, FB = FD, A = C, FA = FC;
                } else {
                    B = C, FB = FC, A = D, FA = FD;
                }
            }
        }
        ui.landProgressStep(kind, numberText(B), numberText(A), wholeWindow);
        // With a falling f and exact arithmetic the ends keep opposite signs;
        // never go on with a bracket that lost its sign change.
        if (Teken(FA) == Teken(FB) || !std::isfinite(FA) || !std::isfinite(FB)) {
            Root = B;
            return LandSearch::Broken;
        }
    }
    Root = B;
    return LandSearch::Found;
}

LandOutcome LandC(double Half, double Df, double LnGSD, double LnGM, double Conf, int maxWidenings) {
    CoreUi& ui = coreUi();
    const double nu = Df;
    const double S = LnGSD;
    auto refuse = [&](double lnUcl, LandOutcome outcome) {
        G.LnUCL = lnUcl;
        ui.setUclText("");
        return outcome;
    };
    if (std::isnan(Conf) || !std::isfinite(Half) || !std::isfinite(LnGM) || !(nu >= 1) ||
        !std::isfinite(nu) || !(S > 0) || !std::isfinite(S))
        return refuse(kNaN, LandOutcome::Refused);
    // No confidence at all: the limit tends to the far side without end.
    if (Conf <= 0) return refuse(Teken(Half) * -kInf, LandOutcome::Refused);
    // Full confidence: the limit lies beyond every number.
    auto infinite = [&] {
        G.LnUCL = Teken(Half) * kInf;
        ui.setUclText(G.LnUCL > 701 ? LoadResString(3447) : numberText(0));
        return LandOutcome::Infinite;
    };
    if (Conf >= 100) return infinite();

    const double P = Conf / 100;
    const double target = Half < 0 ? P : 1 - P;
    // Closer to 0 or 1 the coverage cannot tell the shifts apart: its root is noise.
    if (!(target >= LandKansResolution && target <= 1 - LandKansResolution))
        return refuse(kNaN, LandOutcome::BeyondResolution);
    const double rootNu = std::sqrt(nu);
    double X1 = S <= 1 ? -7.5 * S / rootNu : -(3 + 2 * S) * S / rootNu;
    double X2 = 10 * S * S / rootNu;
    if (nu <= 5) X2 *= std::exp(6 - nu);

    int richting = 0;
    double F1 = 0, F2 = 0, K = 0;
    for (int widening = 0;; ++widening) {
        const LandSearch search = LandNulpunt(Df, S, X1, X2, F1, F2, target, K, richting);
        if (search == LandSearch::Found) break;
        if (search != LandSearch::SameSign) return refuse(kNaN, LandOutcome::SearchFailed);
        if (widening >= maxWidenings) {
            // The coverage stays on one side of the target however far the
            // bracket reaches: the limit lies beyond it (towards +inf on the
            // right, towards -inf on the left).
            if (richting == 1) return infinite();
            return refuse(Teken(Half) * -kInf, LandOutcome::Refused);
        }
        if (richting == -1) {
            X2 = X1;
            X1 = 10 * X1;
        } else {
            X1 = X2;
            X2 = 10 * X2;
        }
    }

    const double C = K * rootNu / S;
    ui.landProgressFactor(numberText(C));
    G.LnUCL = Half * S * S + LnGM + Teken(Half) * (S / std::sqrt(nu + 1)) * std::sqrt((nu + 1) / nu) * C;
    ui.setUclText(G.LnUCL <= 701 ? numberText(std::exp(G.LnUCL)) : LoadResString(3447));
    return LandOutcome::Computed;
}
