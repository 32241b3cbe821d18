// The graph windows on screens scaled to 200 % and 150 %: the offscreen
// platform with two screens (two_screens.json), scaled by Qt's factor for
// each screen, set here so that every test sees them. (A ratio of the
// offscreen screen itself would not do: under Qt 6.8 a window moved onto such
// a screen keeps the ratio of the global factor alone.)

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TWO_SCREENS_CONFIG);
    qputenv("QT_SCREEN_SCALE_FACTORS", "first=2;second=1.5");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
