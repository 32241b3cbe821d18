// The Bayes factor over a seeded grid of designs, n, t, r and sides against
// an independent integration at 30 digits: the table that
// tests/stats/reference/bayes_factor_oracle.py (mpmath 1.3) wrote.

#include "stats/bayes_factor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct OracleRow {
    std::string line;
    double t = 0;
    double N = 0;
    double DF = 0;
    double r = 0;
    Alternative side = Alternative::TwoSided;
    double logValue = 0;
};

std::vector<OracleRow> ReadTable()
{
    std::ifstream file(BAYES_FACTOR_ORACLE_TABLE);
    std::vector<OracleRow> rows;
    std::string line;
    std::getline(file, line);  // the column names
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        OracleRow row;
        std::string design;
        std::string side;
        double n1 = 0;
        double n2 = 0;
        fields >> design >> n1 >> n2 >> row.t >> row.r >> side >> row.logValue;
        row.line = line;
        row.N = design == "one" ? n1 : n1 * n2 / (n1 + n2);
        row.DF = design == "one" ? n1 - 1 : n1 + n2 - 2;
        row.side = side == "two" ? Alternative::TwoSided : side == "greater" ? Alternative::Greater : Alternative::Less;
        rows.push_back(row);
    }
    return rows;
}

TEST(BayesFactorOracle, AgreesOverTheGrid)
{
    const std::vector<OracleRow> rows = ReadTable();
    ASSERT_GE(rows.size(), 90U) << "the table " << BAYES_FACTOR_ORACLE_TABLE << " is missing or short";
    for (const OracleRow& row : rows) {
        const BayesFactor factor = JzsBayesFactor(row.t, row.N, row.DF, row.r, row.side);
        if (std::abs(row.logValue) < 700) {
            // 1e-9 relative in the factor is 1e-9 absolute in its logarithm.
            ASSERT_EQ(factor.status, BayesFactorStatus::Value) << row.line;
            EXPECT_NEAR(factor.logValue, row.logValue, 1e-9) << row.line;
            EXPECT_NEAR(factor.value, std::exp(row.logValue), 1e-9 * std::exp(row.logValue)) << row.line;
        } else {
            ASSERT_EQ(factor.status, BayesFactorStatus::BeyondDouble) << row.line;
            EXPECT_NEAR(factor.logValue, row.logValue, 1e-13 * std::abs(row.logValue)) << row.line;
        }
    }
}

}  // namespace
