/*
 * Routes the library's debug output through one logging category, using message loggers that carry
 * no source location.
 */
#include "Logging.h"

#include <QMessageLogger>

namespace KALDOR::VELT::Cs {

Q_LOGGING_CATEGORY(lcCs, "velt.cs")

QDebug debugStream()
{
    return QMessageLogger(nullptr, 0, nullptr).debug(lcCs());
}

void debugLine(const QByteArray& line)
{
    QMessageLogger(nullptr, 0, nullptr).debug(lcCs(), "%s", line.constData());
}

} // namespace KALDOR::VELT::Cs
