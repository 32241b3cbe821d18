#pragma once

#include <vector>

// The exact null distribution of a rank statistic without ties: the
// signed-rank V of n non-zero differences, or the Mann–Whitney W (the U of
// group 1) of n1 and n2 values. Counted once when made, as whole numbers that
// cannot overflow, then held as tail probabilities.
class RankDistribution {
public:
    static RankDistribution SignedRank(int n);
    static RankDistribution RankSum(int n1, int n2);

    // P(S <= q) and P(S >= q); 0 or 1 outside the statistic's range.
    double LowerTail(double q) const;
    double UpperTail(double q) const;
    // The smallest q with P(S <= q) >= p, less R's allowance of 10 machine
    // epsilons for the rounding of the tails' sums (qsignrank, qwilcox).
    int Quantile(double p) const;
    // The largest value the statistic can take.
    int Maximum() const { return static_cast<int>(lower_.size()) - 1; }

private:
    RankDistribution(std::vector<double> lower, std::vector<double> upper);

    std::vector<double> lower_;  // P(S <= q) for q = 0 .. Maximum()
    std::vector<double> upper_;  // P(S >= q), summed from the top so that a small upper tail keeps its digits
};
