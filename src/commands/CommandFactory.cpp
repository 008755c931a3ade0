#include <Cs/CommandFactory.h>

namespace KALDOR::VELT::Cs {

CommandFactory::CommandFactory() : QObject(nullptr) {}

CommandFactory::~CommandFactory() = default;

} // namespace KALDOR::VELT::Cs
