#include <Cs/FileError.h>

namespace KALDOR::VELT::Cs {

QString FileError::toString() const
{
    QString place = fileName;
    if (line > 0) {
        if (!place.isEmpty())
            place += QLatin1Char(':');
        // Column 0 stands before a line's first character: editors call it 1.
        place += QStringLiteral("%1:%2").arg(line).arg(column < 1 ? 1 : column);
    }
    if (place.isEmpty())
        return message;
    return message.isEmpty() ? place : place + QStringLiteral(": ") + message;
}

} // namespace KALDOR::VELT::Cs
