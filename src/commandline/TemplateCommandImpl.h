#pragma once

#include <Cs/TemplateCommand.h>

#include "Impl.h"

namespace KALDOR::VELT::Cs {

class TemplateCommandImpl : public Impl<TemplateCommand>
{
public:
    explicit TemplateCommandImpl(TemplateCommand* owner) : q(owner) {}

    // The last answer to `luid`, or null.
    const PromptSession::Answer* last(int luid) const;

    TemplateCommand* q;
    QList<PromptSession::Answer> answers;
    bool hasLastPoint = false;
    QPointF lastPoint;
};

} // namespace KALDOR::VELT::Cs
