#!/usr/bin/env python3
"""Reference values for the probability plot's regression line.

The line is the least-squares fit of ln(value) on the expected normal order
statistic of each value's rank. Here the expected order statistics are computed
exactly, by numerical integration of the order-statistic density, and the fit
is done over the values inside the regression range. Writes
RegressionReference.h beside this script.
    python3 reference_regression.py
"""
import math
import os
from statistics import NormalDist

N = NormalDist()


def expected_order_statistic(i, n, steps=40000, lo=-12.0, hi=12.0):
    """E of the i-th smallest of n standard normal values (Simpson's rule)."""
    logc = math.lgamma(n + 1) - math.lgamma(i) - math.lgamma(n - i + 1)
    h = (hi - lo) / steps
    total = 0.0
    for k in range(steps + 1):
        x = lo + k * h
        F = N.cdf(x)
        if F <= 0.0 or F >= 1.0:
            continue
        f = math.exp(logc + (i - 1) * math.log(F) + (n - i) * math.log1p(-F)) * N.pdf(x)
        w = 1 if k in (0, steps) else (4 if k % 2 else 2)
        total += w * x * f
    return total * h / 3


def fit(values, first, last):
    n = len(values)
    xs = [expected_order_statistic(i, n) for i in range(first, last + 1)]
    ys = [math.log(v) for v in values[first - 1:last]]
    k = len(xs)
    mx, my = sum(xs) / k, sum(ys) / k
    b = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    a = my - b * mx
    return math.exp(a), math.exp(b)


SERIES15 = [0.12, 0.19, 0.25, 0.31, 0.38, 0.44, 0.52, 0.61, 0.70, 0.85, 1.02, 1.30, 1.65, 2.40, 3.90]
SERIES30 = sorted(round(math.exp(0.3 + 0.8 * math.sin(i * 1.7) + 0.1 * math.cos(i * 0.3)), 4) for i in range(1, 31))

# (name, series, LOQ, URR, first index in range, last index in range)
CASES = [
    ("range15", SERIES15, 0.95 * 0.12, 1.05 * 3.90, 1, 15),
    ("loq15", SERIES15, 0.30, 1.05 * 3.90, 4, 15),
    ("double15", SERIES15, 0.30, 2.00, 4, 13),
    ("range30", SERIES30, 0.95 * SERIES30[0], 1.05 * SERIES30[-1], 1, 30),
    ("loq30", SERIES30, SERIES30[4], 1.05 * SERIES30[-1], 6, 30),
]


def cpp_list(values):
    return ", ".join(repr(v) for v in values)


def main():
    out = ["// Written by reference_regression.py: least-squares fits of ln(value) on exact",
           "// expected normal order statistics over the regression range.",
           "#pragma once", "", "#include <vector>", "",
           "struct RegressionReference {", "    const char* name;", "    std::vector<double> values;",
           "    double loq, urr;", "    int first, last;", "    double gm, gsd;", "};", "",
           "inline const std::vector<RegressionReference>& regressionReferences() {",
           "    static const std::vector<RegressionReference> refs = {"]
    for name, series, loq, urr, first, last in CASES:
        gm, gsd = fit(series, first, last)
        out.append(f'        {{"{name}", {{{cpp_list(series)}}}, {loq!r}, {urr!r}, {first}, {last}, {gm!r}, {gsd!r}}},')
    out += ["    };", "    return refs;", "}", ""]
    # GM and GSD of all values 1..10 (the sample statistics, M - 1 degrees of freedom).
    logs = [math.log(v) for v in range(1, 11)]
    mean = sum(logs) / 10
    gsd = math.exp(math.sqrt(sum((x - mean) ** 2 for x in logs) / 9))
    out += [f"// exp(mean ln x) and exp(sd ln x) of 1..10 with 9 degrees of freedom.",
            f"inline constexpr double kGm1to10 = {math.exp(mean)!r};",
            f"inline constexpr double kGsd1to10 = {gsd!r};", ""]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "RegressionReference.h"), "w") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
