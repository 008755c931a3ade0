#pragma once

#include <Cs/velt_cs_export.h>

#include <Cs/UiLayout.h>

#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace KALDOR::VELT::Cs {

class UiLayoutChangesData;
struct FileError;

/// A user's changes to a shipped UiLayout, kept as a list of entries (XML,
/// "*.vlayout" too, root "LayoutChanges") so that they can be applied again
/// on top of each new shipped version: new shipped items appear, and the
/// user's additions, removals and moves stay. A value with implicitly shared
/// data, cheap to copy and return; not a QObject.
///
/// Entries name containers by id and items by action name or child container
/// id, never by position alone. Where an entry places something, `after` is
/// the action or child container it follows; empty means first. A separator
/// is the one right after its anchor (the first item when `after` is empty).
class VELT_CS_EXPORT UiLayoutChanges
{
public:
    /// One change.
    struct VELT_CS_EXPORT Entry
    {
        /// What the entry does.
        enum Type {
            Add,             ///< adds action `item`, or a separator, to `container` after `after`
            Remove,          ///< removes `item` (an action or child container), or the separator after `after`, from `container`
            Move,            ///< moves `item` from `container` to `to` (empty: `container`) after `after`
            AddContainer,    ///< adds container `id` of `kind` with `title` to `parent` (empty: the top level) after `after`
            RemoveContainer, ///< removes container `id` with its contents
            Rename,          ///< sets the title of container `id` to `title`
            Hide,            ///< hides container `id`
            Show,            ///< shows container `id`
        };

        Type type = Add;        ///< what the entry does
        QString container;      ///< Add, Remove, Move: the container (empty: the top level, for Remove and Move)
        QString item;           ///< Add, Remove, Move: the action name or child container id; empty for a separator
        bool separator = false; ///< Add, Remove: whether the item is a separator
        QString after;          ///< Add, Move, AddContainer; Remove of a separator: the anchor, empty for first
        QString to;             ///< Move: the target container; empty: the same container
        std::optional<UiLayout::Size> size; ///< Add, Move: the action's size in a Group (Add: Small when unset; Move: unchanged when unset)
        QString id;             ///< AddContainer, RemoveContainer, Rename, Hide, Show: the container's id
        UiLayout::Kind kind = UiLayout::Kind::Menu; ///< AddContainer: the new container's kind
        QString title;          ///< AddContainer, Rename: the title
        QString parent;         ///< AddContainer: the parent's id; empty: the top level
        bool hidden = false;    ///< AddContainer: whether the new container is hidden

        /// Whether both entries say the same.
        bool operator==(const Entry& other) const;
        /// Whether the entries differ.
        bool operator!=(const Entry& other) const { return !(*this == other); }

        /// The entry's element name as change files write it ("Add", ...);
        /// empty for a value that is no type.
        static QString typeName(Type type);
    };

    /// No changes, for no layout, base 0.
    UiLayoutChanges();
    /// No changes yet to layout `layout` of version `base`.
    UiLayoutChanges(const QString& layout, int base);
    /// Shares `other`'s data until one of them changes.
    UiLayoutChanges(const UiLayoutChanges& other);
    /// Shares `other`'s data until one of them changes.
    UiLayoutChanges& operator=(const UiLayoutChanges& other);
    ~UiLayoutChanges();

    /// Replaces these changes with those of the change file `path` (a
    /// regular file). False on the first fault, leaving no entries. The fault
    /// goes to `*error` when given (not owned), else to one debug line naming
    /// the file, line and column.
    bool load(const QString& path, FileError* error = nullptr);
    /// Writes the changes to `path`, replacing it only once the whole file
    /// is written. False, with the reason in `*error` when given (not
    /// owned), when it cannot be written or when the changes have no layout
    /// name (such a file could not be read back).
    bool save(const QString& path, FileError* error = nullptr) const;

    /// The name of the layout the changes are made to.
    QString layout() const;
    /// Sets the name of the layout the changes are made to.
    void setLayout(const QString& layout);
    /// The version of the shipped layout the changes were made on.
    int base() const;
    /// Sets the base version; a negative one is ignored.
    void setBase(int base);

    /// Whether there is no entry.
    bool isEmpty() const;
    /// The entries, in the order they apply.
    QList<Entry> entries() const;
    /// Replaces the entries.
    void setEntries(const QList<Entry>& entries);
    /// Appends `entry`.
    void append(const Entry& entry);
    /// Removes every entry; layout and base stay.
    void clear();

    /// The user's layout: `shipped` with each entry applied in order; name
    /// and version are the shipped's. An entry whose container, item,
    /// separator or parent is not there (any more), or that adds what is
    /// there already, is skipped and described by one line appended to
    /// `*dropped` when given (not owned); an anchor that is not there puts
    /// the item at the end of its container instead. Changes made to another
    /// layout than `shipped` (by name) apply not at all: one line says so.
    /// Two separators that end up in a row are made one.
    UiLayout apply(const UiLayout& shipped, QStringList* dropped = nullptr) const;

    /// A short list of entries that turns `shipped` into `edited`, for the
    /// layout and base of `shipped`: none when they have the same tree,
    /// nothing for a container that did not change, a moved item as one
    /// Move. `between(a, b).apply(a) == b` for layouts `a` and `b` that are
    /// valid and have the same name and version.
    static UiLayoutChanges between(const UiLayout& shipped, const UiLayout& edited);

    /// Whether both are for the same layout and base with the same entries.
    bool operator==(const UiLayoutChanges& other) const;
    /// Whether the changes differ.
    bool operator!=(const UiLayoutChanges& other) const { return !(*this == other); }

private:
    friend class UiLayoutChangesData;
    QSharedDataPointer<UiLayoutChangesData> d;
};

} // namespace KALDOR::VELT::Cs
