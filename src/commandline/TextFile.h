#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace KALDOR::VELT::Cs {

struct FileError;

// The fault a line handler found: its column (from 1) and message.
struct LineFault
{
    qint64 column = 1;
    QString message;
};

// Takes one line of a text file: its number (from 1) and its text without
// the line end, or a null `text` once after the last line, numbered one past
// it. Returns false to stop the reading with a fault at that line, filling
// `fault`.
using LineHandler = std::function<bool(qint64 line, const QString* text, LineFault* fault)>;

// The longest line a text file may have, in bytes: memory stays bounded
// whatever the file holds.
constexpr qint64 MaxTextLineBytes = 4 * 1024 * 1024;

// Reads the UTF-8 text file `path` (regular files only; a BOM allowed, LF or
// CRLF line ends) line by line into `take`. False at the first fault: the
// file cannot be opened or read, a NUL character, a byte that is not UTF-8
// or a carriage return without a line feed (at its line and column), a line
// over `MaxTextLineBytes`, or the handler's fault. The first fault goes to
// `*error` when given, else to the debug output. With `every`, the reading
// goes on after a fault of a line, and `*every` gets each fault in order.
bool readTextFile(const QString& path, const LineHandler& take, FileError* error,
                  QList<FileError>* every = nullptr);

// The text's first non-space character is ';'.
bool isCommentLine(const QString& text);

} // namespace KALDOR::VELT::Cs
