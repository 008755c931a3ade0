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
    // Set by finishSession() inside a step; the command line ends the
    // session when the step returns.
    bool finishAsked = false;

    static TemplateCommandImpl* of(TemplateCommand* command) { return command->d; }
};

} // namespace KALDOR::VELT::Cs
