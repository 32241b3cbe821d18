#include "graphs/graph_window.h"

#include <QAction>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "desktop/designed_font.h"
#include "desktop/show_in_front.h"
#include "desktop/window_geometry.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/picture_layout.h"
#include "graphs/picture_view.h"

namespace {

// In Image1's context menu, which names its keys, and on those keys anywhere in the window.
QAction* AddSizeAction(QWidget* view, const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, view);
    action->setShortcuts(keys);
    view->addAction(action);
    return action;
}

}  // namespace

GraphWindow::GraphWindow(const Design& design) : Image1(new PictureView(this))
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    SetOuterGeometry(this, design.outer);
    setFont(DesignedFont());
    designedClient_ = size();
    designedImage_ = QRect(design.imageAt, kPictureSize);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(designedImage_);

    // Esc and the platform's Close shortcut hide the window, as its close
    // button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);

    const auto ctrl = [](Qt::Key key) { return QKeySequence(QKeyCombination(Qt::ControlModifier, key)); };
    const auto keypad = [](Qt::Key key) {
        return QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, key));
    };
    connect(AddSizeAction(Image1, QStringLiteral("Enlarge window"),
                          {ctrl(Qt::Key_Plus), ctrl(Qt::Key_Equal), keypad(Qt::Key_Plus)}),
            &QAction::triggered, this, [this] { growByQuarters(1); });
    connect(AddSizeAction(Image1, QStringLiteral("Shrink window"), {ctrl(Qt::Key_Minus), keypad(Qt::Key_Minus)}),
            &QAction::triggered, this, [this] { growByQuarters(-1); });
    connect(AddSizeAction(Image1, QStringLiteral("Designed size"), {ctrl(Qt::Key_0), keypad(Qt::Key_0)}),
            &QAction::triggered, this, &GraphWindow::restoreDesignedSize);
}

void GraphWindow::resizeEvent(QResizeEvent* /*event*/)
{
    const PictureLayout layout = LayOutPicture(size(), designedClient_, designedImage_);
    Image1->setGeometry(layout.picture);
    Image1->setScale(layout.scale);
}

// A window larger than the screen allows, or smaller than designed, is not
// made smaller or larger by the key that would take it the other way; one
// that cannot grow stays as it is, maximised too.
void GraphWindow::growByQuarters(int quarters)
{
    const QSize available = screen()->availableGeometry().size().shrunkBy(frameMargins());
    const QSize now = size();
    const auto step = [&](int length, int designed, int most) {
        const int target = length + static_cast<int>(std::lround(quarters * designed / 4.0));
        return std::clamp(target, std::min(length, designed), std::max(length, most));
    };
    const QSize target(step(now.width(), designedClient_.width(), available.width()),
                       step(now.height(), designedClient_.height(), available.height()));
    if (target != now)
        resizeWithin(target);
}

void GraphWindow::restoreDesignedSize()
{
    resizeWithin(designedClient_);
}

// Out of a maximised or full-screen state, from the place the window had
// before it, and moved the least distance that keeps its frame on the screen.
void GraphWindow::resizeWithin(QSize client)
{
    const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QMargins frame = frameMargins();
    resize(client);
    const QRect frameRect = QRect(normal.topLeft(), client).marginsAdded(frame);
    move(FittedTopLeft(frameRect, screen()->availableGeometry()));
}

QMargins GraphWindow::frameMargins() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

TForm4::TForm4()
    : GraphWindow({.name = QStringLiteral("Form4"),
                   .caption = QStringLiteral("Cumulative t - probability distribution function"),
                   .outer = QRect(758, 110, 518, 383),
                   .imageAt = QPoint(16, 16)})
{
}

TForm5::TForm5()
    : GraphWindow({.name = QStringLiteral("Form5"),
                   .caption = QStringLiteral("Density function of t - probability distribution"),
                   .outer = QRect(760, 196, 520, 376),
                   .imageAt = QPoint(16, 9)})
{
}

// Beside the cumulative graph's place, as large.
TTestGraphWindow::TTestGraphWindow()
    : GraphWindow({.name = QStringLiteral("TTestGraph"),
                   .caption = QStringLiteral("t-test graph"),
                   .outer = QRect(790, 150, 518, 383),
                   .imageAt = QPoint(16, 16)})
{
}

void TTestGraphWindow::setTest(const TTestFigures& figures)
{
    Image1->setPicture(DrawTTestGraph(figures));
}

void TTestGraphWindow::showTest(const TTestFigures& figures)
{
    setTest(figures);
    ShowInFront(this);
}

// Beside the t-test graph's place, as large.
PictureWindow::PictureWindow(const QString& name, const QString& caption)
    : GraphWindow({.name = name, .caption = caption, .outer = QRect(820, 180, 518, 383), .imageAt = QPoint(16, 16)})
{
}

void PictureWindow::setPicture(const CanvasPicture& picture)
{
    Image1->setPicture(picture);
}
