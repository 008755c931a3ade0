/*
 * Keeps shortcut entries, each tying an action name to a key sequence, in memory and moves them to
 * and from a file. load() replaces the entries by what ShortcutFile::read finds, and save()
 * streams them through ShortcutFile::write inside saveAtomically. Lookups and edits work on the
 * same d->entries. Asking for an unknown action is no error: it gives an empty sequence, or 0 for
 * line and column.
 */
#include <Cs/ShortcutScheme.h>

#include <Cs/FileError.h>

#include "XmlReading.h"
#include "SaveFile.h"
#include "shortcuts/KeySequences.h"
#include "shortcuts/ShortcutSchemeImpl.h"

#include <QFile>

namespace KALDOR::VELT::Cs {

ShortcutScheme::ShortcutScheme(QObject* parent)
    : QObject(parent)
    , d(new ShortcutSchemeImpl(this))
{
}

ShortcutScheme::~ShortcutScheme()
{
    delete d;
}

bool ShortcutScheme::load(const QString& fileName, FileError* error)
{
    // The old entries go before the file is opened, so a failed open leaves the scheme empty
    // rather than with its former content.
    d->entries.clear();
    FileError fault;
    fault.fileName = fileName;
    QFile file(fileName);
    if (!openForReading(file, fault.message))
        fault.kind = FileError::OpenError;
    else
        ShortcutFile::read(&file, &d->entries, &fault);
    // The caller's object is overwritten on success too, so a fault from an earlier call does not
    // linger in it.
    if (error)
        *error = fault;
    else
        debugContentError(fault);
    return !fault.hasError();
}

bool ShortcutScheme::save(const QString& fileName) const
{
    return save(fileName, nullptr);
}

bool ShortcutScheme::save(const QString& fileName, FileError* error) const
{
    const ShortcutFile::Entries& entries = d->entries;
    return saveAtomically(fileName, [&entries](QIODevice* device) { return ShortcutFile::write(device, entries); }, error);
}

bool ShortcutScheme::contains(const QString& action) const
{
    return d->entries.contains(action);
}

QKeySequence ShortcutScheme::shortcut(const QString& action) const
{
    const ShortcutFile::Entries::Entry* entry = d->entries.find(action);
    return entry ? entry->keys.sequence() : QKeySequence();
}

// A refused call returns silently and leaves an earlier entry of the action as it was.
void ShortcutScheme::setShortcut(const QString& action, const QKeySequence& keys)
{
    // An entry without a name, or with keys the reader refuses, could be
    // written but not read back.
    if (action.isEmpty() || !KeySequences::fault(keys).isEmpty())
        return;
    d->entries.set(action, KeySequences::Keys::of(keys));
}

void ShortcutScheme::remove(const QString& action)
{
    d->entries.remove(action);
}

// The list is a separate copy of the names, so a caller may remove actions while walking it.
QStringList ShortcutScheme::actions() const
{
    QStringList actions;
    actions.reserve(d->entries.all().size());
    for (const ShortcutFile::Entries::Entry& entry : d->entries.all())
        actions << entry.action;
    return actions;
}

void ShortcutScheme::clear()
{
    d->entries.clear();
}

int ShortcutScheme::entryLine(const QString& action) const
{
    const ShortcutFile::Entries::Entry* entry = d->entries.find(action);
    return entry ? entry->line : 0;
}

int ShortcutScheme::entryColumn(const QString& action) const
{
    const ShortcutFile::Entries::Entry* entry = d->entries.find(action);
    return entry ? entry->column : 0;
}

} // namespace KALDOR::VELT::Cs
