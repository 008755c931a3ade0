#pragma once

#include <Cs/UiLayoutChanges.h>

#include <QString>

namespace KALDOR::VELT::Cs {

class UiLayoutData;

// One line for a list of dropped entries: the entry's kind and what it names.
QString describe(const UiLayoutChanges::Entry& entry);

// Applies `entry` to `data`; empty when it applied, else why it did not.
QString applyEntry(UiLayoutData& data, const UiLayoutChanges::Entry& entry);

// The entries that turn `shipped` into `edited` (see UiLayoutChanges::between).
QList<UiLayoutChanges::Entry> difference(const UiLayout& shipped, const UiLayout& edited);

} // namespace KALDOR::VELT::Cs
