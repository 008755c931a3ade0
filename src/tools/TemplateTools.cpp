#include <Cs/TemplateTools.h>

#include "tools/TemplateToolsImpl.h"

namespace KALDOR {
namespace VELT {
namespace Cs {

namespace {
bool acceptAll(const char*)
{
    return true;
}
} // namespace

TemplateToolsImpl::TemplateToolsImpl(TemplateTools* owner)
    : q(owner)
{
    for (TemplateTools::ParseFunction& function : parseFunctions)
        function = acceptAll;
}

TemplateTools::TemplateTools()
    : d(new TemplateToolsImpl(this))
{
}

TemplateTools::~TemplateTools()
{
    delete d;
}

void TemplateTools::setParseFunction(int type, ParseFunction function)
{
    if (unsigned(type) < unsigned(TemplateToolsImpl::ParseFunctionCount))
        d->parseFunctions[type] = function ? function : acceptAll;
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
