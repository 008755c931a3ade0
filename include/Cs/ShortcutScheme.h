#pragma once

#include <Cs/velt_cs_export.h>

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class ShortcutSchemeImpl;
struct FileError;

/// The keyboard shortcuts of one scheme file (XML, "*.vkeys", root
/// "Shortcuts"): at most one key sequence per action name. An entry with an
/// empty sequence is an explicit "no shortcut", which hides a lower layer's.
class VELT_CS_EXPORT ShortcutScheme : public QObject
{
    Q_OBJECT

public:
    /// Makes an empty scheme; `parent` owns it when not null.
    explicit ShortcutScheme(QObject* parent = nullptr);
    ~ShortcutScheme() override;

    /// Replaces the entries with those of the scheme file `fileName` (a
    /// regular file). False on the first fault, with the entries read before
    /// it. The fault goes to `*error` when given (not owned), else to one
    /// debug line naming the file, line and column.
    bool load(const QString& fileName, FileError* error = nullptr);
    /// Writes the entries sorted by action name, replacing `fileName` only
    /// when the whole file was written. False when it cannot be written.
    bool save(const QString& fileName) const;
    /// As `save(fileName)`; on failure the fault, a `FileError::WriteError`
    /// with the system's reason, goes to `*error` (when not null; not owned).
    bool save(const QString& fileName, FileError* error) const;

    /// Whether the scheme has an entry for `action`, an empty one included.
    bool contains(const QString& action) const;
    /// The sequence of `action`; empty when it has none or no entry.
    QKeySequence shortcut(const QString& action) const;
    /// Sets the entry of `action`; empty `keys` store an explicit "none".
    /// An empty action name, or keys that can be no shortcut (an unknown key,
    /// a modifier alone), are ignored: neither could be read back.
    void setShortcut(const QString& action, const QKeySequence& keys);
    /// Removes the entry of `action`, if any.
    void remove(const QString& action);
    /// The action names of every entry, sorted.
    QStringList actions() const;
    /// Removes every entry.
    void clear();

    /// Where the entry of `action` starts in the file it was loaded from:
    /// the line (from 1) of the "<" of its element. 0 for an entry set with
    /// setShortcut() and for an action without an entry.
    int entryLine(const QString& action) const;
    /// The column (from 1) of the "<" of the entry of `action`; 0 when
    /// entryLine() is 0.
    int entryColumn(const QString& action) const;

private:
    friend class ShortcutSchemeImpl;
    friend class ShortcutManagerImpl;
    ShortcutSchemeImpl* d;
};

} // namespace KALDOR::VELT::Cs
