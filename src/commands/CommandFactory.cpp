#include <Cs/CommandFactory.h>

namespace KALDOR {
namespace VELT {
namespace Cs {

CommandFactory::CommandFactory() : QObject(nullptr) {}

CommandFactory::~CommandFactory() = default;

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
