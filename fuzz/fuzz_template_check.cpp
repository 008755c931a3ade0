// The strict checker of template files, fed any bytes as a file. The runtime
// loader is the lenient one: a file the checker passes must load.
#include "FuzzInput.h"

#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <cstdlib>
#include <cstring>

using namespace KALDOR::VELT::Cs;

namespace {

// Refuses some values so that the refusal path is reached too.
bool refuseDigits(const char* value)
{
    return std::strpbrk(value, "0123456789") == nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.tcmd"));
    VeltFuzz::writeFile(path, data, size);

    TemplateTools tools;
    tools.setParseFunction(2, refuseDigits);
    FileError error;
    const bool ok = tools.checkTemplate(path, &error);
    // A verdict and its report must agree.
    if (ok == error.hasError() || (!ok && error.message.isEmpty()))
        std::abort();
    if (!ok)
        return 0;

    QList<Template*> templates;
    const bool loaded = tools.loadTemplate(path, templates);
    qDeleteAll(templates);
    if (!loaded)
        std::abort();
    return 0;
}
