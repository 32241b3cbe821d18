#include "desktop/designed_font.h"

#include <QStringList>

QFont DesignedFont()
{
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
    font.setPixelSize(11);
    // Set, not inherited: a control takes from its window only what the
    // window's font sets, and a theme's font for its class fills in the rest.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}
