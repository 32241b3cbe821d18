#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file beside `path` and renames it over
// `path` only once all of them are written. When the disk is full, the file
// too large or the folder not writable, the temporary file goes and a file
// already at `path` stays as it was. An empty string, or the system's reason.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
