/*
 * Loads a defaults file and a user file into one ShortcutManager and applies the result during
 * construction. A file that cannot be read does not stop this; its FileError is collected for
 * faults(). save() writes only the manager's user scheme back, to the user file. Separately, the
 * class keeps a list of reserved key sequences with their owners, which it reports on request but
 * does not enforce here.
 */
#include <Cs/UserShortcutLayer.h>

#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include "Impl.h"
#include "SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPair>
#include <QStandardPaths>

namespace KALDOR::VELT::Cs {

class UserShortcutLayerImpl : public Impl<UserShortcutLayer>
{
public:
    UserShortcutLayerImpl(UserShortcutLayer* layer, ActionPool* pool) : q(layer), manager(pool) {}

    // Loads one scheme; a missing file is an empty scheme, not a fault.
    bool load(ShortcutScheme& scheme, const QString& file)
    {
        // True for a missing file also keeps the constructor from calling keepUnreadable() when
        // the user has not saved anything yet.
        if (file.isEmpty() || !QFileInfo::exists(file))
            return true;
        FileError error;
        if (scheme.load(file, &error))
            return true;
        faults.append(error);
        return false;
    }

    UserShortcutLayer* q;
    ShortcutManager manager;
    QString defaultsFile;
    QString userFile;
    QList<FileError> faults;
    // A list rather than a map, so several owners may reserve the same keys and each is reported.
    QList<QPair<QKeySequence, QString>> reserved;
};

UserShortcutLayer::UserShortcutLayer(ActionPool* pool, const QString& defaultsFile, const QString& userFile,
                                     QObject* parent)
    : QObject(parent)
    , d(new UserShortcutLayerImpl(this, pool))
{
    d->defaultsFile = defaultsFile;
    d->userFile = userFile;
    ShortcutScheme defaults;
    // The result is not needed: what was read before a fault still serves as defaults, and the
    // fault itself is in faults().
    d->load(defaults, defaultsFile);
    d->manager.setDefaults(defaults);
    ShortcutScheme user;
    // The next save writes only the entries before the fault: the rest of
    // what the user wrote is kept in a copy.
    if (!d->load(user, userFile))
        keepUnreadable(userFile);
    d->manager.setUser(user);
    d->manager.apply();
}

UserShortcutLayer::~UserShortcutLayer()
{
    delete d;
}

QString UserShortcutLayer::standardUserFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("shortcuts.vkeys"));
}

// The manager is a member of d: the pointer is valid only while the layer lives, and the caller
// must not delete it.
ShortcutManager* UserShortcutLayer::manager() const
{
    return &d->manager;
}

QString UserShortcutLayer::userFile() const
{
    return d->userFile;
}

QString UserShortcutLayer::defaultsFile() const
{
    return d->defaultsFile;
}

QList<FileError> UserShortcutLayer::faults() const
{
    return d->faults;
}

void UserShortcutLayer::reserve(const QKeySequence& keys, const QString& owner)
{
    if (!keys.isEmpty())
        d->reserved.append(qMakePair(keys, owner));
}

// Two sequences clash when one begins the other, so both directions are tried. With Ctrl+K
// reserved, asking for Ctrl+K, Ctrl+C finds its owner, and the reverse holds too; Ctrl+K, Ctrl+C
// and Ctrl+K, Ctrl+D differ in the second step and do not clash.
QStringList UserShortcutLayer::reservedFor(const QKeySequence& keys) const
{
    QStringList owners;
    // An empty sequence begins every other one and would match all reserved keys; reserve()
    // refuses it for the same reason.
    if (keys.isEmpty())
        return owners;
    for (const auto& reserved : qAsConst(d->reserved)) {
        // matches() tells whether its argument begins the sequence.
        if (keys.matches(reserved.first) != QKeySequence::NoMatch || reserved.first.matches(keys) != QKeySequence::NoMatch)
            owners << reserved.second;
    }
    return owners;
}

bool UserShortcutLayer::save(FileError* error) const
{
    const QString folder = QFileInfo(d->userFile).absolutePath();
    // mkpath() also succeeds when the folder exists already, so only a real failure ends the save
    // here.
    if (!QDir().mkpath(folder)) {
        if (error) {
            *error = FileError();
            error->kind = FileError::WriteError;
            error->fileName = d->userFile;
            error->message = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        }
        return false;
    }
    return d->manager.user().save(d->userFile, error);
}

} // namespace KALDOR::VELT::Cs
