#pragma once

#include "graphs/drawing/ttest_graph.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class PictureView;

// A top-level window whose only child is the picture Image1. It shows what
// the main window draws into Image1; closing it only hides it, and so do Esc
// and the platform's Close shortcut. Made larger than designed, it shows its
// designed layout scaled with it, centred (picture_layout.h); Ctrl+Plus and
// Ctrl+Minus grow and shrink it by a quarter of its designed size, Ctrl+0
// brings back the designed size.
class GraphWindow : public QWidget {
    Q_OBJECT

public:
    PictureView* Image1;

protected:
    struct Design {
        QString name;  // objectName
        QString caption;
        QRect outer;     // position and size, frame included
        QPoint imageAt;  // Image1's place in the client area
    };
    explicit GraphWindow(const Design& design);

    void resizeEvent(QResizeEvent* event) override;

private:
    // Grows (`quarters` > 0) or shrinks the window by quarters of its designed
    // size, within the screen's available area and down to the designed size.
    void growByQuarters(int quarters);
    void restoreDesignedSize();
    void resizeWithin(QSize client);
    // The frame around the client area as the window manager draws it; none before.
    QMargins frameMargins() const;

    QSize designedClient_;
    QRect designedImage_;
};

// The cumulative probability graph.
class TForm4 : public GraphWindow {
    Q_OBJECT

public:
    TForm4();
};

// The density graph with the interval.
class TForm5 : public GraphWindow {
    Q_OBJECT

public:
    TForm5();
};

// The t-test's graph: the density of t at the test's DF with its p-value's
// area and its rejection region (ttest_graph.h).
class TTestGraphWindow : public GraphWindow {
    Q_OBJECT

public:
    TTestGraphWindow();

    // Draws the test's figures: a window open shows them at once.
    void setTest(const TTestFigures& figures);
    // Draws them and shows the window in front, also when it was open.
    void showTest(const TTestFigures& figures);
};

// A picture of another window's making, shown and followed as it changes:
// the power window's two graphs.
class PictureWindow : public GraphWindow {
    Q_OBJECT

public:
    PictureWindow(const QString& name, const QString& caption);

    // A window open shows it at once.
    void setPicture(const CanvasPicture& picture);
};
