#pragma once

#include "graphs/drawing/canvas_picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture as a file. It is encoded whole before anything is written, so
// that writing (WriteWholeFile) is one step that either puts every byte in
// place or changes nothing.

// The file's bytes for `suffix` ("png", "svg" or "pdf"): PNG from the image
// as shown, SVG and PDF from the picture's description.
QByteArray PictureFileBytes(const CanvasPicture& picture, const QImage& shown, const QString& suffix);
