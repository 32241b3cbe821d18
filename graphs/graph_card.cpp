/*
 * Makes the bitmap and paints the fixed surround of a graph, leaving the canvas set up for the
 * drawing that follows.
 */
#include "graphs/graph_card.h"

#include "calculator_settings.h"
#include "graphs/canvas.h"
#include "graphs/graph_colours.h"

QImage NewPicture()
{
    // QImage leaves these pixels uninitialised, so paint them before use.
    return QImage(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
}

void DrawCard(Canvas& canvas, const QString& title, const QString& footerLead)
{
    const QRect whole = canvas.clipRect();
    canvas.setBrushColor(kWhite);
    // QRect's right() is left + width - 1, hence the + 1: 481 pixels from 0 give 480, passed as
    // 481.
    canvas.fillRect(whole.left(), whole.top(), whole.right() + 1, whole.bottom() + 1);

    canvas.setFontSize(10);
    canvas.setFontColor(kBlack);
    canvas.setFontName(QStringLiteral("Arial"));
    canvas.setBrushColor(kSilver);
    canvas.fillRect(0, 0, kPictureWidth, kPictureHeight);
    canvas.textOut(30, 3, title);

    canvas.setFontSize(8);
    canvas.textOut(20, 304, footerLead + QString::fromUtf8(kCalculatorWebHost) + QStringLiteral("/t-test.htm"));

    canvas.setBrushColor(kBlue);
    canvas.fillRect(20, 19, 460, 300);

    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setPenColor(kWhite);
    canvas.setPenWidth(1);
    canvas.setFontColor(kWhite);
}
