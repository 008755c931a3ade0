#pragma once

#include "Impl.h"

#include <QList>

namespace KALDOR::VELT::Cs {

class Escaper;
class EscaperPipe;

class EscaperPipeImpl : public Impl<EscaperPipe>
{
public:
    explicit EscaperPipeImpl(EscaperPipe* q) : q(q) {}

    EscaperPipe* q;
    // In the order posted, the top one last; not owned.
    QList<Escaper*> escapers;
};

} // namespace KALDOR::VELT::Cs
