// The action file reader, fed any bytes as a file. A file that was read is
// saved and read again: whatever the reader accepts must survive the writer.
#include "FuzzInput.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.vcui"));
    static const QString copy = VeltFuzz::scratchPath(QStringLiteral("copy.vcui"));
    VeltFuzz::writeFile(path, data, size);

    ActionPool pool;
    FileError error;
    const bool ok = pool.load(path, &error);
    if (ok == error.hasError())
        std::abort();
    if (!ok)
        return 0;

    if (!pool.save(copy))
        std::abort();
    ActionPool again;
    if (!again.load(copy))
        std::abort();
    return 0;
}
