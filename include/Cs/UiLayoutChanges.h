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

        /// An Add of action `item` to `container` after `after`, of size
        /// `size` in a Group (unset: Small).
        static Entry add(const QString& container, const QString& item, const QString& after = QString(),
                         std::optional<UiLayout::Size> size = std::nullopt);
        /// An Add of a separator to `container` after `after`.
        static Entry addSeparator(const QString& container, const QString& after = QString());
        /// A Remove of action or child container `item` from `container`
        /// (empty: the top level).
        static Entry remove(const QString& container, const QString& item);
        /// A Remove of the separator after `after` in `container`.
        static Entry removeSeparator(const QString& container, const QString& after = QString());
        /// A Move of `item` from `container` to `to` (empty: `container`)
        /// after `after`, resized to `size` when set.
        static Entry move(const QString& container, const QString& item, const QString& to,
                          const QString& after = QString(), std::optional<UiLayout::Size> size = std::nullopt);
        /// An AddContainer of `id`, of `kind` and `title`, to `parent`
        /// (empty: the top level) after `after`, hidden or not.
        static Entry addContainer(UiLayout::Kind kind, const QString& id, const QString& title,
                                  const QString& parent = QString(), const QString& after = QString(),
                                  bool hidden = false);
        /// A RemoveContainer of `id`.
        static Entry removeContainer(const QString& id);
        /// A Rename of `id` to `title`.
        static Entry rename(const QString& id, const QString& title);
        /// A Hide of `id`.
        static Entry hide(const QString& id);
        /// A Show of `id`.
        static Entry show(const QString& id);
    };

    /// Why apply() did not apply an entry as written.
    enum class Reason {
        Reanchored,   ///< applied, but its anchor (`after`) is not there: put at the end of its container
        OtherLayout,  ///< not applied: the changes are made to another layout (told once, for no entry)
        NoContainer,  ///< not applied: its container (or `to`, `parent`, `id`) is not there
        NotThere,     ///< not applied: its item, its separator or a separator's anchor is not there
        AlreadyThere, ///< not applied: it adds what is there
        NotAllowed,   ///< not applied: the container may not hold it (its kind, a second ribbon, nesting too deep, into itself)
        Invalid,      ///< not applied: no file could hold it (no item or id, an item that is no action name, characters XML cannot hold)
    };

    /// An entry apply() dropped or re-anchored.
    struct VELT_CS_EXPORT Notice
    {
        int entry = -1;                  ///< its index in entries(); -1 for Reason::OtherLayout
        Reason reason = Reason::Invalid; ///< why
        QString text;                    ///< one line naming the entry and why, as apply(shipped, QStringList*) gives it

        /// Whether the entry was not applied at all (every reason but Reanchored).
        bool isDropped() const { return reason != Reason::Reanchored; }
        /// Whether both say the same.
        bool operator==(const Notice& other) const;
        /// Whether they differ.
        bool operator!=(const Notice& other) const { return !(*this == other); }
    };

    /// Where an entry stands in its change file (see UiLayout::Place).
    using Place = UiLayout::Place;

    /// No changes, for no layout, base 0.
    UiLayoutChanges();
    /// No changes yet to layout `layout` of version `base`.
    UiLayoutChanges(const QString& layout, int base);
    /// Shares `other`'s data until one of them changes.
    UiLayoutChanges(const UiLayoutChanges& other);
    /// Shares `other`'s data until one of them changes.
    UiLayoutChanges& operator=(const UiLayoutChanges& other);
    /// Takes `other`'s data, leaving it without any (only assigning to it or
    /// destroying it is then allowed).
    UiLayoutChanges(UiLayoutChanges&& other) noexcept;
    /// Takes `other`'s data, giving it this one's.
    UiLayoutChanges& operator=(UiLayoutChanges&& other) noexcept;
    ~UiLayoutChanges();
    /// Swaps the data of both, which never fails.
    void swap(UiLayoutChanges& other) noexcept { d.swap(other.d); }

    /// Replaces these changes with those of the change file `path` (a
    /// regular file). False on the first fault, leaving no entries. The fault
    /// goes to `*error` when given (not owned), else to one debug line naming
    /// the file, line and column.
    bool load(const QString& path, FileError* error = nullptr);
    /// As load(path, error), and puts into `*places` (not owned; may be
    /// null) where each entry stands in the file, one per entry in order;
    /// empty after a fault.
    bool load(const QString& path, FileError* error, QList<Place>* places);
    /// Writes the changes to `path`, replacing it only once the whole file
    /// is written. False, with the reason in `*error` when given (not
    /// owned), when it cannot be written or when the file could not be read
    /// back: changes without a layout name, or an entry the reader would
    /// refuse (an Add without a container or of a container id, an item
    /// entry without an item, a container entry without an id, an
    /// AddContainer id starting with "ID_", characters XML cannot hold).
    /// Then nothing is written, and the message names the first such entry
    /// by its number, from 1.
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
    /// separator or parent is not there (any more), that adds what is there
    /// already, that the container may not hold or that no file could hold
    /// is skipped and described by one line appended to `*dropped` when
    /// given (not owned). An item or container whose anchor is not there
    /// goes to the end of its container, and one line says so too; a
    /// separator whose anchor is not there is skipped. Changes made to
    /// another layout than `shipped` (by name) apply not at all: one line
    /// says so. Two separators that end up in a row are made one. The
    /// cost grows with the number of entries and the size of the
    /// containers they touch, not with their product.
    UiLayout apply(const UiLayout& shipped, QStringList* dropped = nullptr) const;
    /// As apply(shipped, dropped), with each entry dropped or re-anchored
    /// appended to `*notices` (not owned; may be null) as its index, the
    /// reason and the line apply(shipped, dropped) gives.
    UiLayout apply(const UiLayout& shipped, QList<Notice>* notices) const;

    /// A short list of entries that turns `shipped` into `edited`, for the
    /// layout and base of `shipped`: none when they have the same tree,
    /// nothing for a container that did not change, a moved item as one
    /// Move. `between(a, b).apply(a) == b`, with nothing dropped or
    /// re-anchored, for any layouts `a` and `b` that are valid and have the
    /// same name and version: where a short step cannot be made (a move
    /// that would nest too deep on the way), the container is removed and
    /// made anew. The cost grows as n log n with the items.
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

Q_DECLARE_SHARED(KALDOR::VELT::Cs::UiLayoutChanges)
