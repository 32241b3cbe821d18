#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// A pixel-exact drawing surface over a QImage, with the semantics the graph
// pictures are designed in:
// - fillRect excludes its right and bottom edges;
// - a line runs from the current position up to, but not including, its end
//   point, which becomes the new current position;
// - a dotted line is 3 pixels on, 3 off from its first pixel, and its gaps are
//   painted in the brush colour;
// - text is placed by its top-left corner and painted opaque on the brush colour;
// - font sizes are points at 96 dpi (8 pt = 11 px, 10 pt = 13 px).
// Nothing is antialiased. The image must outlive the canvas.
class Canvas {
public:
    enum class PenStyle { Solid, Dotted };

    explicit Canvas(QImage& image);

    void setBrushColor(QColor color) { brushColor_ = color; }
    void setPenStyle(PenStyle style) { penStyle_ = style; }
    void setPenColor(QColor color) { penColor_ = color; }
    void setPenWidth(int width) { penWidth_ = width; }
    void setFontName(const QString& name);
    void setFontSize(int points);
    void setFontColor(QColor color) { fontColor_ = color; }

    // The whole image.
    QRect clipRect() const { return bounds_; }

    void fillRect(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    // The height of a line of text in the current font.
    int textHeight() const;

private:
    QRect bounds_;
    QPainter painter_;
    QColor brushColor_ = Qt::white;
    QColor penColor_ = Qt::black;
    QColor fontColor_ = Qt::black;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    QFont font_;
    QPoint position_;
};
