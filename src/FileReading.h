#pragma once

// What every file reader of the library shares, XML or lines of text:
// opening only regular files, the check of UTF-8, and the debug line of a
// loader called without a FileError.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace KALDOR::VELT::Cs {

struct FileError;

// Opens `file` read-only, in text mode unless `mode` says otherwise, but
// only when it is a regular file (symbolic links followed): opening a named
// pipe blocks until some writer comes, and a device may be read forever.
// False with the reason in `error` when the file was not opened.
bool openForReading(QFile& file, QString& error, QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Text);

// The offset of the first of `size` bytes that does not begin or continue a
// well-formed UTF-8 sequence (overlong forms, surrogates and code points past
// U+10FFFF are not), or -1 when there is none. A NUL byte is well-formed.
int firstBadUtf8(const char* bytes, int size);
inline int firstBadUtf8(const QByteArray& bytes)
{
    return firstBadUtf8(bytes.constData(), int(bytes.size()));
}

// The one debug line of a loader called without a FileError: the file, line
// and column of a content fault. Open errors are left silent.
void debugContentError(const FileError& error);

} // namespace KALDOR::VELT::Cs
