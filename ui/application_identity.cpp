#include "ui/application_identity.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "calculator_settings.h"
#include "ui/calculator_icon.xpm"

void SetApplicationIdentity(QApplication& app)
{
    // Not setApplicationDisplayName: Qt would append it to every window title.
    app.setApplicationName(kApplicationTitle);
    app.setApplicationVersion(QString::fromLatin1(kCalculatorVersion));
    app.setDesktopFileName(QString::fromLatin1(kCalculatorAppId));
    // Every window without an icon of its own takes the application's.
    app.setWindowIcon(QIcon(QPixmap(calculator_icon_xpm)));
}
