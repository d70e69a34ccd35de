# Reference values of the descriptive window's estimators, computed once with R 4.2.2
# (Rscript reference_estimators.R). Finney's g_n and the unbiased-GM series are written as
# the limit function 0F1 through R's Bessel functions, independently of the program's
# term-by-term series. The values are kept in ReferenceValues.h.
options(digits=17)
# Finney's g_n(t) through the confluent limit function 0F1(; (n-1)/2; (n-1)^2 t / (2n)),
# written with the modified Bessel function I.
g0F1 <- function(b, z) { if (z == 0) return(1); gamma(b) * z^((1-b)/2) * besselI(2*sqrt(z), b-1) }
gn <- function(n, t) g0F1((n-1)/2, (n-1)^2*t/(2*n))
# 0F1(; b; -z) through the Bessel function J.
h0F1neg <- function(b, z) { if (z == 0) return(1); gamma(b) * z^((1-b)/2) * besselJ(2*sqrt(z), b-1) }
est <- function(Df, GM, GSD) {
  n <- Df + 1; s <- log(GSD)
  c(GMu = GM * h0F1neg(Df/2 + 1, s^2/4),
    AMml = exp(log(GM) + s^2/2),
    AMu = GM * gn(n, s^2/2),
    AMmv = if (Df > 3) GM * gn(n, (Df-3)*s^2/(2*Df)) else NA,
    SDu = sqrt(GM^2 * (gn(n, 2*s^2) - gn(n, (n-2)*s^2/(n-1)))))
}
lognorm <- function(GM, GSD, M) { s <- log(GSD); w <- exp(s^2)
  c(AMlin = GM*exp(s^2/2), SDlin = sqrt(GM^2*w*(w-1)*M/(M-1))) }
cat("check Df=19 GM=5 GSD=2:", est(19,5,2), "\n")
cat("check Df=2 GM=10 GSD=10:", est(2,10,10), "\n")
A <- c(0.12, 0.35, 0.5, 0.8, 1.1, 1.7, 2.4, 3.9, 6.2, 11.5)
GM <- exp(mean(log(A))); GSD <- exp(sd(log(A)))
cat("A GM GSD", GM, GSD, "\n"); print(est(9, GM, GSD)); cat("AMlin SDlin", mean(A), sd(A), "\n")
B <- c(0.5, 1.2, 2.0, 4.1)
GM <- exp(mean(log(B))); GSD <- exp(sd(log(B)))
cat("B GM GSD", GM, GSD, "\n"); print(est(3, GM, GSD)); cat("AMlin SDlin", mean(B), sd(B), "\n")
cat("C\n"); print(est(19, 5, 2)); print(lognorm(5, 2, 20))
cat("D (Df 7, GM 1.5, GSD 2.5, M 10)\n"); print(est(7, 1.5, 2.5)); print(lognorm(1.5, 2.5, 10))
# A with detection limits and no regression estimates: GM, GSD recomputed from all values with Df = 7
GM <- exp(mean(log(A))); ss <- sum((log(A)-mean(log(A)))^2); cat("A recomputed Df7 GSD", exp(sqrt(ss/7)), "\n")
cat("E (mode D, Df 3, GM 5, GSD 2, M 4)\n"); print(est(3, 5, 2)); print(lognorm(5, 2, 4))
cat(R.version.string, "\n")
