#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>

// Qt's warnings while one of these lives, from any thread, for a test to
// fail on: a warning of Qt's is a fault of ours that Qt noticed. The
// offscreen platform's notes that it cannot raise windows are no fault.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(&Record); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    // The warnings so far, each on a line of its own; empty when none.
    QString seen() const
    {
        const std::lock_guard lock(mutex_);
        return seen_.join(QLatin1Char('\n'));
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg &&
            !message.startsWith(QLatin1String("This plugin does not support"))) {
            const std::lock_guard lock(mutex_);
            seen_.append(message);
        }
        previous_(type, context, message);
    }

    inline static QtMessageHandler previous_ = nullptr;
    inline static std::mutex mutex_;
    inline static QStringList seen_;
};
