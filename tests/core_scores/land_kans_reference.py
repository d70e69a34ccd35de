#!/usr/bin/env python3
"""Reference values of Land's coverage probability, computed with mpmath (40 digits), written
independently of the program from the integral itself.

The coverage of the shift K (nu degrees of freedom, S the standard deviation of the logs) is the
share left of A of the mass of the tilted Student t kernel
    f(x) = exp((nu + 1) lambda x / sqrt(nu + x^2)) (1 + x^2 / nu)^(-(nu + 1) / 2),
    A = -sqrt(nu + 1) (S/2 + K/S),  lambda = -S sqrt((nu + A^2) / (nu + 1)) / 2.
With u = x / sqrt(nu + x^2) the mass is exp(-a u) (1 - u^2)^(nu/2 - 1) du on (-1, 1),
a = -(nu + 1) lambda; that finite form is integrated here with split points around its mode.

Usage: python3 land_kans_reference.py   (prints the rows of kKansReference in LandTest.cpp)
"""
from mpmath import mp, mpf, sqrt, exp, log, quad, nstr

mp.dps = 40


def coverage(nu, S, K):
    nu, S, K = mpf(nu), mpf(S), mpf(K)
    A = -sqrt(nu + 1) * (S / 2 + K / S)
    r = sqrt(nu + A * A)
    a = sqrt(nu + 1) * S * r / 2
    m = nu / 2 - 1
    uA = A / r

    def logh(u):
        return -a * u + (m * log(1 - u * u) if m != 0 else 0)

    if m > 0:
        um = (m - sqrt(m * m + a * a)) / a if a != 0 else mpf(0)
        w = 1 / sqrt(2 * m * (1 + um * um) / (1 - um * um) ** 2 + 0 * a)
    else:
        um = mpf(-1)
        w = min(mpf(1), 1 / a) if a > 0 else mpf(1)
    top = logh(um) if m > 0 else a

    def h(u):
        return exp(logh(u) - top)

    pts = {mpf(-1), mpf(1)}
    for k in (0, 0.5, 1, 2, 3, 5, 8, 12, 20, 30, 50, 80, 150, 300, 1000, 1e4, 1e6):
        for sign in (-1, 1):
            p = um + sign * k * w
            if -1 < p < 1:
                pts.add(p)
    pts = sorted(pts)
    total = quad(h, pts)
    left = quad(h, [p for p in pts if p < uA] + [uA])
    return left / total


CASES = [
    (1, 0.5, 0.0), (1, 2.0, 10.0), (2, 1.0, 0.0), (2, 1.0, 10.0), (2, 1.0, 1000.0), (2, 1.0, -3.0),
    (2, 6.9, 1e6), (2, 6.9, 1e9), (5, 0.1, 0.05), (5, 6.9, 1e3), (9, 1.0, 1.0), (9, 1.0, -1.0),
    (10, 1.0, 0.3), (20, 0.001, 1e-4), (99, 3.0, -4.5), (443, 4.408, 0.1), (999, 2.0, -0.4712875197200473),
    (999, 2.0, -2.1), (999, 2.0, -2.0), (999, 2.0, 0.0), (999, 0.405, 0.0125), (999, 0.001, 3e-6),
]

if __name__ == "__main__":
    for nu, S, K in CASES:
        print("    {%s, %s, %s, %s}," % (nu, S, repr(K), nstr(coverage(nu, S, K), 17, min_fixed=-1, max_fixed=1)))
