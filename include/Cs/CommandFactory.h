#pragma once

#include <Cs/velt_cs_export.h>

#include <QObject>
#include <QString>

namespace KALDOR::VELT::Cs {

class Command;

/// Makes commands on demand for names that no command is registered under.
class VELT_CS_EXPORT CommandFactory : public QObject
{
    Q_OBJECT

public:
    /// Makes a factory without a Qt parent.
    CommandFactory();
    /// Managers keep a plain pointer: detach the factory before destroying it.
    ~CommandFactory() override;

    /// A new command for `name`, owned by the caller, or null when this
    /// factory does not know the name.
    virtual Command* createCommand(const QString& name) = 0;
};

} // namespace KALDOR::VELT::Cs
