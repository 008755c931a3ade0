#pragma once

#include <Cs/UiLayout.h>

#include <QHash>
#include <QStringView>
#include <QSharedData>
#include <QString>
#include <QVector>

namespace KALDOR::VELT::Cs {

// One container of a layout. Its items are a QVector of their own, shared
// between copies of the layout until that container changes: applying
// changes copies only the containers it touches.
struct LayoutContainer
{
    UiLayout::Kind kind = UiLayout::Kind::Menu;
    QString id;
    QString title;
    QString parent; // empty: the top level
    bool hidden = false;
    QVector<UiLayout::Item> items;

    bool operator==(const LayoutContainer& other) const;
};

class UiLayoutData : public QSharedData
{
public:
    // The data of `layout`, for the reader and the writer.
    static const UiLayoutData& of(const UiLayout& layout) { return *layout.d; }
    static UiLayoutData& of(UiLayout& layout) { return *layout.d; }

    // How deep containers may nest, the top level's being 1: the reader,
    // the writer and the walks over the tree recurse.
    static constexpr int MaxDepth = 32;

    // Whether an item name is an action's rather than a container's.
    static bool isActionName(const QString& name) { return name.startsWith(QLatin1String("ID_")); }
    // Whether a container of `kind` may be held by a parent of `parent`
    // kind, or by the top level when `parent` is null.
    static bool mayHold(const UiLayout::Kind* parent, UiLayout::Kind kind)
    {
        return parent ? UiLayout::mayHold(*parent, kind) : UiLayout::topLevelHolds(kind);
    }
    // The index of the first character of `text` that XML cannot hold (a
    // control character but tab, line feed and carriage return, U+FFFE,
    // U+FFFF, half a surrogate pair); -1 when there is none.
    static int unwritableAt(QStringView text);
    // `text` with each such character written as U+XXXX, for a message.
    static QString shown(const QString& text);

    // The items of `id` (empty: the top level), or null.
    const QVector<UiLayout::Item>* itemsOf(const QString& id) const;
    QVector<UiLayout::Item>* itemsOf(const QString& id);
    // Whether two names are equal, telling most unequal ones apart by their
    // last character: generated names share long prefixes
    // ("ID_ACTION_00123"), and finding an item compares its name with every
    // one before it.
    static bool sameName(const QString& a, const QString& b)
    {
        const int size = a.size();
        return size == b.size() && (size == 0 || a.constData()[size - 1] == b.constData()[size - 1]) && a == b;
    }
    // The index of the action or child container `name` in `items`, or -1.
    static int indexIn(const QVector<UiLayout::Item>& items, const QString& name);
    // Both at once, in one pass: the indexes of `first` and `second` (each
    // -1 when not there or empty).
    static void indexesIn(const QVector<UiLayout::Item>& items, const QString& first, const QString& second,
                          int* firstIndex, int* secondIndex);

    // The edits behind UiLayout's and those apply() makes; each checks what
    // it needs and returns false, changing nothing, when it cannot be made.
    bool addContainer(UiLayout::Kind kind, const QString& id, const QString& title, const QString& parent,
                      int index);
    bool removeContainer(const QString& id);
    bool moveContainer(const QString& id, const QString& parent, int index);
    bool insertItem(const QString& id, int index, const UiLayout::Item& item);
    // The depth of container `id` (1 at the top level), and how many levels
    // its subtree has (1 for one without child containers).
    int depth(const QString& id) const;
    int height(const QString& id) const;
    // Whether container `ancestor` is `id` or holds it, at any depth.
    bool isWithin(const QString& id, const QString& ancestor) const;
    // Makes every run of separators one separator, in every container.
    void joinSeparators();

    QString name;
    int version = 0;
    QVector<UiLayout::Item> top;
    QHash<QString, LayoutContainer> containers;
    QString ribbon;

private:
    void forget(const QString& id);
};

// An index for inserting into a list of `count`: a negative one or one past
// the end is the end.
inline int insertionIndex(int index, int count)
{
    return index < 0 || index > count ? count : index;
}

} // namespace KALDOR::VELT::Cs
