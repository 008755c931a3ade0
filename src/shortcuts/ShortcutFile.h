#pragma once

#include "Latin1.h"
#include "shortcuts/KeySequences.h"

#include <QKeySequence>
#include <QLatin1String>
#include <QVector>
#include <QString>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR {
namespace VELT {
namespace Cs {

struct FileError;

// Reader and writer of shortcut scheme files; both use these names.
namespace ShortcutFile {

inline constexpr QLatin1String ShortcutsElement = latin1("Shortcuts");
inline constexpr QLatin1String ShortcutElement = latin1("Shortcut");

inline constexpr QLatin1String NameAttribute = latin1("name");
inline constexpr QLatin1String VersionAttribute = latin1("version");
inline constexpr QLatin1String ActionAttribute = latin1("action");

// The entries of a scheme: one per action name, kept sorted by name (as
// QString's operator< orders); empty keys mean "none". Files are written
// sorted, so reading one appends at the end.
class Entries
{
public:
    struct Entry
    {
        QString action;
        KeySequences::Keys keys;
        // Where the entry's element starts in the file read (its "<"); 0 for
        // an entry set in code.
        int line = 0;
        int column = 0;
    };

    // The entry of `action`, or null.
    const Entry* find(const QString& action) const;
    bool contains(const QString& action) const { return find(action); }
    // Adds or replaces the entry of `action`.
    void set(const QString& action, const KeySequences::Keys& keys);
    // Adds an entry for an action not there yet, read at `line`:`column`;
    // false when it is.
    bool add(const QString& action, const KeySequences::Keys& keys, int line = 0, int column = 0);
    void remove(const QString& action);
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QVector<Entry>& all() const { return m_entries; }

private:
    // The first entry not before `action`.
    QVector<Entry>::const_iterator lowerBound(const QString& action) const;

    QVector<Entry> m_entries;
};

// Reads every entry of `device` into `entries`. Stops at the first fault and
// returns false with its line, column and text in `error`; what was read
// before stays in `entries`.
bool read(QIODevice* device, Entries* entries, FileError* error);

// Writes `entries` as one scheme file; false when the writer had an error.
bool write(QIODevice* device, const Entries& entries);

} // namespace ShortcutFile
} // namespace Cs
} // namespace VELT
} // namespace KALDOR

// A QString and six ints: moved in memory, not copied, when the list grows.
Q_DECLARE_TYPEINFO(KALDOR::VELT::Cs::ShortcutFile::Entries::Entry, Q_MOVABLE_TYPE);
