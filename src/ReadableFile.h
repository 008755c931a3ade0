#pragma once

#include <QFile>
#include <QString>

namespace KALDOR {
namespace VELT {
namespace Cs {

// Opens `file` read-only in text mode, as every file reader does, but only
// when it is a regular file (symbolic links followed): opening a named pipe
// blocks until some writer comes, and a device may be read forever. False
// with the reason in `error` when the file was not opened.
bool openForReading(QFile& file, QString& error);

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
