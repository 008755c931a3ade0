#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>

namespace KALDOR::VELT::Cs {

class Escaper;
class EscaperPipeImpl;

/// A stack of escapers; the one posted last is the one asked. The pipe owns
/// none of them and has no way to remove one: see `Escaper` for taking an
/// escaper out of service and for when it may be destroyed.
class VELT_CS_EXPORT EscaperPipe : public QObject
{
    Q_OBJECT

public:
    /// Makes an empty pipe without a Qt parent.
    EscaperPipe();
    /// Forgets the escapers; destroys none.
    ~EscaperPipe() override;

    /// Puts `escaper` on top; false when it is null. Not owned.
    bool postEscaper(Escaper* escaper);
    /// The escaper posted last, or null when none was posted. Not owned.
    Escaper* escaper() const;

private:
    friend class EscaperPipeImpl;
    EscaperPipeImpl* d;
};

} // namespace KALDOR::VELT::Cs
