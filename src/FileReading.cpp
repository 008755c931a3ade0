#include "FileReading.h"

#include <Cs/FileError.h>

#include "Logging.h"

#include <QFileInfo>

#include <cstring>

namespace KALDOR::VELT::Cs {

bool openForReading(QFile& file, QString& error, QIODevice::OpenMode mode)
{
    // Missing files and directories are left to QFile, which names them.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir()) {
        error = QStringLiteral("Not a regular file");
        return false;
    }
    if (!file.open(mode | QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    return true;
}

int firstBadUtf8(const char* bytes, int size)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    for (int i = 0; i < size;) {
        // Most files are mostly ASCII: eight bytes at a time while they are.
        quint64 word;
        if (i + 8 <= size && (std::memcpy(&word, b + i, 8), (word & 0x8080808080808080ULL) == 0)) {
            i += 8;
            continue;
        }
        const uchar c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        const int length = c >= 0xc2 && c < 0xe0 ? 2 : c >= 0xe0 && c < 0xf0 ? 3 : c >= 0xf0 && c < 0xf5 ? 4 : 0;
        if (length == 0 || i + length > size)
            return i;
        // The second byte's range rules out overlong forms, surrogates and
        // code points past U+10FFFF.
        const uchar second = b[i + 1];
        const uchar low = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : 0x80;
        const uchar high = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
        if (second < low || second > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if ((b[i + k] & 0xc0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

void debugContentError(const FileError& error)
{
    if (error.kind == FileError::ContentError)
        debugStream() << "An error has occurred while loading " << QFileInfo(error.fileName).fileName()
                 << " at line " << error.line << ", column " << error.column << ": " << error.message;
}

} // namespace KALDOR::VELT::Cs
