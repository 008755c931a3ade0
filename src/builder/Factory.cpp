#include <Cs/Factory.h>

namespace KALDOR {
namespace VELT {
namespace Cs {

Factory::Factory()
    : QObject(nullptr)
{
}

Factory::~Factory() = default;

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
