#pragma once

#include <Cs/PromptSession.h>
#include <Cs/Template.h>

#include "Impl.h"

#include <QPointer>

namespace KALDOR::VELT::Cs {

class PromptSessionImpl : public Impl<PromptSession>
{
public:
    explicit PromptSessionImpl(PromptSession* session, const Template* commandTemplate)
        : q(session)
        , tpl(commandTemplate)
    {
    }

    PromptSession* q;
    QPointer<const Template> tpl;
    QList<PromptSession::Answer> answers;
    PromptSession::Resolver resolver;
};

} // namespace KALDOR::VELT::Cs
