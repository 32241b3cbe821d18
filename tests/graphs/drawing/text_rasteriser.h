#pragma once

// What draws the pictures' texts on this system, as a name for the folder of
// reference pictures drawn with it: the FreeType library and the revision of
// the font file that stands in for Arial, e.g.
// "freetype-2.12.1-liberation-sans-1.07". Glyphs differ from one to another;
// all else in a picture does not depend on them.

#include <QString>

QString TextRasteriser();
