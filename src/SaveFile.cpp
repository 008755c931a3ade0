#include "SaveFile.h"

#include <Cs/FileError.h>

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace KALDOR::VELT::Cs {

bool saveAtomically(const QString& fileName, const std::function<bool(QIODevice*)>& write, FileError* error)
{
    QSaveFile file(fileName);
    const auto failed = [&](const QString& reason) {
        if (error) {
            *error = FileError();
            error->kind = FileError::WriteError;
            error->fileName = fileName;
            error->message = reason;
        }
        return false;
    };
    if (error)
        *error = FileError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed(file.errorString());
    // commit() does not notice when writing out the buffered tail fails (a
    // full disk) and would put a cut-off file in place of the old one: the
    // flush must succeed first. Neither a short write nor a failed flush
    // sets the device's error text ("Unknown error"), so the system's reason
    // is taken from errno at once.
    errno = 0;
    bool done = write(&file);
    if (done) {
        errno = 0;
        done = file.flush();
    }
    if (!done) {
        const int reason = errno;
        file.cancelWriting();
        return failed(reason != 0 ? QString::fromLocal8Bit(std::strerror(reason)) : file.errorString());
    }
    return file.commit() || failed(file.errorString());
}

QString keepUnreadable(const QString& fileName)
{
    QFile original(fileName);
    if (!original.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = original.readAll();
    for (int n = 0; n < 100; ++n) {
        const QString copy = fileName + QStringLiteral(".unreadable") + (n ? QStringLiteral(".%1").arg(n) : QString());
        QFile existing(copy);
        if (existing.exists()) {
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
                return copy;
            continue;
        }
        return saveAtomically(copy, [&](QIODevice* out) { return out->write(bytes) == bytes.size(); }) ? copy : QString();
    }
    return QString();
}

} // namespace KALDOR::VELT::Cs
