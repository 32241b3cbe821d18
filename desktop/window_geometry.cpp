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
    ScreenKeeper(QWidget* kept, QPoint designed) : QObject(kept), window(kept), designedTopLeft(designed)
    {
        kept->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window)
            return false;
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            placeOnFirstShowing();
        } else if (shown && frameKnown() && isCheckpoint(event->type())) {
            correctByRealFrame();
        }
        return false;
    }

private:
    // Events that follow the window manager's framing of the window.
    static bool isCheckpoint(QEvent::Type type)
    {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
               type == QEvent::WindowActivate;
    }

    bool frameKnown() const { return window->windowHandle() && !window->windowHandle()->frameMargins().isNull(); }

    // The available area of the screen the user works on: that of the window
    // whose button or close shows this one, else this window's own.
    QRect availableArea() const
    {
        const QWidget* active = QApplication::activeWindow();
        return (active && active != window ? active->screen() : window->screen())->availableGeometry();
    }

    void placeOnFirstShowing()
    {
        const QMargins frame = frameKnown() ? window->windowHandle()->frameMargins() : kEstimatedFrame;
        window->move(FittedTopLeft(QRect(designedTopLeft, window->size().grownBy(frame)), availableArea()));
        if (frameKnown())
            deleteLater();
    }

    // The real frame may be larger than the estimate.
    void correctByRealFrame()
    {
        const QRect frame = window->frameGeometry();
        const QPoint fitted = FittedTopLeft(frame, availableArea());
        if (fitted != frame.topLeft())
            window->move(fitted);
        deleteLater();
    }

    QWidget* window;
    QPoint designedTopLeft;
    bool shown = false;
};

}  // namespace

void SetOuterGeometry(QWidget* window, QRect outer)
{
    window->move(outer.topLeft());
    window->resize(outer.size().shrunkBy(kEstimatedFrame));
    new ScreenKeeper(window, outer.topLeft());
}

QPoint FittedTopLeft(QRect frame, QRect available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}
