# Prints the rows of tests/stats/rank_test_grid_test.cpp: R's wilcox.test with
# conf.int = TRUE over a seeded grid of the three designs, each alternative,
# exact and approximate p-values, ties and zero differences. Beside R's
# estimate, the median of all Walsh averages or differences, sorted by brute
# force: where R finds the estimate by uniroot it stands anywhere in the
# flat step around that median. Last, whether R reached the confidence asked
# for, or warned and gave another.
#   Rscript tests/stats/reference/rank_test_oracle.R
set.seed(20261218)
fmt <- function(v) paste0("{", paste(sprintf("%.10g", v), collapse = ", "), "}")
num <- function(v) ifelse(is.infinite(v), ifelse(v > 0, "kInf", "-kInf"), sprintf("%.17g", v))
designs <- c("OneSample", "Paired", "TwoGroups")
alternatives <- c(two.sided = "TwoSided", less = "Less", greater = "Greater")
sizes <- c(3, 6, 11, 24, 49, 60)
for (design in designs) for (size in sizes) for (style in c("continuous", "ties")) {
  digits <- if (style == "ties") 1 else 3
  x <- round(rnorm(size, 0.4, 1), digits)
  y <- round(rnorm(if (design == "TwoGroups") max(2, size - 2) else size, 0, 1.3), digits)
  mu <- if (design == "TwoGroups") 0.25 else if (style == "ties") 0.2 else 0.1
  if (design == "OneSample" && style == "ties") x[1] <- mu  # a zero difference
  for (alternative in names(alternatives)) {
    conf <- if (alternative == "two.sided") 0.95 else 0.9
    reached <- TRUE
    w <- withCallingHandlers(switch(design,
      OneSample = wilcox.test(x, mu = mu, alternative = alternative, conf.int = TRUE, conf.level = conf),
      Paired = wilcox.test(x, y, paired = TRUE, mu = mu, alternative = alternative, conf.int = TRUE, conf.level = conf),
      TwoGroups = wilcox.test(x, y, mu = mu, alternative = alternative, conf.int = TRUE, conf.level = conf)),
      warning = function(w) {
        if (grepl("not achievable", conditionMessage(w))) reached <<- FALSE
        invokeRestart("muffleWarning")
      })
    values <- switch(design, OneSample = x, Paired = x - y, TwoGroups = x)
    located <- if (design == "TwoGroups") values else { d <- values - mu; d[d != 0] + mu }
    pairwise <- if (design == "TwoGroups") outer(x, y, "-") else { s <- outer(located, located, "+"); s[!lower.tri(s)] / 2 }
    cat(sprintf("    {Design::%s, Alternative::%s, %s, %g, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s},\n",
                design, alternatives[[alternative]], num(mu), conf * 100, fmt(x),
                if (design == "OneSample") "{}" else fmt(y), num(w$statistic), num(w$p.value),
                if (grepl("continuity", w$method)) "Method::Approximate" else "Method::Exact",
                num(w$estimate), num(median(pairwise)), num(w$conf.int[1]), num(w$conf.int[2]), if (reached) "true" else "false"))
  }
}
