#pragma once

#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QList>

namespace KALDOR::VELT::Cs {

// The entries that turn `shipped` into `edited` (see UiLayoutChanges::between).
QList<UiLayoutChanges::Entry> difference(const UiLayout& shipped, const UiLayout& edited);

} // namespace KALDOR::VELT::Cs
