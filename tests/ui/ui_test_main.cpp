// Widget tests run real Qt widgets on the offscreen platform: no display needed.

#include <QApplication>
#include <gtest/gtest.h>

#include "ui/startup.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InitializePlatform(app);
    return RUN_ALL_TESTS();
}
