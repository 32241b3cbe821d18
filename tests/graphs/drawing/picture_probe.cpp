/*
 * Reads rendered pictures back pixel by pixel, and finds texts in them without recognising a
 * glyph: the text is drawn afresh through Canvas onto an image of just its size, and that sample
 * is compared with the picture. A match therefore needs the same font size and both colours.
 */
#include "tests/graphs/drawing/picture_probe.h"

#include "graphs/drawing/canvas.h"

namespace {

QRect AreaIn(const QImage& picture, QRect area)
{
    // A null area, the default and also what BoundsOf gives when it finds nothing, means the whole
    // picture; an area wholly outside scans no pixel.
    return area.isNull() ? picture.rect() : area.intersected(picture.rect());
}

}  // namespace

QColor ColourAt(const QImage& picture, int x, int y)
{
    return picture.pixelColor(x, y);
}

int CountOf(const QImage& picture, QColor colour, QRect area)
{
    const QRect r = AreaIn(picture, area);
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += picture.pixelColor(x, y) == colour;
    return count;
}

QRect BoundsOf(const QImage& picture, QColor colour, QRect area)
{
    const QRect r = AreaIn(picture, area);
    QRect bounds;
    // Matches at (2, 5) and (7, 3) unite to columns 2 to 7 and rows 3 to 5.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (picture.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage TextSample(const QString& text, int points, QColor fontColour, QColor brushColour)
{
    QImage scratch(1, 1, QImage::Format_RGB32);
    int width = 0;
    int height = 0;
    {
        Canvas measure(scratch);
        measure.setFontSize(points);
        width = measure.textWidth(text);
        height = measure.textHeight();
    }
    QImage sample(width, height, QImage::Format_RGB32);
    // A pixel that the text's box leaves unpainted stays magenta, which spoils the match with a
    // picture that lacks this colour.
    sample.fill(Qt::magenta);
    {
        Canvas canvas(sample);
        canvas.setFontSize(points);
        canvas.setFontColor(fontColour);
        canvas.setBrushColor(brushColour);
        canvas.textOut(0, 0, text);
    }
    return sample;
}

bool ShowsTextAt(const QImage& picture, int x, int y, const QString& text, int points, QColor fontColour,
                 QColor brushColour)
{
    const QImage sample = TextSample(text, points, fontColour, brushColour);
    // Comparing images compares their formats too, so the picture must be RGB32 like the sample.
    return picture.copy(x, y, sample.width(), sample.height()) == sample;
}

std::optional<QPoint> WhereTextShows(const QImage& picture, const QString& text, int points, QColor fontColour,
                                     QColor brushColour)
{
    const QImage sample = TextSample(text, points, fontColour, brushColour);
    const auto showsAt = [&](int x, int y) {
        for (int row = 0; row < sample.height(); ++row)
            for (int column = 0; column < sample.width(); ++column)
                if (picture.pixel(x + column, y + row) != sample.pixel(column, row))
                    return false;
        return true;
    };
    // The sample may touch the far edges: 40 wide in a picture of 481, x runs up to 441. One
    // larger than the picture is never tried.
    for (int y = 0; y + sample.height() <= picture.height(); ++y)
        for (int x = 0; x + sample.width() <= picture.width(); ++x)
            if (showsAt(x, y))
                return QPoint(x, y);
    return std::nullopt;
}
