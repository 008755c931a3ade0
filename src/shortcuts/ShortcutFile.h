#pragma once

#include "Latin1.h"
#include "shortcuts/KeySequences.h"

#include <QKeySequence>
#include <QLatin1String>
#include <QSet>
#include <QVector>
#include <QString>

#include <optional>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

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

    // While a batch lives, `add` appends entries in any order and they are
    // sorted once when it ends, so that a file of n entries in any order
    // takes n log n; only `add` is called meanwhile.
    class Batch
    {
    public:
        explicit Batch(Entries* entries);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Entries* m_entries;
    };

    // The entry of `action`, or null.
    const Entry* find(const QString& action) const;
    bool contains(const QString& action) const { return find(action); }
    // Adds or replaces the entry of `action`.
    void set(const QString& action, const KeySequences::Keys& keys);
    // Adds an entry for an action not there yet, read at `line`:`column`;
    // false when it is. The second form takes `action` over only when it
    // adds the entry: moving the reader's name saved a copy per entry.
    bool add(const QString& action, const KeySequences::Keys& keys, int line = 0, int column = 0);
    bool add(QString&& action, const KeySequences::Keys& keys, int line = 0, int column = 0);
    void remove(const QString& action);
    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QVector<Entry>& all() const { return m_entries; }

private:
    // The first entry not before `action`.
    QVector<Entry>::const_iterator lowerBound(const QString& action) const;
    // `add` within a batch.
    bool append(QString&& action, const KeySequences::Keys& keys, int line, int column);

    QVector<Entry> m_entries;
    // Within a batch: whether entries came in another order than ascending,
    // the first and last of them in name order, and, once a name fell
    // between those, every name, to find one given twice.
    bool m_batch = false;
    bool m_ascending = true;
    bool m_descending = true;
    QString m_lowest;
    QString m_highest;
    std::optional<QSet<QString>> m_names;
};

// Reads every entry of `device` into `entries`. Stops at the first fault and
// returns false with its line, column and text in `error`; what was read
// before stays in `entries`.
bool read(QIODevice* device, Entries* entries, FileError* error);

// Writes `entries` as one scheme file; false when the writer had an error.
bool write(QIODevice* device, const Entries& entries);

} // namespace ShortcutFile
} // namespace KALDOR::VELT::Cs

// A QString and six ints: moved in memory, not copied, when the list grows.
Q_DECLARE_TYPEINFO(KALDOR::VELT::Cs::ShortcutFile::Entries::Entry, Q_MOVABLE_TYPE);
