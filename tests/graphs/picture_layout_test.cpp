// Where a graph window shows its picture at a few client sizes.

#include "graphs/picture_layout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    const char* what;
    QSize designedClient;
    QRect designedPicture;
    QSize client;
    double scale;
    QRect picture;
};

class PictureLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PictureLayoutTest, ScalesTheDesignedLayoutAndCentresIt)
{
    const LayoutCase& row = GetParam();
    const PictureLayout layout = LayOutPicture(row.client, row.designedClient, row.designedPicture);
    EXPECT_DOUBLE_EQ(layout.scale, row.scale);
    EXPECT_EQ(layout.picture, row.picture);
}

constexpr QSize kForm4{510, 349};
constexpr QRect kForm4Picture{16, 16, 481, 321};
constexpr QSize kForm5{512, 342};
constexpr QRect kForm5Picture{16, 9, 481, 321};

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureLayoutTest,
    testing::Values(LayoutCase{"Smaller", kForm4, kForm4Picture, {300, 200}, 1, kForm4Picture},
                    // Narrower only: from the left, centred down (125.5 + 16 pixels, to the nearest).
                    LayoutCase{"NarrowerOnly", kForm4, kForm4Picture, {400, 600}, 1, {16, 142, 481, 321}},
                    LayoutCase{"Designed", kForm4, kForm4Picture, {510, 349}, 1, kForm4Picture},
                    LayoutCase{"Designed5", kForm5, kForm5Picture, {512, 342}, 1, kForm5Picture},
                    // Wider only: the designed layout, centred across.
                    LayoutCase{"WiderOnly", kForm4, kForm4Picture, {610, 349}, 1, {66, 16, 481, 321}},
                    // 1.5 x 349 = 523.5: the spare half pixel shared, a quarter above.
                    // 481 x 1.5 = 721.5 pixels, shown in whole ones.
                    LayoutCase{"OneAndAHalf", kForm4, kForm4Picture, {765, 524}, 1.5, {24, 24, 722, 482}},
                    LayoutCase{"Double", kForm4, kForm4Picture, {1020, 698}, 2, {32, 32, 962, 642}},
                    LayoutCase{"Double5", kForm5, kForm5Picture, {1024, 684}, 2, {32, 18, 962, 642}},
                    // The smaller side sets the scale; the layout is centred along the other.
                    LayoutCase{"WideByHeight", kForm4, kForm4Picture, {1530, 698}, 2, {255 + 32, 32, 962, 642}},
                    LayoutCase{"TallByWidth", kForm4, kForm4Picture, {1020, 1000}, 2, {32, 151 + 32, 962, 642}},
                    // Maximised on 1920 x 1080 under a 27-pixel panel: s = 1053 / 342 = 3.0789...,
                    // the layout 1576.4 wide from 171.8, the picture 1481.0 x 988.3 at (221.05, 27.7).
                    LayoutCase{
                        "Maximised1080", kForm5, kForm5Picture, {1920, 1053}, 1053.0 / 342, {221, 28, 1481, 989}}),
    [](const testing::TestParamInfo<LayoutCase>& row) { return std::string(row.param.what); });

}  // namespace
