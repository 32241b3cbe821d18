# The paired t-tests of tests/stats/pairs_by_line_test.cpp with R's t.test
# (run by hand: Rscript pairs_by_line.R; its output is pairs_by_line.txt).
# Each pair is the values of one line of the two boxes; the texts are those
# of the test, written here as the pairs that are whole.
show <- function(label, x, y) {
  r <- t.test(x, y, paired = TRUE)
  cat(sprintf("%s: t = %.10g, df = %g, p = %.10g, mean difference = %.10g, CI = [%.10g, %.10g]\n", label,
              r$statistic, r$parameter, r$p.value, r$estimate, r$conf.int[1], r$conf.int[2]))
}
# Box 2's first value typed with the minus sign U+2212: five pairs.
show("minus sign", c(10, 20, 30, 40, 50), c(-11.5, 22, 31, 43, 52))
# "abc" on box 2's first line: line 1's pair is left out.
show("a word on line 1", c(20, 30, 40, 50), c(22, 31, 43, 52))
# Box 1 "before" over its values, box 2 an empty line over its values.
show("under a header", c(10, 20, 30, 40, 50), c(11.5, 22, 31, 43, 52))
