// The template file loader, fed any bytes as a file.
#include "FuzzInput.h"

#include <Cs/Template.h>
#include <Cs/TemplateTools.h>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

// Writes each input over the same scratch file, loads it and aborts only when the loader
// contradicts itself; a refused file is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.tcmd"));
    VeltFuzz::writeFile(path, data, size);

    TemplateTools tools;
    QList<Template*> templates;
    FileError error;
    const bool ok = tools.loadTemplate(path, templates, &error);
    // Equal values contradict: true with an error set, or false with none.
    if (ok == error.hasError() || templates.contains(nullptr))
        std::abort();
    // Reached after a failed load too, so templates already listed are freed.
    qDeleteAll(templates);
    return 0;
}
