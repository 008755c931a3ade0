/*
 * Constructs factories without a QObject parent; once registered, Builder's shared pointers own
 * them.
 */
#include <Cs/Factory.h>

namespace KALDOR::VELT::Cs {

Factory::Factory()
    : QObject(nullptr)
{
}

Factory::~Factory() = default;

} // namespace KALDOR::VELT::Cs
