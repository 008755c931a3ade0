#include <Cs/Command.h>

namespace KALDOR {
namespace VELT {
namespace Cs {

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

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
