#pragma once

#include <QStandardPaths>
#include <QString>

// Where a save dialog opens when the user has not saved yet in this run: the
// desktop's folder for that kind of file, or the home folder where the
// desktop names none or it does not exist.
QString SaveFolder(QStandardPaths::StandardLocation kind);

// Where a save dialog for a kind of file opens: the folder that kind was last
// saved in during this run, while it exists; else SaveFolder(kind). Each kind
// keeps its own; nothing is kept between runs.
QString StartFolder(QStandardPaths::StandardLocation kind);

// After a file of that kind was saved at `path`: its folder, for the next dialog.
void RememberSaveFolder(QStandardPaths::StandardLocation kind, const QString& path);
