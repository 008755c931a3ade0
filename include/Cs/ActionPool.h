#pragma once

#include <Cs/velt_cs_export.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class Action;
class ActionPoolImpl;
struct FileError;

/// The registry of the application's actions, keyed by name. It turns a
/// triggered action into a command line, emitted as `commandIssued`, and reads
/// and writes action files (XML, "*.vcui", root "Actions").
///
/// The registry does not own its actions: those the pool makes itself (by
/// name, or from a file) are its Qt children; actions inserted by pointer
/// keep their own parent.
class VELT_CS_EXPORT ActionPool : public QObject
{
    Q_OBJECT

public:
    /// Decides which actions the file reader skips: called with the action's
    /// name without its first three characters (the "ID_" prefix); true skips.
    using Filter = bool (*)(const QString& id);

    /// The filter shared by all pools; null (read every action) until
    /// `setActionFilter` is called. Read it here; set it with
    /// `setActionFilter`, the one way to change it (assigning this member
    /// does the same, but keep to the setter).
    static Filter filter;

    /// Makes an empty pool without a parent.
    ActionPool();
    /// Destroys the actions the pool made, not those inserted by pointer.
    ~ActionPool() override;

    /// A name starting with "ID_" is looked up exactly; any other text is
    /// taken as a command line: the first action in name order whose script
    /// equals it. Null when nothing matches; the pool keeps ownership as above.
    Action* action(const QString& name) const;
    /// Converts `name` through the host's text hook, then as above.
    Action* action(const char* name) const;

    /// All actions in name order, owned as described above.
    const QList<Action*> actions() const;
    /// The script of every action in name order, empty ones included.
    QStringList scriptList() const;

    /// Registers `action` under its name, replacing (without destroying or
    /// disconnecting) any action of that name, and connects its triggers to
    /// the pool again on every call. Ownership does not change; null is ignored.
    void insertAction(Action* action);
    /// Makes a new action named `name`, owned by the pool, and registers it.
    Action* insertAction(const QString& name);
    /// Converts `name` through the host's text hook, then as above.
    Action* insertAction(const char* name);

    /// Unregisters the action of that exact name and disconnects it from the
    /// pool, without destroying or reparenting it. The action, or null.
    Action* removeAction(const QString& name);
    /// Converts `name` through the host's text hook, then as above.
    Action* removeAction(const char* name);
    /// Removes `action` by its name; null is ignored.
    void removeAction(Action* action);

    /// Sets the filter of the file reader for all pools (null reads all);
    /// it applies to the files read from then on, not to actions already
    /// read. Use this to change the filter; `filter` is for reading it.
    static void setActionFilter(Filter function);

    /// Adds the actions of an action file. False when the file cannot be
    /// opened (silently) or has an XML error (with a debug message, category
    /// "velt.cs", giving the file, line and column); the actions read before
    /// the error stay.
    bool load(const QString& fileName);
    /// Converts `fileName` through the host's text hook, then as above.
    bool load(const char* fileName);
    /// As `load(fileName)`, but writes no message: the first fault goes to
    /// `*error` (when not null; not owned) instead.
    bool load(const QString& fileName, FileError* error);

    /// Writes all actions in name order to `fileName`, replacing it only when
    /// the whole file was written. False when it cannot be opened or written.
    bool save(const QString& fileName);
    /// Converts `fileName` through the host's text hook, then as above.
    bool save(const char* fileName);
    /// As `save(fileName)`; on failure the fault, a `FileError::WriteError`
    /// with the system's reason, goes to `*error` (when not null; not owned).
    bool save(const QString& fileName, FileError* error);

    /// A new pool filled from the "*.vcui" files of `folder` (any case), read
    /// in case-insensitive name order so later files replace earlier actions.
    /// The caller owns the pool; it is empty when the folder has no such file.
    static ActionPool* fromFolder(const QString& folder);
    /// As `fromFolder(folder)`, but writes no message: the first fault of
    /// each file, one that cannot be opened included, is appended to
    /// `*faults` (when not null; not owned) instead.
    static ActionPool* fromFolder(const QString& folder, QList<FileError>* faults);

Q_SIGNALS:
    /// A registered action was triggered: its script, with "On" or "Off"
    /// appended for a "toggle" action.
    void commandIssued(const QString& command);

private Q_SLOTS:
    void onTriggered(KALDOR::VELT::Cs::Action* action);

private:
    friend class ActionPoolImpl;
    ActionPoolImpl* d;
};

} // namespace KALDOR::VELT::Cs
