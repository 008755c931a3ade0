#pragma once

#include <QFile>
#include <QLatin1String>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {

struct FileError;

// Opens `file` read-only in text mode, as every file reader does, but only
// when it is a regular file (symbolic links followed): opening a named pipe
// blocks until some writer comes, and a device may be read forever. False
// with the reason in `error` when the file was not opened.
bool openForReading(QFile& file, QString& error);

// Reads the document of `xml`: `readRoot` for each element named `root`, an
// "Unexpected element" error for any other. True when no error was raised.
bool readDocument(QXmlStreamReader& xml, QLatin1String root, const std::function<void()>& readRoot);

// Raises "Unexpected element: NAME" for the current element of `xml`.
void raiseUnexpectedElement(QXmlStreamReader& xml);

// Puts the error of `xml` (its text, line and column) into `*error` when
// `error` is not null.
void takeXmlError(const QXmlStreamReader& xml, FileError* error);

// The one debug line of a loader called without a FileError: the file, line
// and column of a content fault. Open errors are left silent.
void debugContentError(const FileError& error);

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
