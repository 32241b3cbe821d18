#include "graphs/graph_window.h"

#include <QShortcut>

#include "desktop/designed_font.h"
#include "desktop/window_geometry.h"
#include "graphs/drawing/graph_card.h"
#include "graphs/picture_view.h"

GraphWindow::GraphWindow(const Design& design) : Image1(new PictureView(this))
{
    setObjectName(design.name);
    setWindowTitle(design.caption);
    SetOuterGeometry(this, design.outer);
    setFont(DesignedFont());

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(design.imageAt, QSize(kPictureWidth, kPictureHeight)));

    // Esc and the platform's Close shortcut hide the window, as its close
    // button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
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
