#!/usr/bin/env python3
# Reference percentages for the comparison of a sample with a reference population whose
# EXP(mu) and EXP(sigma) are kept as typed (50.3264, 6.05815) or as shown rounded to the
# display precision of a later data set (50.3, 6.1). Computed once with mpmath at 40 digits
# (regularised incomplete gamma and beta functions, not the program's series):
#   python3 reference_visit.py
# A(GSD): chi-square test of X^2 = Df ln(GSD)^2 / ln(EXP(sigma))^2 with Df degrees of freedom;
# A(GM): t = ln(GM / EXP(mu)) sqrt(Df + 1) / ln(GSD) with Df degrees of freedom; each shown as
# the two-sided percentage 2 min(A, 100 - A).
from mpmath import mp, mpf, log, sqrt, gammainc, betainc, inf

mp.dps = 40


def chi_upper(df, x2):
    return gammainc(mpf(df) / 2, x2 / 2, inf, regularized=True)


def t_upper(df, t):
    tail = betainc(mpf(df) / 2, mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2
    return tail if t > 0 else 1 - tail


def two_sided(a):
    return 2 * min(a, 100 - a)


def population(df, gm, gsd, mu, sigma):
    s1, s2 = log(mpf(gsd)), log(mpf(sigma))
    a_gsd = 100 * chi_upper(df, df * s1 * s1 / (s2 * s2))
    a_gm = 100 * t_upper(df, log(mpf(gm) / mpf(mu)) * sqrt(df + 1) / s1)
    return two_sided(a_gsd), two_sided(a_gm)


for df, mu, sigma in [(9, "50.3264", "6.05815"), (5, "50.3264", "6.05815"), (5, "50.3", "6.1")]:
    gsd, gm = population(df, 1, 2, mu, sigma)
    print(f"Df {df}, EXP(mu) {mu}, EXP(sigma) {sigma}: A(GSD) {mp.nstr(gsd, 17)}, A(GM) {mp.nstr(gm, 17)}")
