#include "tests/graphs/drawing/text_rasteriser.h"

#include <QFont>
#include <QRawFont>
#include <QtEndian>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace {

// The library Qt draws with, as loaded: the same shared library.
QString FreeTypeVersion()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return QStringLiteral("unknown");
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

// The fontRevision of the font's 'head' table, a 16.16 fixed-point number,
// to three decimals as font makers write it (1.07 is stored as 1.06999).
QString FontRevision(const QString& family)
{
    const QByteArray head = QRawFont::fromFont(QFont(family)).fontTable("head");
    if (head.size() < 8)
        return QStringLiteral("unknown");
    const auto fixed = qFromBigEndian<quint32>(head.constData() + 4);
    return QString::number(std::round(fixed / 65.536) / 1000);
}

}  // namespace

QString TextRasteriser()
{
    return QStringLiteral("freetype-%1-liberation-sans-%2")
        .arg(FreeTypeVersion(), FontRevision(QStringLiteral("Liberation Sans")));
}
