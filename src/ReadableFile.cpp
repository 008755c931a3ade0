#include "ReadableFile.h"

#include <QFileInfo>

namespace KALDOR {
namespace VELT {
namespace Cs {

bool openForReading(QFile& file, QString& error)
{
    // Missing files and directories are left to QFile, which names them.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile() && !info.isDir()) {
        error = QStringLiteral("Not a regular file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
