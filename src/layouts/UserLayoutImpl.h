#pragma once

#include <Cs/UserLayout.h>

#include "Impl.h"

namespace KALDOR::VELT::Cs {

class UserLayoutImpl : public Impl<UserLayout>
{
public:
    explicit UserLayoutImpl(UserLayout* q)
        : q(q)
    {
    }

    // Lays the changes over the shipped layout again.
    void apply();

    UserLayout* q;
    QString shippedFile;
    QString userFile;
    UiLayout shipped;
    UiLayoutChanges changes;
    UiLayout layout;
    QList<FileError> faults;
    QList<UiLayoutChanges::Notice> notices;
};

} // namespace KALDOR::VELT::Cs
