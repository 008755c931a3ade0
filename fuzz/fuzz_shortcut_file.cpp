// The shortcut scheme reader, fed any bytes as a file. A scheme that was read
// is saved and read again: the writer's file must give the same entries.
#include "FuzzInput.h"

#include <Cs/FileError.h>
#include <Cs/ShortcutScheme.h>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.vkeys"));
    static const QString copy = VeltFuzz::scratchPath(QStringLiteral("copy.vkeys"));
    VeltFuzz::writeFile(path, data, size);

    ShortcutScheme scheme;
    FileError error;
    const bool ok = scheme.load(path, &error);
    if (ok == error.hasError())
        std::abort();
    if (!ok)
        return 0;

    if (!scheme.save(copy))
        std::abort();
    ShortcutScheme again;
    if (!again.load(copy, &error) || again.actions() != scheme.actions())
        std::abort();
    for (const QString& action : scheme.actions()) {
        if (again.shortcut(action) != scheme.shortcut(action))
            std::abort();
    }
    return 0;
}
