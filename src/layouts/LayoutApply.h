#pragma once

#include <Cs/UiLayoutChanges.h>

#include <QString>

namespace KALDOR::VELT::Cs {

class LayoutDraft;

// What became of one entry: applied as written (no reason), applied at the
// end of its container (Reanchored), or dropped, with why.
struct EntryOutcome
{
    std::optional<UiLayoutChanges::Reason> reason;
    QString why;

    bool isPlain() const { return !reason; }
};

// The entry's kind and what it names, which starts each line of a report.
QString describe(const UiLayoutChanges::Entry& entry);

// Applies `entry` to `draft`.
EntryOutcome applyEntry(LayoutDraft& draft, const UiLayoutChanges::Entry& entry);

} // namespace KALDOR::VELT::Cs
