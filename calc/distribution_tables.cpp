#include "calc/distribution_tables.h"

double HalfGridT(int j)
{
    return static_cast<double>(j * (kGridStep / 2));
}

// Arithmetic between two stores is carried in long double and each element is
// rounded to double where it is stored, so the tables come out bit for bit the
// same on every run.
DistributionTables MakeProbs(int DF, TwoSidedSeries series)
{
    DistributionTables tables;
    // W[j] = A(0.004 j | DF), the two-sided probability on the half grid t = 0.004 .. 3.996.
    std::array<double, kGridElements + 1> W{};
    for (int j = 1; j <= kGridElements; ++j) {
        W[j] = series(HalfGridT(j), DF, ProductPrecision::Double);
        // 8 j * 0.001 in long double: the centre element comes out as -2.2e-19, not 0.
        tables.XTable[j] = static_cast<double>(8 * j * 0.001L - 4);
    }

    // Grid element i lies 2 (i - kCentreElement) half-grid steps from 0.
    // Left half: P(X < x) = (1 - A(-x)) / 2 at the grid point itself.
    for (int i = 1; i < kCentreElement; ++i) {
        tables.ProbTable[i] = static_cast<double>((1 - static_cast<long double>(W[2 * (kCentreElement - i)])) * 0.5L);
    }
    // Right half: A(x + 0.004) / 2 + 1/2, half a step right of the grid point.
    for (int i = kCentreElement; i <= kGridElements; ++i) {
        tables.ProbTable[i] = static_cast<double>(0.5L * W[2 * (i - kCentreElement) + 1] + 0.5L);
    }

    // The density is stored in two steps: the difference over the step divided
    // by the step's 8 thousandths, then scaled to kDensityScale per unit of density.
    GridTable& dens = tables.DensTable;
    for (int i = 2; i <= kGridElements; ++i) {
        dens[i] = static_cast<double>((static_cast<long double>(tables.ProbTable[i]) - tables.ProbTable[i - 1]) / 8);
    }
    // Element 1 has no left neighbour; the centre element's difference would span
    // the joint of the halves (0.012 instead of 0.008), so both copy their neighbour.
    dens[1] = dens[2];
    dens[kCentreElement] = dens[kCentreElement - 1];
    for (int i = 1; i <= kGridElements; ++i) {
        dens[i] = static_cast<double>(static_cast<long double>(dens[i]) * (kDensityScale * 1000));
    }
    return tables;
}
