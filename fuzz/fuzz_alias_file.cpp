// The alias file reader, fed any bytes as a file. Aliases that were read are
// saved and read again: the writer's file must give the same aliases.
#include "FuzzInput.h"

#include <Cs/CommandLine.h>
#include <Cs/FileError.h>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.valias"));
    static const QString copy = VeltFuzz::scratchPath(QStringLiteral("copy.valias"));
    VeltFuzz::writeFile(path, data, size);

    CommandLine commandLine(nullptr);
    FileError error;
    const bool ok = commandLine.loadAliases(path, &error);
    if (ok == error.hasError())
        std::abort();
    if (!ok) {
        if (!commandLine.aliases().isEmpty() || error.line < 1 || error.column < 1)
            std::abort();
        return 0;
    }
    if (!commandLine.saveAliases(copy, &error))
        std::abort();
    CommandLine again(nullptr);
    if (!again.loadAliases(copy, &error) || again.aliases() != commandLine.aliases())
        std::abort();
    return 0;
}
