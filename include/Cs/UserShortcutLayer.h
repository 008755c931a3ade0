#pragma once

#include <Cs/FileError.h>
#include <Cs/velt_cs_export.h>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class ActionPool;
class ShortcutManager;
class UserShortcutLayerImpl;

/// The keyboard shortcuts of an application's user: the defaults the
/// application ships in one scheme file, and the user's own changes in a
/// scheme file of their own, both laid over a pool's actions by a
/// `ShortcutManager`. It owns the user's file: reads it when it is there,
/// writes it on `save` (the `ShortcutEditor` saves on OK or Apply).
///
/// Keys the application keeps for commands of its own that are no actions
/// of the pool (a palette's key, a window's Quit) can be reserved, so that
/// an editor gives them to no action.
class VELT_CS_EXPORT UserShortcutLayer : public QObject
{
    Q_OBJECT

public:
    /// Reads `defaultsFile` and `userFile` (either may be missing or empty,
    /// an empty layer then) and applies them to the actions of `pool`, which
    /// is not owned and must outlive this. A faulty file keeps the entries
    /// read before its fault (see `faults`); a faulty user's file is copied
    /// beside itself as "FILE.unreadable", since `save` writes only those
    /// entries. Qt parent `parent` owns the layer when not null.
    UserShortcutLayer(ActionPool* pool, const QString& defaultsFile, const QString& userFile,
                      QObject* parent = nullptr);
    /// Leaves the actions' shortcuts as they are.
    ~UserShortcutLayer() override;

    /// "shortcuts.vkeys" in the application's config location
    /// (QStandardPaths::AppConfigLocation), where a user's layer usually
    /// lives.
    static QString standardUserFile();

    /// The manager of the pool's shortcuts, owned by the layer: its user
    /// layer is what `save` writes.
    ShortcutManager* manager() const;
    /// The user's scheme file.
    QString userFile() const;
    /// The defaults' scheme file; empty when there is none.
    QString defaultsFile() const;

    /// The faults found while reading the two files, the defaults' first;
    /// empty when both were read whole or were missing.
    QList<FileError> faults() const;

    /// Keeps `keys` for the command `owner` (a name a user knows it by) that
    /// is no action of the pool, so that an editor gives them to no action.
    /// Empty `keys` are ignored.
    void reserve(const QKeySequence& keys, const QString& owner);
    /// The owners of the reserved keys that equal `keys`, begin with them or
    /// that they begin with (either would make the other unreachable), in
    /// the order reserved; empty for empty `keys`.
    QStringList reservedFor(const QKeySequence& keys) const;

    /// Writes the user's layer to the user's file, making its folder first;
    /// the old file is replaced only by a complete new one. False when it
    /// cannot be written, with a `FileError::WriteError` and the reason in
    /// `*error` when not null (not owned).
    bool save(FileError* error = nullptr) const;

private:
    friend class UserShortcutLayerImpl;
    UserShortcutLayerImpl* d;
};

} // namespace KALDOR::VELT::Cs
