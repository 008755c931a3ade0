#include <Cs/EscaperPipe.h>

#include "commands/EscaperPipeImpl.h"

namespace KALDOR::VELT::Cs {

EscaperPipe::EscaperPipe() : QObject(nullptr), d(new EscaperPipeImpl(this)) {}

EscaperPipe::~EscaperPipe()
{
    delete d;
}

bool EscaperPipe::postEscaper(Escaper* escaper)
{
    if (!escaper)
        return false;
    d->escapers.append(escaper);
    return true;
}

Escaper* EscaperPipe::escaper() const
{
    return d->escapers.isEmpty() ? nullptr : d->escapers.last();
}

} // namespace KALDOR::VELT::Cs
