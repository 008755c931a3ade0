#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>
#include <QString>

namespace KALDOR::VELT::Cs {

/// A named unit of work. Applications derive from it and implement
/// `execute`; the object name is the command's name.
class VELT_CS_EXPORT Command : public QObject
{
    Q_OBJECT

public:
    /// Makes a command without a Qt parent, named `name`.
    explicit Command(const QString& name);
    /// Pipes and managers keep plain pointers and do not notice: take the
    /// command out of them before destroying it.
    ~Command() override;

    /// Whether the command may run now; true unless overridden.
    virtual bool invokable() const;
    /// Whether whoever has finished with the command destroys it; false
    /// unless overridden.
    virtual bool deletable() const;
    /// Runs the command. Pipes call it only when `invokable()` has just
    /// answered true, and ask `deletable()` once it returns.
    virtual void execute() = 0;
};

} // namespace KALDOR::VELT::Cs
