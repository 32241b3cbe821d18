/*
 * Picks a folder for a kind of standard location: the last one remembered if it still exists, else
 * the system's own, else home. RememberSaveFolder feeds StartFolder through LastFolders, which
 * lasts only as long as the process.
 */
#include "desktop/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

QHash<QStandardPaths::StandardLocation, QString>& LastFolders()
{
    // Created at the first call. Nothing locks it, so its users must share one thread.
    static QHash<QStandardPaths::StandardLocation, QString> folders;
    return folders;
}

}  // namespace

QString SaveFolder(QStandardPaths::StandardLocation kind)
{
    const QString folder = QStandardPaths::writableLocation(kind);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QString StartFolder(QStandardPaths::StandardLocation kind)
{
    // Empty for a kind with nothing remembered, which falls through to SaveFolder.
    const QString last = LastFolders().value(kind);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return SaveFolder(kind);
}

void RememberSaveFolder(QStandardPaths::StandardLocation kind, const QString& path)
{
    // The path's last part is dropped: /data/plots/a.png leaves /data/plots.
    LastFolders().insert(kind, QFileInfo(path).absolutePath());
}
