#include <Cs/Escaper.h>

namespace KALDOR {
namespace VELT {
namespace Cs {

Escaper::Escaper(QObject* parent) : QObject(parent) {}

Escaper::~Escaper() = default;

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
