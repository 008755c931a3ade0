/*
 * Holds the entries behind a ShortcutScheme, which creates and deletes it; q points back to that
 * scheme.
 */
#pragma once

#include "Impl.h"
#include "shortcuts/ShortcutFile.h"

namespace KALDOR::VELT::Cs {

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

} // namespace KALDOR::VELT::Cs
