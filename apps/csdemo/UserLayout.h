#pragma once

#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QString>
#include <QStringList>

// The demo's menus, ribbon and toolbar: the layout shipped with the examples
// and the user's changes to it in a file of their own under the
// application's config location, beside the user's shortcuts. The changes
// are laid over whatever version is shipped, so that a new version's items
// appear and the user's own arrangement stays.
class UserLayout
{
public:
    // Reads `shippedFile` and `userFile` (the user's may be missing).
    UserLayout(const QString& shippedFile, const QString& userFile);

    // "layout.vlayout" in the application's config location.
    static QString standardUserFile();

    QString userFile() const;
    KALDOR::VELT::Cs::UiLayout shipped() const;
    KALDOR::VELT::Cs::UiLayoutChanges changes() const;
    // The shipped layout with the user's changes applied.
    KALDOR::VELT::Cs::UiLayout layout() const;
    // Takes the user's new changes (already saved by the editor).
    void setChanges(const KALDOR::VELT::Cs::UiLayoutChanges& changes);

    // What went wrong while reading the files, and the user's changes that
    // no longer apply to the shipped layout, one line each.
    QStringList problems() const;

private:
    KALDOR::VELT::Cs::UiLayout m_shipped;
    KALDOR::VELT::Cs::UiLayoutChanges m_changes;
    KALDOR::VELT::Cs::UiLayout m_layout;
    QString m_userFile;
    QStringList m_problems;
};
