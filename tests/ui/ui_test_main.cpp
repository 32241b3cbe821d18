// Widget tests run real Qt widgets on the offscreen platform: no display needed.

#include <QApplication>
#include <gtest/gtest.h>

#include "tests/dialogs/qt_settings_folder.h"

#include "ui/startup.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot raise windows and says so each time.
void DropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(DropOffscreenNotes);
    testing::InitGoogleTest(&argc, argv);
    const QtSettingsFolder settings;  // outlives the application, which may write to it
    QApplication app(argc, argv);
    InitializePlatform(app);
    return RUN_ALL_TESTS();
}
