// Shared helpers of the distribution tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "core/Coefficients.h"
#include "core/GlobalBAS.h"

// Fresh data block with the coefficient tables of the shipped files, read by
// the start-up reader from the working directory (the test folder holds them).
inline void loadShippedTables()
{
    G = GlobalBAS{};
    LeesCoefficienten();
    ASSERT_NE(G.NormStaartCoef[12], 0.0) << "TARVOMET.COF not found in the working directory";
    ASSERT_NE(G.NormInvCoef[15], 0.0);
}

// Tracks the largest deviation of a table of checks and prints it, so that the
// accuracy each algorithm reaches is visible in the test log.
class MaxError {
public:
    explicit MaxError(std::string what) : what_(std::move(what)) {}
    ~MaxError() { std::cout << "[ accuracy ] " << what_ << ": max error " << max_ << "\n"; }
    void add(double err)
    {
        if (std::isnan(err)) max_ = std::numeric_limits<double>::infinity();
        else if (err > max_) max_ = err;
    }
private:
    std::string what_;
    double max_ = 0;
};

// Absolute deviation, with a relative part for magnitudes above 1.
inline double scaledError(double got, double want)
{
    return std::fabs(got - want) / std::max(1.0, std::fabs(want));
}
