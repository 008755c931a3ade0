#include "commandline/TextFile.h"

#include <Cs/FileError.h>

#include "FileReading.h"

#include <QByteArray>
#include <QFile>

#include <cstring>

namespace KALDOR::VELT::Cs {

namespace {

// The offset of the first byte of `bytes` that is not well-formed UTF-8 or
// is a NUL, -1 when there is none.
int firstFault(const QByteArray& bytes, bool* nul)
{
    const char* found = static_cast<const char*>(std::memchr(bytes.constData(), 0, size_t(bytes.size())));
    const int before = found ? int(found - bytes.constData()) : int(bytes.size());
    const int bad = firstBadUtf8(bytes.constData(), before);
    *nul = bad < 0 && found;
    return bad >= 0 ? bad : found ? before : -1;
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

// Passes over the rest of a line too long to keep, up to its line feed.
bool skipRestOfLine(QFile& file)
{
    char piece[4096];
    while (!file.atEnd()) {
        const qint64 n = file.readLine(piece, sizeof piece);
        if (n < 0)
            return false;
        if (n == 0 || piece[n - 1] == '\n')
            break;
    }
    return true;
}

// The fault of the bytes of a line itself, its end left out; false with
// `fault` set when there is one.
bool checkLine(const QByteArray& bytes, LineFault* fault)
{
    if (bytes.size() > MaxTextLineBytes) {
        fault->message = QStringLiteral("Line longer than %1 bytes").arg(MaxTextLineBytes);
        return false;
    }
    bool nul = false;
    const int bad = firstFault(bytes, &nul);
    if (bad >= 0) {
        fault->column = decode(bytes.constData(), bad).size() + 1;
        fault->message = nul ? QStringLiteral("NUL character") : QStringLiteral("Invalid UTF-8");
        return false;
    }
    // A line ends with LF or CRLF only: a CR alone would end it for some
    // editors and not for others, or hide what follows on a terminal.
    const int cr = int(bytes.indexOf('\r'));
    if (cr >= 0) {
        fault->column = decode(bytes.constData(), cr).size() + 1;
        fault->message = QStringLiteral("Carriage return without a line feed");
        return false;
    }
    return true;
}

// Where the faults of a reading go: the first stops it, unless every one is
// collected.
class Faults
{
public:
    Faults(const QString& path, QList<FileError>* every)
        : m_every(every)
    {
        m_first.fileName = path;
    }

    // Records a fault at `line`; whether the reading goes on.
    bool add(FileError::Kind kind, qint64 line, const LineFault& fault)
    {
        FileError error;
        error.kind = kind;
        error.fileName = m_first.fileName;
        if (kind == FileError::ContentError) {
            error.line = line;
            error.column = fault.column;
        }
        error.message = fault.message;
        if (!m_first.hasError())
            m_first = error;
        if (m_every)
            m_every->append(error);
        return m_every && kind == FileError::ContentError;
    }

    const FileError& first() const { return m_first; }

private:
    QList<FileError>* m_every;
    FileError m_first;
};

// Reads the lines of an open file into `take`, their faults into `faults`.
void readLines(QFile& file, const LineHandler& take, Faults* faults)
{
    qint64 line = 0;
    QByteArray bytes;
    while (!file.atEnd()) {
        ++line;
        LineFault fault;
        if (!readLine(file, &bytes)) {
            fault.message = file.errorString();
            faults->add(FileError::ContentError, line, fault);
            return;
        }
        const bool ended = bytes.endsWith('\n');
        if (ended)
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        if (line == 1 && bytes.startsWith("\xef\xbb\xbf"))
            bytes.remove(0, 3);
        if (!checkLine(bytes, &fault)) {
            if (!faults->add(FileError::ContentError, line, fault))
                return;
            if (!ended && !skipRestOfLine(file)) {
                fault.column = 1;
                fault.message = file.errorString();
                faults->add(FileError::ContentError, line, fault);
                return;
            }
            continue;
        }
        const QString text = decode(bytes.constData(), bytes.size());
        if (!take(line, &text, &fault) && !faults->add(FileError::ContentError, line, fault))
            return;
    }
    LineFault fault;
    if (!take(line + 1, nullptr, &fault))
        faults->add(FileError::ContentError, line + 1, fault);
}

} // namespace

bool readTextFile(const QString& path, const LineHandler& take, FileError* error, QList<FileError>* every)
{
    if (every)
        every->clear();
    Faults faults(path, every);
    QFile file(path);
    LineFault openFault;
    // Not in text mode: it would drop carriage returns that stand alone.
    if (!openForReading(file, openFault.message, QIODevice::ReadOnly))
        faults.add(FileError::OpenError, 0, openFault);
    else
        readLines(file, take, &faults);
    if (error)
        *error = faults.first();
    else
        debugContentError(faults.first());
    return !faults.first().hasError();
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
