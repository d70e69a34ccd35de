# Shapiro-Wilk W and p of the series the plot tests use, by R's shapiro.test
# (AS R94). Run: Rscript reference_shapiro.R ; the values are kept in
# PlotRegressionTest.cpp.
x <- c(0.12, 0.19, 0.25, 0.31, 0.38, 0.44, 0.52, 0.61, 0.70, 0.85, 1.02, 1.30, 1.65, 2.40, 3.90)
y <- (1:25)^1.5
for (s in list(shapiro.test(log(x)), shapiro.test(sqrt(x)), shapiro.test(log(y)))) {
  cat(sprintf("W %.15g p %.15g\n", s$statistic, s$p.value))
}
