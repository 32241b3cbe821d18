// Loaded into the real program by Qt (QT_QPA_GENERIC_PLUGINS), this plays the
// user who closes the calculator: close the main window, check that the
// closing window came instead, press Finish. It prints what it saw; the test
// that starts the program reads that and the exit status.

#include <QApplication>
#include <QGenericPlugin>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

QWidget* VisibleWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    return nullptr;
}

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void Step();

void StepAgainSoon()
{
    QTimer::singleShot(20, &Step);
}

// One step each time the windows are in a state it knows.
void Step()
{
    static bool closedMainWindow = false;
    QWidget* main = VisibleWindow("Form1");
    QWidget* closing = VisibleWindow("Form2");
    if (!closedMainWindow && main && !closing) {
        Say("main window shown");
        closedMainWindow = true;
        main->close();
    } else if (closedMainWindow && main && closing) {
        Say("closing window shown, main window still open");
        closing->findChild<QPushButton*>(QStringLiteral("FinishButton"))->click();
        return;
    }
    StepAgainSoon();
}

class ProgramDriver : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "program_driver.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        // The event loop is not running yet: queue the first step for it.
        auto* driver = new QObject;
        QMetaObject::invokeMethod(driver, &StepAgainSoon, Qt::QueuedConnection);
        return driver;
    }
};

}  // namespace

#include "program_driver_plugin.moc"
