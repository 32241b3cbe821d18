// Graph tests paint real pictures and build real windows on the offscreen
// platform: no display needed.

#include <QApplication>
#include <gtest/gtest.h>

#include "tests/dialogs/qt_settings_folder.h"

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QtSettingsFolder settings;  // outlives the application, which may write to it
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
