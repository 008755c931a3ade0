#include <Cs/Escaper.h>

namespace KALDOR::VELT::Cs {

Escaper::Escaper(QObject* parent) : QObject(parent) {}

Escaper::~Escaper() = default;

} // namespace KALDOR::VELT::Cs
