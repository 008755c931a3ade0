#pragma once

#include <Cs/UiLayoutChanges.h>

#include <QList>
#include <QSharedData>
#include <QString>

namespace KALDOR::VELT::Cs {

class UiLayoutChangesData : public QSharedData
{
public:
    // The data of `changes`, for the reader.
    static UiLayoutChangesData& of(UiLayoutChanges& changes) { return *changes.d; }

    QString layout;
    int base = 0;
    QList<UiLayoutChanges::Entry> entries;
};

} // namespace KALDOR::VELT::Cs
