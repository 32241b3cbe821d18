#pragma once

#include <QStandardPaths>
#include <QString>

// Where a save dialog opens when the user has not saved yet in this run: the
// desktop's folder for that kind of file, or the home folder where the
// desktop names none or it does not exist.
QString SaveFolder(QStandardPaths::StandardLocation kind);
