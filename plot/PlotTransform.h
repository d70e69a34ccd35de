// The seven transformations of the probability plot: the forward and inverse
// function of one value by a transformation code, the refusal tests, and the
// recomputation of G.CTransf from G.C. Plain C++ over the shared data block.
#pragma once

#include <array>
#include <string>
#include <string_view>

// One transformation as its menu offers it.
struct Transformation {
    const char* menuItem;  // menu item name ("MenuLog", ...)
    int caption;           // string number of the menu caption
    const char* code;      // the code stored in Transf ("Log(x)", ...)
};

// In the order of the Transformation menu.
extern const std::array<Transformation, 7> kTransformations;

// The forward value of x by the first three characters of `code`: "Lg(" ln(ln x),
// "Log" ln x, "Sqr" the square root, "Unt" x, "x^2" x * x, "Exp" e^x, "1/x" 1 / x;
// any other code gives 0. No domain test.
double Transformeer(std::string_view code, double x);

// The inverse value of y (exp(exp y), exp y, y * y, y, sqrt y, ln y, 1 / y); any
// other code gives 0.
double TerugTransformatie(std::string_view code, double y);

// The inverse of y as a measured value, when there is one: a finite value above 0
// that the transformation maps back onto y. False for a y outside the range of the
// transformation (a negative square root, the logarithm of 0 or less, 1 / 0, an
// overflow of exp).
bool measuredValueOf(std::string_view code, double y, double& value);

// Whether the transformation reverses the order of the values (the reciprocal).
bool isDecreasing(std::string_view code);

// The refusal test of a transformation for the series C(1..M): the double
// logarithm while C(1) <= 1, the exponential while C(M) > 44. A refusal fills
// G.Melding (two lines) and G.MeldingTitel (string 1732) and returns true; no
// refusal leaves both untouched.
bool transformationRefused(std::string_view code);

// G.CTransf(0..M) := C(0..M) under the transformation; the reciprocal stores its
// values in reversed order so that CTransf stays ascending. CTransf is sized to
// M + 1. Nothing happens while C holds fewer than M + 1 values.
void applyTransformation(std::string_view code);
