// The map file reader, fed any bytes as a file. A map that was read is saved
// and read again: whatever the reader accepts must survive its own writer.
#include "FuzzInput.h"

#include <Cs/TemplateTools.h>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral(".map"));
    VeltFuzz::writeFile(path, data, size);

    TemplateTools tools;
    QHash<QString, QString> map;
    FileError error;
    const bool ok = tools.loadMap(path, map, &error);
    if (ok == error.hasError())
        std::abort();
    if (!ok)
        return 0;

    if (!tools.saveMap(path, map))
        std::abort();
    QHash<QString, QString> again;
    if (!tools.loadMap(path, again) || again != map)
        std::abort();
    return 0;
}
