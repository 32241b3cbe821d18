#pragma once

// Which side of the null hypothesis a t-test looks at: both, or one, named by
// where the true value would lie. It decides the p-value's tail or tails, the
// confidence interval's open side and the rejection region.
enum class Alternative { TwoSided, Less, Greater };
