#!/usr/bin/env python3
"""Reference values for the mean window's limits, computed with mpmath from the
published methods, independently of the program's own functions.

Jahr (1987): UCL = AMu * GSD^(t_p / sqrt(Df)), A = 100 * P(T_Df > t) with
t = ln(OELV / AMu) / ln(GSD) * sqrt(Df); AMu is Finney's unbiased mean
GM * 0F1(; Df/2; Df^2 s^2 / (4 (Df + 1))), s = ln GSD.

Land (1971, 1975): the exact limit of theta = mu + sigma^2/2 is the inversion
of the uniformly most powerful unbiased test, which conditions on
R^2 = S^2 + n z^2 (z = ybar - theta0, S^2 = Df s^2, n = Df + 1). Given R = r
and theta = theta0, u = sqrt(n) z / r on [-1, 1] has the density
    w(u) ~ exp(-sqrt(n) r u / 2) (1 - u^2)^(Df/2 - 1).
The lower tail P(U <= u_obs) at theta0 is the level alpha at which theta0 is the
upper limit: the limit at confidence P solves alpha(theta0) = 1 - P, and the
probability that the mean exceeds the OELV is 100 * alpha(ln OELV).

Usage: python3 ucl_reference.py > fixtures/ucl_reference.txt
Columns: label GM GSD M Df D OELV | AMu JahrLnUCL JahrA LandLnUCL LandA
("amu" as OELV: the limit equals the unbiased mean, so Jahr's t is 0; "-" where
Land's method does not apply.)
"""
from mpmath import mp, mpf, sqrt, log, exp, quad, betainc, hyp0f1, findroot

mp.dps = 40


def finney_amu(gm, gsd, df):
    s = log(gsd)
    return gm * hyp0f1(mpf(df) / 2, mpf(df) ** 2 * s * s / (4 * (df + 1)))


def t_upper(df, t):
    """P(T_df > t)."""
    df = mpf(df)
    x = df / (df + t * t)
    half = betainc(df / 2, mpf(1) / 2, 0, x, regularized=True) / 2
    return half if t >= 0 else 1 - half


def t_quantile(p, df):
    """t with P(T_df > t) = p."""
    lo, hi = mpf(-1), mpf(1)
    while t_upper(df, lo) < p:
        lo *= 2
    while t_upper(df, hi) > p:
        hi *= 2
    for _ in range(400):
        mid = (lo + hi) / 2
        if t_upper(df, mid) > p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def land_alpha(ybar, s, df, theta0):
    """P(U <= u_obs | R) at theta = theta0."""
    df = mpf(df)
    n = df + 1
    z = ybar - theta0
    r = sqrt(df * s * s + n * z * z)
    a = sqrt(n) * r / 2
    u_obs = sqrt(n) * z / r
    e = df / 2 - 1

    # Largest value of the log density, for scaling, and the points to split at.
    pts = [mpf(-1), mpf(1), u_obs]
    if e > 0:
        um = ((df - 2) - sqrt((df - 2) ** 2 + 4 * a * a)) / (2 * a)
        curv = (df - 2) * (1 + um * um) / (1 - um * um) ** 2
        width = 1 / sqrt(curv)
        for k in (-40, -20, -10, -5, -2, -1, 0, 1, 2, 5, 10, 20, 40):
            p = um + k * width
            if -1 < p < 1:
                pts.append(p)
        top = -a * um + e * log(1 - um * um)
    else:
        top = a  # the largest value of -a u on [-1, 1]

    def w(u):
        if u <= -1 or u >= 1:
            return mpf(0)
        return exp(-a * u + e * log(1 - u * u) - top)

    pts = sorted(set(pts))
    below = [p for p in pts if p <= u_obs]
    above = [p for p in pts if p >= u_obs]
    lower = quad(w, below) if len(below) > 1 else mpf(0)
    upper = quad(w, above) if len(above) > 1 else mpf(0)
    return lower / (lower + upper)


def land_ln_ucl(gm, gsd, df, conf):
    ybar, s = log(gm), log(gsd)
    target = 1 - mpf(conf) / 100
    centre = ybar + s * s / 2
    step = s + 1
    lo, hi = centre - step, centre + step
    while land_alpha(ybar, s, df, hi) > target:
        hi += (hi - centre) * 2
    while land_alpha(ybar, s, df, lo) < target:
        lo -= (centre - lo) * 2
    f = lambda th: land_alpha(ybar, s, df, th) - target
    for _ in range(60):  # bisection first, then a secant finish
        mid = (lo + hi) / 2
        if f(mid) > 0:
            lo = mid
        else:
            hi = mid
    return findroot(f, (lo, hi), solver='anderson')


# label, GM, GSD, M, Df, D, OELV
CASES = [
    ("typical",      1.2,   2.0,  10,   9,   95,    5),
    ("m3_d95",       2.0,   2.5,   3,   2,   95,   10),
    ("m3_d9975",     2.0,   2.5,   3,   2,   99.75, 10),
    ("m1000_d95",    1.0,   1.5, 1000, 999,  95,   1.15),
    ("m1000_d9975",  1.0,   1.5, 1000, 999,  99.75, 1.15),
    ("above",        5.0,   3.0,  20,  19,   97.5,  4),
    ("censored_df",  0.8,   2.2,  20,  12,   95,    3),
    ("jahr_50",      1.5,   1.8,  12,  11,   95,  "amu"),
    ("jahr_0",       1.0,   1.5, 1000, 999,  95,    2),
    ("jahr_100",     1.0,   1.5, 1000, 999,  95,    0.5),
    ("jahr_701",     100,  1000,   2,   1,   99.99, 10),
    ("land_701",    10000, 1000,   3,   2,   99.75, 10),
    ("m3_gsd1000",   1.0,  1000,   3,   2,   99.75, 100),
    ("d70_jahr",     3.0,   2.0,  15,  14,   70,    4),
]


def fmt(x):
    return mp.nstr(x, 17, min_fixed=-1, max_fixed=-1)


def main():
    print("# label GM GSD M Df D OELV | AMu JahrLnUCL JahrA LandLnUCL LandA")
    for label, gm, gsd, m, df, d, oelv in CASES:
        gm, gsd = mpf(str(gm)), mpf(str(gsd))
        amu = finney_amu(gm, gsd, df)
        s = log(gsd)
        t = t_quantile(1 - mpf(d) / 100, df)
        jahr_ln = log(amu) + t / sqrt(df) * s
        if oelv == "amu":
            jahr_a = mpf(50)
            ln_oelv = log(amu)
        else:
            ln_oelv = log(mpf(oelv))
            tt = (ln_oelv - log(amu)) / s * sqrt(df)
            jahr_a = 100 * t_upper(df, tt)
        land = 2 < m < 1001 and 95 <= d <= 99.75
        if land:
            land_ln = fmt(land_ln_ucl(gm, gsd, df, d))
            land_a = fmt(100 * land_alpha(log(gm), s, df, ln_oelv))
        else:
            land_ln = land_a = "-"
        print(label, fmt(gm), fmt(gsd), m, df, d, oelv, "|", fmt(amu), fmt(jahr_ln), fmt(jahr_a), land_ln, land_a)


if __name__ == "__main__":
    main()
