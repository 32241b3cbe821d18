#include "desktop/whole_file.h"

#include <QSaveFile>

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    // Unbuffered, so that each write reaches the system at once and tells how
    // much it took; a buffer would only fail later, inside commit(), unheard.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        // A short write gives no reason; writing the rest then does.
        const qint64 wrote = file.write(bytes.constData() + written, bytes.size() - written);
        if (wrote <= 0) {
            // Read before cancelWriting() puts its own words in its place.
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += wrote;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
