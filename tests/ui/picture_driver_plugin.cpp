// Loaded into the real program by Qt (QT_QPA_GENERIC_PLUGINS), this plays the
// user whom scripts/screenshots pictures: it runs the steps of PICTURE_STEPS,
// one a line, then closes the calculator as a user does.
//
//   click WINDOW BUTTON    clicks the button (object names, e.g. Form1 Button3)
//   key WINDOW KEY...      types each key (as QKeySequence writes it, e.g.
//                          Return, Ctrl++) into the focused control of the
//                          window, brought to the front and active
//   height WINDOW PIXELS   sets the window's height, its width kept, as a
//                          user drags its lower edge
//   paste WINDOW CONTROL TEXT
//                          puts TEXT (\t a tab, \n a line break) on the
//                          clipboard and presses Ctrl+V in the control
//   rows WINDOW VIEW COUNT waits until the item view shows COUNT rows or more
//   picture WINDOW FILE    writes the window's client area as a PNG file, the
//                          window active and at the size it asked for
//   rasteriser FILE        writes what draws the texts and the controls here
//
// Every step waits for what it needs, for a bounded time, and ends the
// program with a message when that does not come. The text caret does not
// blink, and the pointer waits in the screen's corner, where no window is,
// so that nothing but the steps changes what a picture shows.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGenericPlugin>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

#include "tests/graphs/drawing/text_rasteriser.h"

namespace {

constexpr int kWaitMilliseconds = 20000;

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "picture driver: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1);
}

void WaitFor(const std::function<bool()>& condition, const QString& what)
{
    if (!QTest::qWaitFor(condition, kWaitMilliseconds))
        Fail(QStringLiteral("waited %1 s for %2").arg(kWaitMilliseconds / 1000).arg(what));
}

QWidget* Window(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name)
            return window;
    Fail(QStringLiteral("no window %1").arg(name));
}

// Shown, drawn on the screen, and holding the keyboard, as a user sees it;
// a window behind another one is brought to the front, as a click on it would.
QWidget* ActiveWindow(const QString& name)
{
    QWidget* window = Window(name);
    WaitFor([&] { return window->isVisible() && window->windowHandle()->isExposed(); },
            name + QStringLiteral(" shown"));
    if (!window->isActiveWindow()) {
        window->raise();
        window->activateWindow();
    }
    WaitFor([&] { return window->isActiveWindow(); }, name + QStringLiteral(" active"));
    return window;
}

// The window's size on the X server, where the window manager sets it.
QSize ServerSize(const QWidget* window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        Fail(QStringLiteral("not on an X server"));
    xcb_connection_t* connection = x11->connection();
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(
        connection, xcb_get_geometry(connection, static_cast<xcb_window_t>(window->winId())), nullptr);
    if (!reply)
        Fail(QStringLiteral("no geometry of %1 on the X server").arg(window->objectName()));
    const QSize size(reply->width, reply->height);
    std::free(reply);
    return size;
}

// The window manager has given the window the size the program last asked
// for, so no answer to an earlier request can still come and change it.
void WaitUntilSettled(QWidget* window)
{
    WaitFor([&] { return ServerSize(window) == window->size(); },
            window->objectName() + QStringLiteral(" at the size it asked for"));
}

void Click(const QString& windowName, const QString& buttonName)
{
    auto* button = Window(windowName)->findChild<QAbstractButton*>(buttonName);
    if (!button)
        Fail(QStringLiteral("no button %1 in %2").arg(buttonName, windowName));
    WaitFor([&] { return button->isVisible() && button->isEnabled(); }, buttonName + QStringLiteral(" enabled"));
    button->click();
}

void Key(const QString& windowName, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        if (sequence.count() != 1)
            Fail(QStringLiteral("no key %1").arg(key));
        QWidget* window = ActiveWindow(windowName);
        WaitUntilSettled(window);
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

// As a user drags the window's lower edge.
void Height(const QString& windowName, const QString& pixels)
{
    bool number = false;
    const int height = pixels.toInt(&number);
    if (!number || height <= 0)
        Fail(QStringLiteral("no height %1").arg(pixels));
    QWidget* window = ActiveWindow(windowName);
    window->resize(window->width(), height);
}

void Paste(const QString& windowName, const QString& controlName, QString text)
{
    QWidget* window = ActiveWindow(windowName);
    auto* control = window->findChild<QWidget*>(controlName);
    if (!control)
        Fail(QStringLiteral("no control %1 in %2").arg(controlName, windowName));
    text.replace(QStringLiteral("\\t"), QStringLiteral("\t")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    QGuiApplication::clipboard()->setText(text);
    control->setFocus(Qt::OtherFocusReason);
    WaitFor([&] { return control->hasFocus(); }, controlName + QStringLiteral(" focused"));
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

void Rows(const QString& windowName, const QString& viewName, const QString& count)
{
    auto* view = Window(windowName)->findChild<QAbstractItemView*>(viewName);
    bool number = false;
    const int rows = count.toInt(&number);
    if (!view || !number)
        Fail(QStringLiteral("no view %1 in %2, or no count %3").arg(viewName, windowName, count));
    WaitFor([&] { return view->model() && view->model()->rowCount() >= rows; },
            QStringLiteral("%1 rows in %2").arg(count, viewName));
}

void Picture(const QString& windowName, const QString& file)
{
    QWidget* window = ActiveWindow(windowName);
    WaitUntilSettled(window);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (!image.save(file, "PNG"))
        Fail(QStringLiteral("could not write %1").arg(file));
}

void Rasteriser(const QString& file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write((TextRasteriser() + QStringLiteral(" qt-") + QString::fromLatin1(qVersion()) + '\n').toUtf8()) < 0)
        Fail(QStringLiteral("could not write %1").arg(file));
}

void RunStep(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString& command = words[0];
    // A file name is the rest of the line, blanks and all.
    const auto rest = [&](qsizetype from) { return words.mid(from).join(QLatin1Char(' ')); };
    if (command == QLatin1String("click") && words.size() == 3)
        Click(words[1], words[2]);
    else if (command == QLatin1String("key") && words.size() >= 3)
        Key(words[1], words.mid(2));
    else if (command == QLatin1String("height") && words.size() == 3)
        Height(words[1], words[2]);
    else if (command == QLatin1String("paste") && words.size() >= 4)
        Paste(words[1], words[2], rest(3));
    else if (command == QLatin1String("rows") && words.size() == 4)
        Rows(words[1], words[2], words[3]);
    else if (command == QLatin1String("picture") && words.size() >= 3)
        Picture(words[1], rest(2));
    else if (command == QLatin1String("rasteriser") && words.size() >= 2)
        Rasteriser(rest(1));
    else
        Fail(QStringLiteral("no step \"%1\"").arg(line));
}

// The pointer away from every window, and every window told that it left.
void ParkPointer()
{
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    QCursor::setPos(corner);
    WaitFor(
        [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return QCursor::pos() == corner &&
                   std::none_of(windows.begin(), windows.end(), [](const QWidget* w) { return w->underMouse(); });
        },
        QStringLiteral("the pointer in the screen's corner, over no window"));
}

// The way the user ends the calculator: close the main window, then Finish.
void Finish()
{
    Window(QStringLiteral("Form1"))->close();
    ActiveWindow(QStringLiteral("Form2"));
    Click(QStringLiteral("Form2"), QStringLiteral("FinishButton"));
}

void RunSteps()
{
    ParkPointer();
    for (const QString& line : qEnvironmentVariable("PICTURE_STEPS").split(QLatin1Char('\n')))
        RunStep(line.trimmed());
    Finish();
}

class PictureDriver : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "picture_driver.json")
public:
    QObject* create(const QString&, const QString&) override
    {
        // Before any field has the focus, so that every field reads it.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        // The event loop is not running yet: queue the steps for it.
        auto* driver = new QObject;
        QMetaObject::invokeMethod(driver, &RunSteps, Qt::QueuedConnection);
        return driver;
    }
};

}  // namespace

#include "picture_driver_plugin.moc"
