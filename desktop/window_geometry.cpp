#include "desktop/window_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

int FittedStart(int start, int length, int availableStart, int availableLength)
{
    return std::max(availableStart, std::min(start, availableStart + availableLength - length));
}

// Keeps one window's frame on the screen: on its first showing by its frame
// as far as it is known then, and once more when the window manager has
// framed it. Its work done, it goes.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget* kept) : QObject(kept), window(kept) { kept->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window)
            return false;
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            keepOnScreen();
            if (frameKnown())
                deleteLater();
        } else if (shown && frameKnown() && isCheckpoint(event->type())) {
            keepOnScreen();
            deleteLater();
        }
        return false;
    }

private:
    static bool isCheckpoint(QEvent::Type type)
    {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
               type == QEvent::WindowActivate;
    }

    bool frameKnown() const { return window->windowHandle() && !window->windowHandle()->frameMargins().isNull(); }

    QRect frame() const
    {
        return frameKnown() ? window->frameGeometry() : QRect(window->pos(), window->size().grownBy(kEstimatedFrame));
    }

    // The screen the user works on: that of the window whose button or close
    // shows this one, else this window's own.
    QScreen* screen() const
    {
        const QWidget* active = QApplication::activeWindow();
        return active && active != window ? active->screen() : window->screen();
    }

    void keepOnScreen()
    {
        const QRect now = frame();
        const QPoint fitted = FittedTopLeft(now, screen()->availableGeometry());
        if (fitted != now.topLeft())
            window->move(fitted);
    }

    QWidget* window;
    bool shown = false;
};

}  // namespace

void SetOuterGeometry(QWidget* window, QRect outer)
{
    window->move(outer.topLeft());
    window->resize(outer.size().shrunkBy(kEstimatedFrame));
    new ScreenKeeper(window);
}

QPoint FittedTopLeft(QRect frame, QRect available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}
