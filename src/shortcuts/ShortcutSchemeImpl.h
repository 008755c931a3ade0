#pragma once

#include "Impl.h"
#include "shortcuts/ShortcutFile.h"

namespace KALDOR {
namespace VELT {
namespace Cs {

class ShortcutScheme;

class ShortcutSchemeImpl : public Impl<ShortcutScheme>
{
public:
    explicit ShortcutSchemeImpl(ShortcutScheme* scheme)
        : q(scheme)
    {
    }

    ShortcutScheme* q;
    ShortcutFile::Entries entries;
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
