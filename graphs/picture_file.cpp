/*
 * Encodes a picture in memory, choosing the format by suffix.
 */
#include "graphs/picture_file.h"

#include <QBuffer>

QByteArray PictureFileBytes(const CanvasPicture& picture, const QImage& shown, const QString& suffix)
{
    if (suffix == QLatin1String("svg"))
        return RenderSvg(picture);
    if (suffix == QLatin1String("pdf"))
        return RenderPdf(picture);
    // Any other suffix, not just "png", ends here.
    QBuffer png;
    shown.save(&png, "PNG");
    return png.data();
}
