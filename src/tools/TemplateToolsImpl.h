#pragma once

#include <Cs/TemplateTools.h>

#include "Impl.h"

QT_BEGIN_NAMESPACE
class QXmlStreamReader;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {

class TemplateToolsImpl : public Impl<TemplateTools>
{
public:
    // Parameter types 0 ("null") to 12 ("pin") have a check of their own.
    static constexpr int ParseFunctionCount = 13;

    explicit TemplateToolsImpl(TemplateTools* owner);

    TemplateTools* q;
    int currentType = 0;
    TemplateTools::ParseFunction parseFunctions[ParseFunctionCount];
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
