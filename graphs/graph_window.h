#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class PictureView;

// A top-level window whose only child is the picture Image1. It shows what
// the main window draws into Image1 and has no behaviour of its own; closing
// it only hides it, and so do Esc and the platform's Close shortcut.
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
