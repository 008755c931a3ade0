#include <Cs/Command.h>

namespace KALDOR::VELT::Cs {

Command::Command(const QString& name) : QObject(nullptr)
{
    setObjectName(name);
}

Command::~Command() = default;

bool Command::invokable() const
{
    return true;
}

bool Command::deletable() const
{
    return false;
}

} // namespace KALDOR::VELT::Cs
