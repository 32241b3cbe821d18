#pragma once

#include "graphs/drawing/canvas_picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture as a file. It is encoded whole before anything is written, so
// that writing is one step that either puts every byte in place or changes
// nothing.

// The file's bytes for `suffix` ("png", "svg" or "pdf"): PNG from the image
// as shown, SVG and PDF from the picture's description.
QByteArray PictureFileBytes(const CanvasPicture& picture, const QImage& shown, const QString& suffix);

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path` only once all of them are written. When the disk is full, the file
// too large or the folder not writable, the temporary file goes and a file
// already at `path` stays as it was. An empty string, or the system's reason.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
