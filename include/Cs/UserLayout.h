#pragma once

#include <Cs/velt_cs_export.h>

#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class UserLayoutImpl;

/// An application's menus, ribbon and toolbars as one user has them: the
/// layout the application ships, the user's changes to it in a file of
/// their own, and the layout the window shows, the changes laid over the
/// shipped one. Changes made on one shipped version apply to the next, so
/// an upgrade brings the new version's items and keeps the user's
/// arrangement; what no longer applies is told, as data and as lines.
///
/// The files are read once, when it is made. A user's file with a fault is
/// not applied in part: it is told, copied beside itself as
/// "FILE.unreadable" (so nothing the user wrote is lost), and replaced by
/// the next save.
class VELT_CS_EXPORT UserLayout : public QObject
{
    Q_OBJECT

public:
    /// Reads the shipped layout `shippedFile` and the user's changes
    /// `userFile` (which may be missing: then there are none). Qt parent
    /// `parent` owns it when not null.
    UserLayout(const QString& shippedFile, const QString& userFile, QObject* parent = nullptr);
    ~UserLayout() override;

    /// "layout.vlayout" in the application's config location
    /// (QStandardPaths::AppConfigLocation), where the user's changes go.
    static QString standardUserFile();

    /// The file of the shipped layout.
    QString shippedFile() const;
    /// The file of the user's changes.
    QString userFile() const;
    /// The shipped layout; empty when its file could not be read.
    UiLayout shipped() const;
    /// The user's changes; none (for the shipped layout's name and version)
    /// when there is no file or it could not be read.
    UiLayoutChanges changes() const;
    /// The layout to show: the shipped one with the user's changes applied.
    UiLayout layout() const;

    /// The faults of reading the files, the shipped one's first; an open
    /// error of a missing user's file is none.
    QList<FileError> faults() const;
    /// The user's changes that no longer apply as written: each dropped or
    /// re-anchored entry (see UiLayoutChanges::apply).
    QList<UiLayoutChanges::Notice> notices() const;
    /// faults() and notices() as one translated line each, for a log:
    /// "FILE:LINE:COLUMN: MESSAGE", "not applied: ..." or "re-anchored: ...".
    QStringList problems() const;

    /// Takes `changes` as the user's (saved elsewhere, as by the layout
    /// editor) and lays them over the shipped layout again; emits
    /// layoutChanged() when the layout to show changes.
    void setChanges(const UiLayoutChanges& changes);
    /// Saves `changes` to userFile(), making its folder when missing, and
    /// then takes them as setChanges() does. False, changing nothing, with
    /// the reason in `*error` when given (not owned), when the file cannot
    /// be written.
    bool save(const UiLayoutChanges& changes, FileError* error = nullptr);

Q_SIGNALS:
    /// The layout to show has changed.
    void layoutChanged();

private:
    friend class UserLayoutImpl;
    UserLayoutImpl* d;
};

} // namespace KALDOR::VELT::Cs
