#include "calc/two_sided_probability.h"
#include "testsupport/literal_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The t-values of the reference table, from tiny to far in the tail.
constexpr std::array<double, 10> kReferenceT = {1e-5, 0.01, 0.5, 1.0, 1.81, 1.96, 2.5, 3.99, 10.0, 1000.0};

struct ReferenceRow {
    int DF;
    std::array<double, kReferenceT.size()> A;  // A(t|DF) at each kReferenceT
};

// Independent values of A(t|DF) = P(-t < X < t) = 1 - I_{DF/(DF+t^2)}(DF/2, 1/2), from the
// regularized incomplete beta function at 40 significant digits, rounded to 17 here.
// Generated once with Python's mpmath 1.2.1:
//   mp.dps = 40; t = mpf(t_double); d = mpf(DF)
//   A = 1 - betainc(d/2, mpf(1)/2, 0, d/(d + t*t), regularized=True)
//   mp.nstr(A, 17, min_fixed=-30, max_fixed=30, strip_zeros=False)
constexpr ReferenceRow kReference[] = {
    {1,
     {0.0000063661977234636074, 0.0063659855298165104, 0.29516723530086655, 0.50000000000000000, 0.67866617735992827,
      0.69965710822396685, 0.75776211681831320, 0.84366637385694005, 0.93654896513889286, 0.99936338043983888}},
    {2,
     {0.0000070710678116886991, 0.0070708910417990286, 0.33333333333333333, 0.57735026918962576, 0.78799246690403079,
      0.81094269039826773, 0.87038827977848919, 0.94254627469801106, 0.99014754297667431, 0.99999900000150000}},
    {3,
     {0.0000073510519387938712, 0.0073508885871480186, 0.34855203515184901, 0.60899778104422936, 0.83200942200651746,
      0.85514779143514634, 0.91229335299193445, 0.97180750250191047, 0.99787160094158585, 0.99999999779469236}},
    {4,
     {0.0000074999999998437506, 0.0074998437541014528, 0.35667003681813673, 0.62609903369994111, 0.85545271286564865,
      0.87844536014981643, 0.93323345518801185, 0.98373507262114580, 0.99943799637728401, 0.99999999999400004}},
    {5,
     {0.0000075921337962980466, 0.0075919819574180972, 0.36170112835907099, 0.63678253235087737, 0.86992760381014638,
      0.89271204749470583, 0.94550990065762376, 0.98957352191436884, 0.99982905242425704, 0.99999999999998102}},
    {10,
     {0.0000077821676791779486, 0.0077820250090285756, 0.37210639425702706, 0.65910686769794013, 0.89959770500609399,
      0.92156375975230029, 0.96855315576339120, 0.99744070096966131, 0.99999841044682440, 1.0000000000000000}},
    {30,
     {0.0000079126436977456825, 0.0079125074268223035, 0.37927699511487271, 0.67469138457397011, 0.91967563072801013,
      0.94065768710394952, 0.98188435093193331, 0.99960751734693286, 0.99999999995424749, 1.0000000000000000}},
    {100,
     {0.0000079589237385839016, 0.0079587897655714991, 0.38182643416911343, 0.68027584421587664, 0.92670064474296449,
      0.94722109863377033, 0.98595421087592282, 0.99987397538749974, 0.99999999999999990, 1.0000000000000000}},
    {299,
     {0.0000079721771329474342, 0.0079720438211016163, 0.38255715218043525, 0.68188090252111560, 0.92870031311579796,
      0.94907564862272452, 0.98704509133075797, 0.99991683457172499, 1.0000000000000000, 1.0000000000000000}},
    {300,
     {0.0000079721993518543620, 0.0079720660411181765, 0.38255837744577481, 0.68188359556937372, 0.92870366057633380,
      0.94907874767546178, 0.98704689079568082, 0.99991689622196888, 1.0000000000000000, 1.0000000000000000}},
    {301,
     {0.0000079722214231894837, 0.0079720881135555646, 0.38255959457403891, 0.68188627073853527, 0.92870698578734583,
      0.94908182611133241, 0.98704867821062495, 0.99991695743073177, 1.0000000000000000, 1.0000000000000000}},
    {500,
     {0.0000079748571849392286, 0.0079747240069670813, 0.38270494990533428, 0.68220579273939160, 0.92910396335760347,
      0.94944921018023405, 0.98726142449911616, 0.99992404015400469, 1.0000000000000000, 1.0000000000000000}},
    {1000,
     {0.0000079768511461440833, 0.0079767180678127112, 0.38281491916612519, 0.68244758191532769, 0.92940411940274867,
      0.94972681504425128, 0.98742143219890920, 0.99992910532242354, 1.0000000000000000, 1.0000000000000000}},
    {2000,
     {0.0000079778483145683054, 0.0079777152860791165, 0.38286991659715652, 0.68256852189925673, 0.92955417404180620,
      0.94986553880579233, 0.98750114740188666, 0.99993154608231377, 1.0000000000000000,
      1.0000000000000000}},  // A(1.96|2000) is about 0.94987
};

// Products in double hold DF up to 302 and the callers use them up to 300;
// the interval command needs extended products up to 2000.
constexpr int kLargestDoubleCallerDF = 300;

class TwoSidedProbabilityReference : public testing::TestWithParam<ReferenceRow> {};

TEST_P(TwoSidedProbabilityReference, AgreesWithIncompleteBeta)
{
    const ReferenceRow& row = GetParam();
    for (std::size_t k = 0; k < kReferenceT.size(); ++k) {
        const double t = kReferenceT[k];
        SCOPED_TRACE(testing::Message() << "t = " << t);
        EXPECT_NEAR(TwoSidedProbability(t, row.DF, ProductPrecision::Extended), row.A[k], 1e-14);
        if (row.DF <= kLargestDoubleCallerDF) {
            EXPECT_NEAR(TwoSidedProbability(t, row.DF, ProductPrecision::Double), row.A[k], 4e-15);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(IncompleteBeta, TwoSidedProbabilityReference, testing::ValuesIn(kReference),
                         [](const testing::TestParamInfo<ReferenceRow>& row) {
                             return "DF" + std::to_string(row.param.DF);
                         });

// t-values that reach every branch and the ends of the double range: t = 0, tiny and
// subnormal t, the usual range, and t so large that theta rounds to pi/2 and the
// powers of cos(theta) underflow to zero.
const std::vector<double> kEdgeT = {0.0,  5e-324, 1e-300, 1e-5, 0.001, 0.1,  0.5,   1.0,
                                    1.5,  1.81,   1.96,   2.0,  2.5,   3.0,  3.99,  5.0,
                                    10.0, 30.0,   100.0,  1e4,  1e8,   1e16, 1e300, std::numeric_limits<double>::max()};

// sin(theta) for DF = 2 and 2 theta / pi for DF = 1, theta = arctan(t / sqrt(DF)).
TEST(TwoSidedProbability, ClosedFormsForOneAndTwoDF)
{
    for (const double t : kEdgeT) {
        SCOPED_TRACE(testing::Message() << "t = " << t);
        const long double tl = t;
        const long double two = t / std::sqrt(2 + tl * tl);
        const long double one = 2 * std::atan(tl) / 3.14159265358979323851L;
        EXPECT_NEAR(TwoSidedProbability(t, 2), static_cast<double>(two), 4e-16 * static_cast<double>(two));
        EXPECT_NEAR(TwoSidedProbability(t, 1), static_cast<double>(one), 4e-16 * static_cast<double>(one));
    }
}

void ExpectSameAsLiteral(int DF, ProductPrecision precision)
{
    for (const double t : kEdgeT) {
        // Bit-identical: == on doubles, not a tolerance.
        ASSERT_EQ(TwoSidedProbability(t, DF, precision), LiteralTwoSidedProbability(t, DF, precision))
            << "t = " << t << ", DF = " << DF;
    }
}

// Taking cos(theta) and its logarithm once per evaluation must not change a bit.
TEST(TwoSidedProbability, BitIdenticalToLiteralSeriesInDouble)
{
    for (int DF = 1; DF <= MaxDFFor(ProductPrecision::Double); ++DF) {
        ExpectSameAsLiteral(DF, ProductPrecision::Double);
    }
}

TEST(TwoSidedProbability, BitIdenticalToLiteralSeriesInExtended)
{
    for (int DF = 1; DF <= 2000; DF += 13)
        ExpectSameAsLiteral(DF, ProductPrecision::Extended);
    for (const int DF : {1999, 2000, MaxDFFor(ProductPrecision::Extended)}) {
        ExpectSameAsLiteral(DF, ProductPrecision::Extended);
    }
}

// The largest DF of each precision still gives a probability; one more would
// overflow the products, and DF below 1 has no series: both are refused.
TEST(TwoSidedProbability, DFRangeOfEachPrecision)
{
    for (const ProductPrecision precision : {ProductPrecision::Double, ProductPrecision::Extended}) {
        const int maxDF = MaxDFFor(precision);
        const double A = TwoSidedProbability(1.96, maxDF, precision);
        EXPECT_GT(A, 0.94);
        EXPECT_LT(A, 0.96);
        EXPECT_THROW(TwoSidedProbability(1.96, maxDF + 1, precision), std::domain_error);
        EXPECT_THROW(TwoSidedProbability(1.96, 0, precision), std::domain_error);
        EXPECT_THROW(TwoSidedProbability(1.96, -1, precision), std::domain_error);
    }
}

}  // namespace
