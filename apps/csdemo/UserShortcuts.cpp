/*
 * Lays two shortcut schemes, the defaults and then the user's, over an action pool through a
 * manager it owns, and writes the user's layer back on request. Both files are read once, in the
 * constructor, and faults from either gather in one list, so a bad file does not stop the start.
 * Apart from that it keeps key sequences held by commands outside the pool, which callers add and
 * then query for clashes; they are neither applied nor saved here.
 */
#include "UserShortcuts.h"

#include <Cs/FileError.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace KALDOR::VELT::Cs;

namespace {

// Loads one scheme; a missing file is an empty scheme, not a problem.
void loadScheme(ShortcutScheme& scheme, const QString& file, QStringList* problems)
{
    if (!QFileInfo::exists(file))
        return;
    FileError error;
    if (!scheme.load(file, &error)) {
        *problems << error.toString();
    }
}

} // namespace

UserShortcuts::UserShortcuts(ActionPool* pool, const QString& defaultsFile, const QString& userFile)
    : m_manager(new ShortcutManager(pool))
    , m_userFile(userFile)
{
    ShortcutScheme defaults;
    loadScheme(defaults, defaultsFile, &m_problems);
    m_manager->setDefaults(defaults);
    // A user's file with a fault keeps the entries read before it.
    ShortcutScheme user;
    loadScheme(user, userFile, &m_problems);
    m_manager->setUser(user);
    // Applied once, after both layers are set, so that the pool gets the combined result.
    m_manager->apply();
}

UserShortcuts::~UserShortcuts()
{
    delete m_manager;
}

QString UserShortcuts::standardUserFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("shortcuts.vkeys"));
}

ShortcutManager* UserShortcuts::manager() const
{
    return m_manager;
}

QString UserShortcuts::userFile() const
{
    return m_userFile;
}

QStringList UserShortcuts::problems() const
{
    return m_problems;
}

void UserShortcuts::reserve(const QKeySequence& keys, const QString& owner)
{
    m_reserved.append(qMakePair(keys, owner));
}

QStringList UserShortcuts::reservedFor(const QKeySequence& keys) const
{
    QStringList owners;
    // An empty sequence begins every other one, so without this return it would clash with all
    // reserved keys.
    if (keys.isEmpty())
        return owners;
    // Tested both ways round, so the longer sequence may be on either side: with "Ctrl+K"
    // reserved, "Ctrl+K, Ctrl+C" finds its owner, and the reverse does too. Keys reserved twice
    // give both owners, in the order they were added.
    for (const auto& reserved : m_reserved) {
        // matches() tells whether its argument begins the sequence.
        if (keys.matches(reserved.first) != QKeySequence::NoMatch || reserved.first.matches(keys) != QKeySequence::NoMatch)
            owners << reserved.second;
    }
    return owners;
}

bool UserShortcuts::save(QString* reason)
{
    const QString folder = QFileInfo(m_userFile).absolutePath();
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        if (reason)
            *reason = QStringLiteral("cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    FileError error;
    if (m_manager->user().save(m_userFile, &error))
        return true;
    if (reason)
        *reason = error.message;
    return false;
}
