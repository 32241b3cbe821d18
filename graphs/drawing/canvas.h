#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QString>

class QPaintDevice;

// A point of a curve: where it lies exactly, and the pixel of the 1x picture
// it falls in.
struct CanvasPoint {
    QPoint pixel;
    QPointF exact;
};

// The centre of the 1x pixel (0, 0): Smooth places a point there, and the
// whole pixel is the area around it.
inline constexpr QPointF kPixelCentre(0.5, 0.5);

// The drawing surface of the graph pictures. Coordinates are pixels of the 1x
// picture, with the semantics the pictures are designed in:
// - fillRect excludes its right and bottom edges;
// - a line runs from the current position up to, but not including, its end
//   point, which becomes the new current position;
// - a dotted line is 3 pixels on, 3 off from its first pixel, and its gaps are
//   painted in the brush colour;
// - text is placed by its top-left corner and painted on its box, filled in
//   the brush colour;
// - font sizes are points at 96 dpi (8 pt = 11 px, 10 pt = 13 px).
//
// PixelExact paints exactly those pixels, nothing antialiased, on a 1x image.
// Smooth paints the same layout on any device (an image of any pixel ratio,
// SVG, PDF): the 1x pixel (x, y) is the area from (x, y) to (x + 1, y + 1); a
// line is an antialiased stroke along the centres of its pixels; a curve runs
// through its exact points; text stays text, in the box the 1x picture gives it.
class Canvas {
public:
    enum class PenStyle { Solid, Dotted };
    enum class BrushStyle { Solid, Hatched };
    enum class Rendering { PixelExact, Smooth };

    // The device must outlive the canvas.
    explicit Canvas(QPaintDevice& device, Rendering rendering = Rendering::PixelExact);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color; }
    // The style of fillBelow's areas; fillRect and the texts' boxes are solid.
    void setBrushStyle(BrushStyle style) { brushStyle_ = style; }
    void setPenStyle(PenStyle style);
    void setPenColor(QColor color);
    void setPenWidth(int width);
    void setFontName(const QString& name);
    void setFontSize(int points);
    void setFontColor(QColor color) { fontColor_ = color; }

    // The whole device, in 1x pixels (a part-covered pixel included).
    QRect clipRect() const { return bounds_; }

    void fillRect(int left, int top, int right, int bottom);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    // A curve: PixelExact draws the points' pixels as the lines above do,
    // Smooth joins their exact places into one stroke, drawn over the areas
    // filled below it (fillBelow) when anything else is drawn, or at the end.
    void moveTo(CanvasPoint point);
    void lineTo(CanvasPoint point);
    // The area under a piece of curve from `from` to `to`, down to `bottom`
    // (left out), between the columns of the two pixels (the right one left
    // out). PixelExact fills it up to the row of `from`, Smooth up to the curve.
    // Smooth hatches a run of such pieces at once, over what was filled under
    // it and under the curve, when anything else is drawn, or at the end.
    void fillBelow(CanvasPoint from, CanvasPoint to, int bottom);
    void textOut(int x, int y, const QString& text);
    int textWidth(const QString& text) const;
    // The height of a line of text in the current font.
    int textHeight() const;

private:
    void setFont(QFont font);
    void strokeCurve();
    void hatchBelow(CanvasPoint from, CanvasPoint to, int bottom);
    void paintHatch();
    void plotLine(QPoint start, QPoint end);
    void strokeLine(QPoint start, QPoint end);
    void stroke(const QPolygonF& line);

    Rendering rendering_;
    QRect bounds_;
    QPainter painter_;
    QColor brushColor_ = Qt::white;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QColor penColor_ = Qt::black;
    QColor fontColor_ = Qt::black;
    PenStyle penStyle_ = PenStyle::Solid;
    int penWidth_ = 1;
    // The font of the 1x picture and its measures, which place texts on every device.
    QFont font_;
    QFontMetrics metrics_;
    QPoint position_;
    QPointF exactPosition_;
    QPolygonF curve_;  // Smooth: the exact points of the curve not yet stroked
    // Smooth: the run of hatched pieces not yet painted, as the curve along
    // its top, down to `hatchBottom_`, in `hatchColor_`.
    QPolygonF hatchTop_;
    int hatchBottom_ = 0;
    QColor hatchColor_;
};
