#pragma once

#include <QByteArray>
#include <QSettings>
#include <QTemporaryDir>

// Qt's own settings, such as the file dialog's history, in a folder of the
// test program's own for its whole run. Qt takes that folder once, on first
// use: a test that had moved XDG_CONFIG_HOME to a folder of its own had the
// settings written there again after the folder was gone, and left it
// behind. XDG_CONFIG_HOME itself stays as the test entry set it.
class QtSettingsFolder {
public:
    QtSettingsFolder()
    {
        const QByteArray setByTheEntry = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
        QSettings(QSettings::UserScope, QStringLiteral("QtProject"));
        if (setByTheEntry.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", setByTheEntry);
    }

private:
    QTemporaryDir folder_;
};
