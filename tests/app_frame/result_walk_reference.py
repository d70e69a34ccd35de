#!/usr/bin/env python3
"""Reference percentages of the walk across the test and mean windows (ResultWalkTest.cpp):
known statistics M 10, GM 1, GSD 2, OELV 4, U 95 (Ur = 2, Df 9), computed with mpmath by the
independent reference functions of the exceedance tests and of the mean window.

    Leidel   100 P(Z > Ur)
    Wilks    100 P(T_Df > Ur / sqrt(1 + 1/M))
    EN 689   100 P(T'_Df(delta = z_0.05 sqrt(M)) <= Ur sqrt(M))
    Jahr     100 P(T_Df > ln(OELV / AMu) / ln(GSD) sqrt(Df)), AMu Finney's unbiased mean

    python3 tests/app_frame/result_walk_reference.py
"""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "compliance", "reference"))
sys.path.insert(0, os.path.join(here, "..", "mean"))

import mpmath as mp  # noqa: E402
import exceedance_reference as ex  # noqa: E402
import ucl_reference as ucl  # noqa: E402

mp.mp.dps = 24
GM, GSD, M, OELV, U = mp.mpf(1), mp.mpf(2), 10, mp.mpf(4), mp.mpf(95)
df = M - 1
ur = mp.log(OELV / GM) / mp.log(GSD)
p = 1 - U / 100

leidel = 100 * ex.upper_normal(ur)
wilks = 100 * ex.student_upper(df, ur / mp.sqrt(1 + mp.mpf(1) / M))
en689 = ex.confidence(df, ur, ex.upper_normal_point(p))
amu = ucl.finney_amu(GM, GSD, df)
jahr = 100 * ucl.t_upper(df, mp.log(OELV / amu) / mp.log(GSD) * mp.sqrt(df))

for name, v in (("leidel", leidel), ("wilks", wilks), ("en689", en689), ("jahr", jahr)):
    print(name, mp.nstr(v, 17))
