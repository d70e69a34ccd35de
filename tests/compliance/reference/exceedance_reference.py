#!/usr/bin/env python3
"""Reference values of the three exceedance tests and the sample-size search.

Computed once with mpmath (24 significant digits), independently of the
program: the normal distribution from erfc/erfinv, Student's t from the
regularised incomplete beta function, and the non-central t distribution as
a numerical integral over the chi distribution of the sample SD,

    P(T' <= t) = integral_0^inf Phi(t s - delta) f_chi(s) ds,

T' = (Z + delta) / s with s = sqrt(V / nu), V chi-square with nu degrees of
freedom.  Writes ExceedanceReference.h beside this folder.

    python3 tests/compliance/reference/exceedance_reference.py
"""
import math
import multiprocessing
import os
import sys

import mpmath as mp

mp.mp.dps = 24

TOL = mp.mpf("0.001")  # the searches' tolerance on the confidence, in points


def upper_normal(z):
    return mp.erfc(z / mp.sqrt(2)) / 2


def upper_normal_point(p):
    """z with P(Z > z) = p."""
    return mp.sqrt(2) * mp.erfinv(1 - 2 * mp.mpf(p))


def student_upper(nu, t):
    nu = mp.mpf(nu)
    t = mp.mpf(t)
    half = mp.betainc(nu / 2, mp.mpf(1) / 2, 0, nu / (nu + t * t), regularized=True) / 2
    return half if t >= 0 else 1 - half


def student_upper_point(nu, p):
    p = mp.mpf(p)
    if p == mp.mpf(1) / 2:
        return mp.mpf(0)
    lo, hi = mp.mpf(-1), mp.mpf(1)
    while student_upper(nu, lo) < p:
        lo *= 2
    while student_upper(nu, hi) > p:
        hi *= 2
    # Bisection: P(T > t) falls as t grows.
    for _ in range(200):
        mid = (lo + hi) / 2
        if student_upper(nu, mid) > p:
            lo = mid
        else:
            hi = mid
        if hi - lo < mp.mpf("1e-18") * max(1, abs(mid)):
            break
    return (lo + hi) / 2


def nct_lower(nu, delta, t):
    """P(T' <= t) for the non-central t with nu degrees of freedom and noncentrality delta."""
    nu = mp.mpf(nu)
    delta = mp.mpf(delta)
    t = mp.mpf(t)
    c = mp.log(2) + (nu / 2) * mp.log(nu / 2) - mp.loggamma(nu / 2)

    def integrand(s):
        if s <= 0:
            return mp.mpf(0)
        return mp.exp(c + (nu - 1) * mp.log(s) - nu * s * s / 2) * upper_normal(-(t * s - delta))

    w = 1 / mp.sqrt(2 * nu)
    pts = {mp.mpf(0), mp.mpf(1)}
    for k in (1, 2, 4, 8, 16):
        pts.add(1 + k * w)
        if 1 - k * w > 0:
            pts.add(1 - k * w)
    if t != 0:
        s0 = delta / t
        if s0 > 0:
            for k in (-8, -2, 0, 2, 8):
                s = s0 + k / abs(t)
                if s > 0:
                    pts.add(s)
    pts = sorted(pts) + [mp.inf]
    return mp.quad(integrand, pts)


def confidence(nu, x, z):
    """100 * P(T' <= x sqrt(n)), noncentrality z sqrt(n), n = nu + 1: the confidence C(x, p)."""
    n = mp.mpf(nu) + 1
    return 100 * nct_lower(nu, z * mp.sqrt(n), x * mp.sqrt(n))


def root_increasing(f, target, start=0.0, step=1.0, limit=1e6):
    """x with f(x) = target for increasing f; None when not bracketed within +-limit."""
    a = mp.mpf(start)
    fa = f(a)
    if fa < target:
        b, s = a + step, step
        while f(b) < target:
            a, b, s = b, b + s, s * 2
            if abs(b) > limit:
                return None
    else:
        b, s = a, step
        a = b - s
        while f(a) >= target:
            b, a, s = a, a - s, s * 2
            if abs(a) > limit:
                return None
    for _ in range(200):
        m = (a + b) / 2
        if f(m) < target:
            a = m
        else:
            b = m
        if b - a < mp.mpf("1e-11") * max(1, abs(a)):
            break
    return (a + b) / 2


class Case:
    def __init__(self, name, GM, GSD, M, OELV, U, D, Df=None):
        self.name, self.GM, self.GSD, self.M, self.OELV, self.U, self.D = name, GM, GSD, M, OELV, U, D
        self.Df = M - 1 if Df is None else Df


def _gm_gsd(values):
    """GM and GSD of a series in double precision, as the program computes them."""
    logs = [math.log(v) for v in values]
    mean = sum(logs) / len(logs)
    sd = math.sqrt(sum((l - mean) ** 2 for l in logs) / (len(logs) - 1))
    return math.exp(mean), math.exp(sd)


CASES = [
    Case("sample-size example GSD 2", 1, 2, 6, 4, 95, 70),
    Case("sample-size example GSD 1.2", 1, 1.2, 6, 10, 95, 70),
    Case("OELV equal to GM", 2, 2.5, 10, 2, 95, 70),
    Case("Ur beyond 37", 0.001, 1.01, 10, 1, 95, 70),
    Case("U 50", 1, 2, 8, 3, 50, 70),
    Case("U 30", 1, 2, 8, 3, 30, 70),
    Case("Df 4", 1, 2, 5, 6, 95, 70),
    Case("Df 5", 1, 2, 6, 6, 95, 70),
    Case("M 2", 1, 2, 2, 8, 95, 70),
    Case("M 201", 1, 2, 201, 5, 95, 70),
    Case("M 2000", 1, 2, 2000, 5, 95, 70),
    Case("censored M 20 Df 14", 1, 2, 20, 4, 95, 70, Df=14),
    Case("fraction search without end", 1, 2, 11, 512, 95, 70),
    Case("fraction near 0", 1024, 2, 11, 1, 95, 70),
    Case("fraction near 100", 1, 1.2, 6, 10, 95, 70),
    Case("start shortcut", 3, 2, 20, 3, 99.99, 70),
    Case("tolerance limit below GM", 1, 2, 2, 3, 75, 1),
    Case("verdict from row 0", 1, 2, 6, 4.55275, 95, 70),
    Case("no df up to 98", 1, 2, 10, 2 ** 1.65, 95, 70),
    Case("domain worst case", 1, 1.001, 2, 10, 99.99, 99.99),
    Case("odd Df large GSD", 0.5, 3.5, 14, 20, 90, 95),
    # Every shown digit: the fraction at Ur = 0 has the closed form 100 Phi(-z sqrt 2) with one
    # degree of freedom; the tolerance limit of a three-value series.
    Case("fraction at Ur 0", 1, 1000, 2, 1, 99.99, 99.99),
    Case("three values", *_gm_gsd([1.2, 3.4, 2.1]), 3, 5, 95, 95),
    # Tolerance limits at the ends of the number range: beyond 1E+300, just below it, and
    # below 1E-300.
    Case("limit beyond 1E+300", 1, 1000, 2, 4, 99.99, 99.99),
    Case("limit beyond 1E+300 at U 68.3", 0.00032425845741177725, 9.798354916953592, 2,
         0.019668571924617337, 68.297808456341869, 99.99),
    Case("limit just below 1E+300", 1, 41.17, 2, 4, 99, 99),
    Case("limit below 1E-300", 1, 500, 2, 5, 51, 0.01),
]


def compute(case):
    nu = case.Df
    n = mp.mpf(nu) + 1
    GM, GSD = mp.mpf(case.GM), mp.mpf(case.GSD)
    OELV = mp.mpf(case.OELV)
    U, D = mp.mpf(case.U), mp.mpf(case.D)
    lng = mp.log(GSD)
    ur = mp.log(OELV / GM) / lng
    r = {"Ur": ur}
    zU = upper_normal_point(1 - U / 100)

    # Leidel: the fitted lognormal taken as the truth.
    r["leidelA"] = 100 * upper_normal(ur)
    r["leidelUTL"] = GM * GSD ** zU

    # Wilks/Proschan.
    s = mp.sqrt(1 + 1 / n)
    r["wilksA"] = 100 * student_upper(nu, ur / s)
    tU = student_upper_point(nu, 1 - U / 100)
    r["wilksLnUTL"] = mp.log(GM) + s * tU * lng

    # EN 689: row 0, the tolerance limit's standardised distance and the fraction.
    if U > 50:
        r["row0"] = confidence(nu, ur, zU)
        f = lambda x: confidence(nu, x, zU)
        for key, target in (("utlX", D), ("utlXlo", D - TOL), ("utlXhi", D + TOL)):
            if target <= 0 or target >= 100:
                r[key] = mp.nan
                continue
            x = root_increasing(f, target, start=0.0, step=1.0)
            r[key] = mp.nan if x is None else x
    else:
        for key in ("row0", "utlX", "utlXlo", "utlXhi"):
            r[key] = mp.nan
    # Fraction F below the OELV: C(Ur, p) with p = 1 - F/100 falls as z_p grows.
    g = lambda zz: -confidence(nu, ur, zz)  # increasing in z
    for key, target in (("fracZ", D), ("fracZlo", D + TOL), ("fracZhi", D - TOL)):
        zz = root_increasing(g, -target, start=float(zU) if U > 50 else 0.0, step=1.0, limit=60)
        r[key] = mp.nan if zz is None else zz
    # F = 100 * P(Z <= z) and 100 - F, each accurate in its own tail.
    r["fracBelow"] = 100 * upper_normal(-r["fracZ"])
    r["fracAbove"] = 100 * upper_normal(r["fracZ"])
    r["fracLo"] = 100 * upper_normal(-r["fracZlo"])
    r["fracHi"] = 100 * upper_normal(-r["fracZhi"])

    # Sample-size search (meaningful for U > 50).
    r["ssAinf"] = 100 * upper_normal(ur)
    A = lambda df: 100 * student_upper(df, ur / mp.sqrt(1 + mp.mpf(1) / (df + 1)))
    r["ssA1"] = A(1)
    k, Ak = 0, mp.nan
    if U > 50:
        for df in range(1, 99):
            a = A(df)
            if a < 100 - U:
                k, Ak = df, a
                break
            Ak = a
    r["ssK"] = k
    r["ssAk"] = Ak
    return r


def c(v):
    if isinstance(v, int):
        return str(v)
    if mp.isnan(v):
        return "NAN"
    if v != 0 and abs(v) < mp.mpf("1e-300"):
        return "0.0"  # below the range of a double
    return mp.nstr(v, 17, min_fixed=-4, max_fixed=6, strip_zeros=False)


FIELDS = ["Ur", "leidelA", "leidelUTL", "wilksA", "wilksLnUTL", "row0", "utlX", "utlXlo", "utlXhi",
          "fracBelow", "fracAbove", "fracLo", "fracHi", "ssAinf", "ssA1", "ssK", "ssAk"]


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ExceedanceReference.h")
    lines = [
        "// Reference values of the exceedance tests, computed once with mpmath (24 digits) by",
        "// reference/exceedance_reference.py: the normal distribution from erfc/erfinv, Student's t",
        "// from the incomplete beta function, the non-central t as a numerical integral over the",
        "// chi distribution. Do not edit: run the script again.",
        "#pragma once",
        "",
        "#include <cmath>",
        "#include <vector>",
        "",
        "namespace exref {",
        "",
        "struct Case {",
        "    const char* name;",
        "    double GM, GSD, M, Df, OELV, U, D;",
        "    double Ur;",
        "    double leidelA, leidelUTL;      // percent above the OELV, U-percentile",
        "    double wilksA, wilksLnUTL;      // percent, natural logarithm of the tolerance limit",
        "    double row0;                    // EN 689 confidence C(Ur) in percent (NAN: U <= 50)",
        "    double utlX, utlXlo, utlXhi;    // x with C(x) = D, D - 0.001, D + 0.001 (UTL = GM GSD^x)",
        "    double fracBelow, fracAbove;    // F with C = D, and 100 - F",
        "    double fracLo, fracHi;          // F with C = D + 0.001 and D - 0.001",
        "    double ssAinf, ssA1;            // Wilks percent at infinite df and at df 1",
        "    int ssK;                        // first df (1..98) with A < 100 - U; 0: none",
        "    double ssAk;                    // A at ssK (at df 98 when none)",
        "};",
        "",
        "inline const std::vector<Case> kCases = {",
    ]
    with multiprocessing.Pool(4) as pool:
        results = pool.map(compute, CASES)
    for case, r in zip(CASES, results):
        vals = ", ".join(c(r[f]) for f in FIELDS)
        lines.append('    {"%s", %s, %s, %s, %s, %s, %s, %s,' % (
            case.name, repr(float(case.GM)), repr(float(case.GSD)), repr(float(case.M)),
            repr(float(case.Df)), repr(float(case.OELV)), repr(float(case.U)), repr(float(case.D))))
        lines.append("     " + vals + "},")
    lines += ["};", "", "}  // namespace exref", ""]
    with open(out, "w") as fh:
        fh.write("\n".join(lines))


if __name__ == "__main__":
    main()
