#!/usr/bin/env python3
# Lays out the comparison window's log blocks by hand (python3 ComparisonLogFixtures.py):
# each line is typed item by item, Tab(n) pads with blanks so that the next item starts
# in column n, every line ends with CR LF. The numbers are the window's texts of the
# worked example (current GM 1, GSD 2, 10 values; reference GM 2, GSD 3, 20 values),
# shown with four decimals.
import os


def line(*items):
    s = ""
    for it in items:
        if isinstance(it, int):
            assert len(s) < it, "no wrap expected in these blocks"
            s = s.ljust(it - 1)
        else:
            s += it
    return s


CAPTION = "TARVOMET version 1.0.0  Comparison with the descriptive statistics of a second log-Normal distribution"
INTRO = ("Valid reference data are the true Lognormal descriptive statistics EXP(mu) and   "
         "EXP(sigma), or the sample estimators GM and GSD. To compare more than two data sets,"
         "apply ANalysis Of VAriance on log-transformed exposure data (Snedecor 1980).    ")

sample = [
    CAPTION,
    INTRO,
    "",
    "Descriptive statistics of the current data weld Measured in:  mg/m3",
    line("Sample size M=", 80, "    10", 100, "Sampling duration  8 hours"),
    line("Geometric Mean GM=", 80, "     1", 105, "mg/m3"),
    line("Geometric Standard Deviation GSD=", 80, "     2"),
    "",
    "Descriptive statistics of the reference sample",
    line("Reference sample size Mref =", 80, "    20"),
    line("Reference sample location GMref =", 80, "     2", 105, "mg/m3"),
    line("Reference sample dispersion GSDref =", 80, "     3"),
    "",
    "The probability that the two samples origin from the same population distribution",
    line("The geometric means: two sided probability A(GM=GMref) =", 80, "    8.0415", "%"),
    line("The geom. standard deviations: two sided probability A(GSD=GSDref) =", 80, "   15.8388"),
    "",
    "Combined sample data",
    line("Summed number of degrees of freedom=", 80, "    28", 100, "Sampling duration  8 hours"),
    line("Combined GMcomb=", 80, "    1.5874", 105, "mg/m3"),
    line("Combined GSDcomb=", 80, "    2.7867"),
    "",
]

# No unit and no sampling duration: the unit and duration items still pad their lines.
population = [
    CAPTION,
    INTRO,
    "",
    "Descriptive statistics of the current data weld",
    line("Sample size M=", 80, "    10", 100, ""),
    line("Geometric Mean GM=", 80, "     1", 105, ""),
    line("Geometric Standard Deviation GSD=", 80, "     2"),
    "",
    "Population reference values",
    line("Reference sample size Mref =", 80, "    20"),
    line("Reference population location EXP(mu) =", 80, "     2", 105, ""),
    line("Reference population dispersion EXP(sigma) =", 80, "     3"),
    "",
    "The probability that the sample origins from a population with the above mentioned descriptive statistics",
    line("The geometric mean: two sided probability A(GM=EXP(mu)) =", 80, "    1.1508", "%"),
    line("The geom. standard deviation: two sided probability A(GSD=EXP(sigma)) =", 80, "   12.6646"),
    "",
]

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
for name, block in (("comparison_sample.txt", sample), ("comparison_population.txt", population)):
    with open(os.path.join(here, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in block).encode("ascii"))
