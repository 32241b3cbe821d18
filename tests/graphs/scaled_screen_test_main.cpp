// The graph windows on screens scaled to 200 % and 150 %: the offscreen
// platform with two screens of pixel ratio 1 and 0.75 (two_screens.json),
// both scaled by QT_SCALE_FACTOR=2, set here so that every test sees them.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TWO_SCREENS_CONFIG);
    qputenv("QT_SCALE_FACTOR", "2");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
