/*
 * Paints the silver card, its two texts and the blue plot area, then sets the pen and font for
 * whatever the caller draws next.
 */
#include "graphs/drawing/graph_card.h"

#include "calculator_settings.h"
#include "graphs/drawing/canvas.h"
#include "graphs/drawing/graph_colours.h"

void DrawCard(Canvas& canvas, const QString& title, const QString& footerLead)
{
    // The whole device: a device pixel the picture covers only in part is silver too.
    const QRect whole = canvas.clipRect();
    canvas.setBrushColor(kSilver);
    canvas.fillRect(whole.left(), whole.top(), whole.right() + 1, whole.bottom() + 1);

    // Both texts go out while the brush is still silver, since the brush also colours their
    // backgrounds.
    canvas.setFontSize(10);
    canvas.setFontColor(kBlack);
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
