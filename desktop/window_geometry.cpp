#include "desktop/window_geometry.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>

namespace {

int FittedStart(int start, int length, int availableStart, int availableLength)
{
    return std::max(availableStart, std::min(start, availableStart + availableLength - length));
}

// How often and how long to look whether a window manager has framed a
// shown window; without one, the estimate stands.
constexpr std::chrono::milliseconds kFramePollInterval{50};
constexpr int kFramePolls = 40;

// Keeps one window's frame on the screen: on its first showing by its frame
// as far as it is known then, and once more when the window manager has
// framed it. Its work done, it goes.
class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* kept, QPoint designed) : QObject(kept), window(kept), designedTopLeft(designed)
    {
        kept->installEventFilter(this);
        framePoll.setInterval(kFramePollInterval);
        connect(&framePoll, &QTimer::timeout, this, &ScreenKeeper::lookForFrame);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::Show)
            placeOnFirstShowing();
        return false;
    }

private:
    // Between being mapped and being framed, a window can report nonsense
    // margins; a frame is known once they make sense.
    bool frameKnown() const
    {
        const QWindow* handle = window->windowHandle();
        if (!handle)
            return false;
        const QMargins margins = handle->frameMargins();
        return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
               margins.bottom() >= 0;
    }

    // The available area of the screen the user works on: that of the window
    // whose button or close shows this one, else this window's own.
    QRect availableArea() const
    {
        const QWidget* active = QApplication::activeWindow();
        return (active && active != window ? active->screen() : window->screen())->availableGeometry();
    }

    void placeOnFirstShowing()
    {
        window->removeEventFilter(this);
        const QMargins frame = frameKnown() ? window->windowHandle()->frameMargins() : kEstimatedFrame;
        window->move(FittedTopLeft(QRect(designedTopLeft, window->size().grownBy(frame)), availableArea()));
        if (frameKnown())
            deleteLater();
        else
            framePoll.start();
    }

    void lookForFrame()
    {
        if (frameKnown()) {
            framePoll.stop();
            correctByRealFrame();
            deleteLater();
        } else if (++polls == kFramePolls) {
            framePoll.stop();
            deleteLater();
        }
    }

    // The real frame may be larger than the estimate.
    void correctByRealFrame()
    {
        const QRect frame = window->frameGeometry();
        const QPoint fitted = FittedTopLeft(frame, availableArea());
        if (fitted != frame.topLeft())
            window->move(fitted);
    }

    QWidget* window;
    QPoint designedTopLeft;
    QTimer framePoll;
    int polls = 0;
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

void CentreInAvailableArea(QWidget* window, QSize wanted)
{
    const QRect available = window->screen()->availableGeometry();
    const QSize outer = wanted.grownBy(kEstimatedFrame).boundedTo(available.size());
    SetOuterGeometry(window, QRect(available.center() - QPoint(outer.width() / 2, outer.height() / 2), outer));
}
