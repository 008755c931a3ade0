#pragma once

#include <Cs/velt_cs_export.h>

#include <QHash>
#include <QList>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

namespace KALDOR::VELT::Cs {

class UiLayoutData;
struct FileError;

/// Where an application's actions go in its menus, ribbon and toolbars: a
/// tree of containers read from and written to a layout file (XML,
/// "*.vlayout", root "Layout"). A value with implicitly shared data, cheap to
/// copy and return; not a QObject.
///
/// The tree has a top level (the root) holding, in order, the menus of the
/// menu bar, at most one ribbon and the toolbars. Every container has an id,
/// unique in the layout across kinds, that never starts with "ID_": that
/// prefix marks action names, so an item's name says by itself whether it is
/// an action or a child container. What each kind may hold:
/// - Menu: actions, separators and submenus (Menus); at the top level or in a Menu;
/// - Ribbon: Tabs; at the top level only, at most one;
/// - Tab: Groups; in the Ribbon only;
/// - Group: actions, each Small or Large; in a Tab only;
/// - Toolbar: actions and separators; at the top level only.
/// An action is at most once in one container, and may be in several.
///
/// Indexes count from 0. Where an index says where to insert, a negative one
/// or one past the end means the end. The edit functions refuse (returning
/// false and changing nothing) what would break the rules above; two
/// separators in a row, which no file may hold, are left to validate().
class VELT_CS_EXPORT UiLayout
{
public:
    /// The kinds of container.
    enum class Kind {
        Menu,    ///< a menu of the menu bar, or a submenu
        Ribbon,  ///< the ribbon, holding tabs
        Tab,     ///< a tab of the ribbon, holding groups
        Group,   ///< a group of a ribbon tab, holding actions
        Toolbar, ///< a toolbar
    };

    /// How large an action shows in a ribbon group; Small everywhere else.
    enum class Size {
        Small, ///< a small button, the default
        Large, ///< a large button
    };

    /// One entry of a container.
    struct VELT_CS_EXPORT Item
    {
        /// What the entry is.
        enum Type {
            ActionItem,    ///< an action, named by `action`
            SeparatorItem, ///< a separator
            ContainerItem, ///< a child container, whose id is `container`
        };

        Type type = ActionItem;   ///< what the entry is
        QString action;           ///< the action's name ("ID_..."), for an ActionItem; else empty
        QString container;        ///< the child container's id, for a ContainerItem; else empty
        Size size = Size::Small;  ///< the action's size in a Group; Small for every other item

        /// An action item named `name`, of size `size`.
        static Item actionItem(const QString& name, Size size = Size::Small);
        /// A separator.
        static Item separatorItem();
        /// The item of the child container `id`.
        static Item containerItem(const QString& id);

        /// The action's name or the child container's id; empty for a separator.
        QString name() const { return type == ContainerItem ? container : action; }

        /// Whether both are the same entry (type, name and size).
        bool operator==(const Item& other) const;
        /// Whether the entries differ.
        bool operator!=(const Item& other) const { return !(*this == other); }
    };

    /// Where an element stands in its file, counted as FileError counts:
    /// the line and column of the end of its start tag.
    struct Place
    {
        qint64 line = 0;   ///< from 1
        qint64 column = 0; ///< from 1
    };

    /// An empty layout with no name, version 0.
    UiLayout();
    /// An empty layout named `name`, of version `version`.
    UiLayout(const QString& name, int version);
    /// Shares `other`'s data until one of them changes.
    UiLayout(const UiLayout& other);
    /// Shares `other`'s data until one of them changes.
    UiLayout& operator=(const UiLayout& other);
    /// Takes `other`'s data, leaving it without any (only assigning to it or
    /// destroying it is then allowed).
    UiLayout(UiLayout&& other) noexcept;
    /// Takes `other`'s data, giving it this one's.
    UiLayout& operator=(UiLayout&& other) noexcept;
    ~UiLayout();
    /// Swaps the data of both, which never fails.
    void swap(UiLayout& other) noexcept { d.swap(other.d); }

    /// Replaces this layout with that of the layout file `path` (a regular
    /// file). False on the first fault, leaving this layout empty. The fault
    /// goes to `*error` when given (not owned), else to one debug line naming
    /// the file, line and column.
    bool load(const QString& path, FileError* error = nullptr);
    /// As load(path, error), and puts into `*places` (not owned; may be
    /// null) where each container and each action is first named in the
    /// file, by its id or name; empty after a fault.
    bool load(const QString& path, FileError* error, QHash<QString, Place>* places);
    /// Writes the layout to `path`, replacing it only once the whole file is
    /// written. False, with the reason in `*error` when given (not owned),
    /// when it cannot be written or when the layout is not valid (see
    /// validate()): such a file could not be read back.
    bool save(const QString& path, FileError* error = nullptr) const;

    /// The layout's name, e.g. the application's ("csdemo").
    QString name() const;
    /// Sets the layout's name.
    void setName(const QString& name);
    /// The shipped version of the layout, from 0.
    int version() const;
    /// Sets the version; a negative one is ignored.
    void setVersion(int version);

    /// Whether the layout has no container.
    bool isEmpty() const;
    /// Removes every container; name and version stay.
    void clear();

    /// The ids of the top level's containers, in order.
    QStringList topLevel() const;
    /// The id of every container, parents before their children, in order.
    QStringList containers() const;
    /// Whether a container `id` is in the layout.
    bool contains(const QString& id) const;
    /// The kind of container `id`; Kind::Menu when there is none.
    Kind kind(const QString& id) const;
    /// The title of container `id`, as stored (untranslated, with its "&"
    /// mnemonic); empty when there is none.
    QString title(const QString& id) const;
    /// The title of container `id` translated for display: what
    /// QCoreApplication::translate gives for it in the context of the
    /// layout's name. Empty when there is none.
    QString translatedTitle(const QString& id) const;
    /// Whether container `id` is hidden; false when there is none.
    bool isHidden(const QString& id) const;
    /// The id of the container holding container `id`; empty for a
    /// top-level container and for none.
    QString parent(const QString& id) const;
    /// The items of container `id` in order; empty when there is none.
    /// For the ribbon they are its tabs, for a tab its groups.
    QList<Item> items(const QString& id) const;
    /// The number of items of container `id`; 0 when there is none.
    int itemCount(const QString& id) const;
    /// The index of the action or child container named `name` in container
    /// `id`; -1 when it holds none.
    int indexOf(const QString& id, const QString& name) const;
    /// The id of the ribbon; empty when the layout has none.
    QString ribbon() const;

    /// Adds an empty container of `kind` with `id` and `title` to container
    /// `parent` (empty: the top level) at `index`. False when `id` is empty,
    /// starts with "ID_" or is taken, when `parent` is not empty and not in
    /// the layout, when `parent` may not hold that kind, for a second
    /// ribbon, for nesting deeper than 32, and when `id` or `title` holds a
    /// character XML cannot hold (a control character other than tab, line
    /// feed and carriage return, U+FFFE, U+FFFF, half a surrogate pair).
    bool addContainer(Kind kind, const QString& id, const QString& title,
                      const QString& parent = QString(), int index = -1);
    /// Removes container `id`, its items and its child containers. False
    /// when there is none.
    bool removeContainer(const QString& id);
    /// Moves container `id`, with its contents, to container `parent` (empty:
    /// the top level) at `index` (counted once it has left its old place).
    /// False when there is none, when `parent` is not in the layout or may
    /// not hold that kind, or when `parent` is `id` or inside it.
    bool moveContainer(const QString& id, const QString& parent, int index = -1);
    /// Sets the title of container `id`. False when there is none, and when
    /// `title` holds a character XML cannot hold (see addContainer()).
    bool setTitle(const QString& id, const QString& title);
    /// Hides or shows container `id`. False when there is none.
    bool setHidden(const QString& id, bool hidden);

    /// Inserts `item`, an action or a separator, into container `id` at
    /// `index`. False when there is no such container, when it may not hold
    /// that item (actions in a Menu, Group or Toolbar; separators in a Menu
    /// or Toolbar), when an action's name does not start with "ID_", holds a
    /// character XML cannot hold or the container holds that action already,
    /// and for a container item (see
    /// addContainer() and moveContainer()). An action's size counts in a
    /// Group only: elsewhere it is stored as Small.
    bool insertItem(const QString& id, int index, const Item& item);
    /// Removes the item at `index` of container `id`; a child container goes
    /// with its contents. False when there is no such item.
    bool removeItem(const QString& id, int index);
    /// Moves the item at `from` of container `id` to container `to` at
    /// `index` (counted once it has left its old place). False when there is
    /// no such item or container, or when `to` may not hold the item (the
    /// rules of insertItem() and moveContainer()).
    bool moveItem(const QString& id, int from, const QString& to, int index = -1);
    /// Sets the size of the action at `index` of Group `id`. False when
    /// there is no such action in a Group.
    bool setItemSize(const QString& id, int index, Size size);

    /// Whether the layout can be saved and read back: it has a name, no
    /// container holds two separators in a row, every action item is named
    /// as actions are ("ID_..."), and no name, id or title holds a character
    /// XML cannot hold. False with the first fault, naming its container, in
    /// `*error` when given (not owned).
    bool validate(QString* error = nullptr) const;

    /// Whether both have the same name, version and tree: the same
    /// containers in the same places with the same kinds, titles, hidden
    /// flags and items.
    bool operator==(const UiLayout& other) const;
    /// Whether the layouts differ.
    bool operator!=(const UiLayout& other) const { return !(*this == other); }

    /// The name of kind `kind` as layout files write it ("Menu", ...); empty
    /// for a value that is no kind.
    static QString kindName(Kind kind);

    /// Whether the top level may hold a container of `kind`: a Menu, the
    /// Ribbon or a Toolbar.
    static bool topLevelHolds(Kind kind);
    /// Whether a container of kind `parent` may hold one of `kind`: a Menu
    /// a Menu, the Ribbon a Tab, a Tab a Group.
    static bool mayHold(Kind parent, Kind kind);
    /// Whether a container of `kind` may hold actions: a Menu, a Group or a
    /// Toolbar.
    static bool holdsActions(Kind kind);
    /// Whether a container of `kind` may hold separators: a Menu or a
    /// Toolbar.
    static bool holdsSeparators(Kind kind);
    /// Whether a separator may stand at `index` of `items` (a container's
    /// items, see items()): not beside another separator. The container's
    /// kind is holdsSeparators()'s to judge.
    static bool maySeparate(const QList<Item>& items, int index);

private:
    friend class UiLayoutData;
    friend class UiLayoutChanges;
    QSharedDataPointer<UiLayoutData> d;
};

} // namespace KALDOR::VELT::Cs

// Two QStrings and two enums: moved in memory, not copied, when a list of
// items grows or an item is inserted before others.
Q_DECLARE_TYPEINFO(KALDOR::VELT::Cs::UiLayout::Item, Q_MOVABLE_TYPE);
Q_DECLARE_SHARED(KALDOR::VELT::Cs::UiLayout)
