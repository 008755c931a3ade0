// The layout reader, fed any bytes as a file, with either root. A layout that
// loads is saved, loads again and is equal; a copy of it edited as the bytes
// say (up to 256 edits, nesting as deep as a file may) gives changes that
// turn the one into the other, with nothing dropped or re-anchored. Changes that load are
// saved and load again equal, and applied to a layout give a valid one, which
// the changes between the two turn the first into.
#include "FuzzInput.h"

#include <Cs/FileError.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutChanges.h>

#include <cstdlib>

using namespace KALDOR::VELT::Cs;

namespace {

using Item = UiLayout::Item;
using Kind = UiLayout::Kind;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Reads the input's bytes one at a time, from its end (its start is the
// file's text, which the fuzzer changes most).
class Choices
{
public:
    Choices(const uint8_t* data, size_t size)
        : data(data)
        , left(size)
    {
    }
    bool more() const { return left > 0; }
    int next(int count) { return count <= 0 || !left ? 0 : data[--left] % count; }

private:
    const uint8_t* data;
    size_t left;
};

// One edit of `layout` as `choices` say; kept only when the layout stays
// valid, as an editor's would. `*last` is the container added last, under
// which a new one often goes: so the edits nest as deep as a file may.
void edit(UiLayout& layout, Choices& choices, int step, QString* last)
{
    const QStringList ids = layout.containers();
    const QString id = ids.isEmpty() ? QString() : ids.at(choices.next(ids.size()));
    const QString other = ids.isEmpty() ? QString() : ids.at(choices.next(ids.size()));
    const int count = layout.itemCount(id);
    const int index = choices.next(count + 1);
    const QString name = QStringLiteral("ID_F%1").arg(choices.next(8));
    UiLayout edited = layout;
    switch (choices.next(12)) {
    case 0:
        edited.removeItem(id, index);
        break;
    case 1:
        edited.moveItem(id, index, id, choices.next(count + 1));
        break;
    case 2:
        edited.moveItem(id, index, other, choices.next(edited.itemCount(other) + 1));
        break;
    case 3:
        edited.insertItem(id, index, Item::actionItem(name, UiLayout::Size(choices.next(2))));
        break;
    case 4:
        edited.insertItem(id, index, Item::separatorItem());
        break;
    case 5: {
        const int where = choices.next(4);
        const QString parent = where == 0 ? QString() : where == 1 ? other : *last;
        if (edited.addContainer(Kind(choices.next(5)), QStringLiteral("f%1").arg(step), QStringLiteral("F"), parent,
                                index))
            *last = QStringLiteral("f%1").arg(step);
        break;
    }
    case 6:
        edited.removeContainer(id);
        break;
    case 7:
        edited.moveContainer(id, choices.next(2) ? other : QString(), choices.next(4));
        break;
    case 8:
        edited.setTitle(id, QStringLiteral("T%1").arg(choices.next(3)));
        break;
    case 9:
        edited.setHidden(id, choices.next(2));
        break;
    case 10:
        edited.setItemSize(id, index, UiLayout::Size(choices.next(2)));
        break;
    default:
        edited.insertItem(other, choices.next(edited.itemCount(other) + 1),
                          layout.items(id).value(index, Item::actionItem(name)));
        break;
    }
    if (edited.validate())
        layout = edited;
}

// Enough edits for a chain of menus as deep as a file may nest them (32)
// and more besides.
constexpr int MaxEdits = 256;

void checkRoundTrip(const UiLayout& from, const UiLayout& to)
{
    const UiLayoutChanges changes = UiLayoutChanges::between(from, to);
    QStringList dropped;
    check(changes.apply(from, &dropped) == to);
    check(dropped.isEmpty());
    check(changes.isEmpty() == (from == to));
}

void fuzzLayout(const UiLayout& layout, const QString& copy, const uint8_t* data, size_t size)
{
    check(layout.validate());
    FileError error;
    check(layout.save(copy, &error));
    UiLayout again;
    check(again.load(copy, &error));
    check(again == layout);

    Choices choices(data, size);
    UiLayout edited = layout;
    QString last;
    for (int step = 0; step < MaxEdits && choices.more(); ++step)
        edit(edited, choices, step, &last);
    checkRoundTrip(layout, edited);
    checkRoundTrip(edited, layout);
}

void fuzzChanges(const UiLayoutChanges& changes, const QString& copy)
{
    FileError error;
    check(changes.save(copy, &error));
    UiLayoutChanges again;
    check(again.load(copy, &error));
    check(again == changes);

    // A small layout with every kind, named as the changes want it.
    UiLayout shipped(changes.layout(), changes.base());
    shipped.addContainer(Kind::Menu, QStringLiteral("m"), QStringLiteral("&M"));
    shipped.addContainer(Kind::Menu, QStringLiteral("s"), QStringLiteral("S"), QStringLiteral("m"));
    shipped.addContainer(Kind::Ribbon, QStringLiteral("r"), QString());
    shipped.addContainer(Kind::Tab, QStringLiteral("t"), QStringLiteral("T"), QStringLiteral("r"));
    shipped.addContainer(Kind::Group, QStringLiteral("g"), QStringLiteral("G"), QStringLiteral("t"));
    shipped.addContainer(Kind::Toolbar, QStringLiteral("b"), QStringLiteral("B"));
    for (const QString& id : {QStringLiteral("m"), QStringLiteral("g"), QStringLiteral("b")}) {
        shipped.insertItem(id, -1, Item::actionItem(QStringLiteral("ID_A")));
        shipped.insertItem(id, -1, Item::separatorItem());
        shipped.insertItem(id, -1, Item::actionItem(QStringLiteral("ID_B")));
    }
    const UiLayout applied = changes.apply(shipped);
    check(applied.validate());
    checkRoundTrip(shipped, applied);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString path = VeltFuzz::scratchPath(QStringLiteral("input.vlayout"));
    static const QString copy = VeltFuzz::scratchPath(QStringLiteral("copy.vlayout"));
    VeltFuzz::writeFile(path, data, size);

    UiLayout layout;
    FileError error;
    const bool ok = layout.load(path, &error);
    check(ok != error.hasError());
    if (ok) {
        fuzzLayout(layout, copy, data, size);
        return 0;
    }
    UiLayoutChanges changes;
    if (changes.load(path, &error))
        fuzzChanges(changes, copy);
    else
        check(error.hasError() && changes.isEmpty());
    return 0;
}
