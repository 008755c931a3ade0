#pragma once

#include <QString>

namespace KALDOR::VELT::Cs {

// A container's title as shown where no mnemonic works (group labels,
// toolbar titles, the editor's tree): without its "&", "&&" showing as "&".
inline QString withoutMnemonic(QString title)
{
    title.replace(QLatin1String("&&"), QLatin1String("\x01"));
    title.remove(QLatin1Char('&'));
    title.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return title;
}

} // namespace KALDOR::VELT::Cs
