#include "commandline/TextFile.h"

#include <Cs/FileError.h>

#include "XmlReading.h"

#include <QByteArray>
#include <QFile>

#include <cstring>

namespace KALDOR::VELT::Cs {

namespace {

// The offset of the first byte of `bytes` that does not begin or continue
// a well-formed UTF-8 sequence (overlong forms, surrogates and code points
// past U+10FFFF are not), or of its first NUL; -1 when there is none.
int firstFault(const QByteArray& bytes, bool* nul)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int n = bytes.size();
    for (int i = 0; i < n;) {
        const unsigned char c = s[i];
        if (c == 0) {
            *nul = true;
            return i;
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xbf; // the range of the second byte
        if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            if (c == 0xe0)
                low = 0xa0;
            else if (c == 0xed)
                high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            if (c == 0xf0)
                low = 0x90;
            else if (c == 0xf4)
                high = 0x8f;
        } else {
            return i;
        }
        if (i + length > n || s[i + 1] < low || s[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if (s[i + k] < 0x80 || s[i + k] > 0xbf)
                return i;
        }
        i += length;
    }
    return -1;
}

// Reads one line, its end included, into `bytes`: at most a little over
// `MaxTextLineBytes`. In pieces, since QIODevice::readLine(maxSize) makes
// room for the whole maximum first, for every line.
bool readLine(QFile& file, QByteArray* bytes)
{
    bytes->clear();
    char piece[4096];
    while (bytes->size() <= MaxTextLineBytes && !file.atEnd()) {
        const qint64 n = file.readLine(piece, sizeof piece);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        bytes->append(piece, int(n));
        if (piece[n - 1] == '\n')
            break;
    }
    return true;
}

// The text of `size` bytes of a line. QString::fromUtf8 drops a byte order
// mark at the start of what it is given, which only the file's first bytes
// are: past them U+FEFF is a character, kept as a save writes it back.
QString decode(const char* bytes, int size)
{
    static const char Mark[] = "\xef\xbb\xbf";
    QString text;
    int start = 0;
    while (size - start >= 3 && std::memcmp(bytes + start, Mark, 3) == 0) {
        text += QChar(0xfeff);
        start += 3;
    }
    return text + QString::fromUtf8(bytes + start, size - start);
}

// Reads the lines of an open file; false with `fault` and `line` set at the
// first fault.
bool readLines(QFile& file, const LineHandler& take, qint64* line, LineFault* fault)
{
    *line = 0;
    QByteArray bytes;
    while (!file.atEnd()) {
        ++*line;
        if (!readLine(file, &bytes)) {
            fault->message = file.errorString();
            return false;
        }
        if (bytes.endsWith('\n')) {
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        } else if (bytes.size() > MaxTextLineBytes) {
            fault->message = QStringLiteral("Line longer than %1 bytes").arg(MaxTextLineBytes);
            return false;
        }
        if (*line == 1 && bytes.startsWith("\xef\xbb\xbf"))
            bytes.remove(0, 3);
        bool nul = false;
        const int bad = firstFault(bytes, &nul);
        if (bad >= 0) {
            fault->column = decode(bytes.constData(), bad).size() + 1;
            fault->message = nul ? QStringLiteral("NUL character") : QStringLiteral("Invalid UTF-8");
            return false;
        }
        const QString text = decode(bytes.constData(), bytes.size());
        if (!take(*line, &text, fault))
            return false;
    }
    ++*line;
    return take(*line, nullptr, fault);
}

} // namespace

bool readTextFile(const QString& path, const LineHandler& take, FileError* error)
{
    FileError fault;
    fault.fileName = path;
    QFile file(path);
    if (!openForReading(file, fault.message))
        fault.kind = FileError::OpenError;
    if (!fault.hasError()) {
        qint64 line = 0;
        LineFault lineFault;
        if (!readLines(file, take, &line, &lineFault)) {
            fault.kind = FileError::ContentError;
            fault.line = line;
            fault.column = lineFault.column;
            fault.message = lineFault.message;
        }
    }
    if (error)
        *error = fault;
    else
        debugContentError(fault);
    return !fault.hasError();
}

bool isCommentLine(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return c == QLatin1Char(';');
    }
    return false;
}

} // namespace KALDOR::VELT::Cs
