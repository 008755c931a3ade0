/*
 * Lets the user rearrange menus, ribbon and toolbars in a dialog, working on `edited`, a copy of
 * the shipped layout with the user's changes applied. Buttons, keys and drops end in methods that
 * change `edited`; changed() then refills the tree from it and selects a row again. Tree rows hold
 * no layout data of their own beyond ids, places and titles, which lead back into `edited`. Drags
 * are tried on a copy of the layout before they are accepted. OK saves the difference from the
 * shipped layout if a file is set, rebuilds the target window and emits applied(); Cancel leaves
 * file and window alone.
 */
#include <Cs/UiLayoutEditor.h>

#include <Cs/Action.h>
#include <Cs/FileError.h>
#include <Cs/UiLayoutChanges.h>

#include "actions/ActionNames.h"
#include "widgets/LayoutText.h"
#include "widgets/UiLayoutEditorImpl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace KALDOR::VELT::Cs {

namespace {

// A drag of actions from the list carries their names, one a line; a drag
// inside the tree carries nothing: what moves is the tree's selection.
const QString ActionsMime = QStringLiteral("application/x-velt-cs-actions");
const QString ItemsMime = QStringLiteral("application/x-velt-cs-layout-items");

// The most actions the list shows at once; typing narrows them down.
constexpr int ListLimit = 2000;

// Stored in column 0 of the tree. If menu `file` holds an action, a separator, submenu `recent`
// and another action, the rows carry file/0, file/1, recent/2 and file/3: the submenu has its own
// id, but its place in `file`. The places hold until the next edit, which is why the tree is
// refilled after one.
enum Role {
    NodeRole = Qt::UserRole + 1, // Node
    IdRole,                      // a container's own id; an item's container
    IndexRole,                   // the place in the container (or the top level)
    EditRole,                    // a container's title as the user edits it
};

// ContainerNode is zero, which is also what toInt() gives for a row without the role, so a row
// that is no container must have its NodeRole set.
enum Node { ContainerNode, ActionNode, SeparatorNode };

// Renames a container when its title is edited in place; the tree is not
// filled again for it, so that the editor closes normally.
class TitleDelegate : public QStyledItemDelegate
{
public:
    TitleDelegate(UiLayoutEditorImpl* editor, QObject* parent) : QStyledItemDelegate(parent), m_editor(editor) {}

    // Starts from the title in EditRole, not from the row's text, which has been through
    // withoutMnemonic(); otherwise opening and closing the editor could store the reduced text as
    // the title.
    void setEditorData(QWidget* widget, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->setText(index.data(EditRole).toString());
    }
    // Writes nothing to the model. rename() changes the layout and then updates the row itself.
    void setModelData(QWidget* widget, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            m_editor->rename(index.data(IdRole).toString(), line->text());
    }

private:
    // Not owned. The delegate is a child of the tree, which the dialog's destructor deletes before
    // the private part.
    UiLayoutEditorImpl* m_editor;
};

// Makes container `id` of `layout` what it is in `shipped`: title, hidden
// flag and items, child containers made afresh from the shipped ones (taken
// from wherever the user had moved them).
void resetIn(UiLayout& layout, const UiLayout& shipped, const QString& id)
{
    layout.setTitle(id, shipped.title(id));
    layout.setHidden(id, shipped.isHidden(id));
    // The first place is emptied again and again, since what follows moves up.
    while (layout.itemCount(id) > 0)
        layout.removeItem(id, 0);
    for (const UiLayout::Item& item : shipped.items(id)) {
        // Actions and separators are plain values and can be copied over; a container has an id
        // and contents of its own and has to be built.
        if (item.type != UiLayout::Item::ContainerItem) {
            layout.insertItem(id, -1, item);
            continue;
        }
        layout.removeContainer(item.container);
        layout.addContainer(shipped.kind(item.container), item.container, shipped.title(item.container), id);
        // Comes after addContainer(), as the child must exist to be filled. It also sets the
        // hidden flag, which addContainer() is not given.
        resetIn(layout, shipped, item.container);
    }
}

// Takes Enter from a widget for `pressed`, before the dialog takes it for OK:
// Enter in the filter goes to the list, in the list adds its actions.
class EnterKey : public QObject
{
public:
    // A child of the widget it watches, so it goes with the widget and callers need not keep the
    // pointer.
    EnterKey(QWidget* widget, std::function<void()> pressed) : QObject(widget), m_pressed(std::move(pressed))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Key_Return is the main key and Key_Enter the one on the keypad. Modifiers are not
            // looked at, so Ctrl+Enter counts too.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_pressed();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_pressed;
};

// A container's kind as the user reads it; the files keep their own names.
QString kindText(UiLayout::Kind kind)
{
    switch (kind) {
    case UiLayout::Kind::Menu:
        return UiLayoutEditor::tr("Menu");
    case UiLayout::Kind::Ribbon:
        return UiLayoutEditor::tr("Ribbon");
    case UiLayout::Kind::Tab:
        return UiLayoutEditor::tr("Ribbon tab");
    case UiLayout::Kind::Group:
        return UiLayoutEditor::tr("Ribbon group");
    case UiLayout::Kind::Toolbar:
        return UiLayoutEditor::tr("Toolbar");
    }
    // Reached for a value that is none of the kinds above; the details column then shows no kind.
    return QString();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 6 gives the position in floating point, Qt 5 in whole pixels. Both are in the viewport's
// coordinates, which is what dropPlace() needs for itemAt().
QPoint positionOf(const QDropEvent* event)
{
    return event->position().toPoint();
}
#else
QPoint positionOf(const QDropEvent* event)
{
    return event->pos();
}
#endif

} // namespace

QStringList LayoutActionList::mimeTypes() const
{
    return {ActionsMime};
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 6 passes the list by reference and Qt 5 by value, and an override must match exactly. The
// names are joined by line feeds, and LayoutTree splits them again at the same character.
QMimeData* LayoutActionList::mimeData(const QList<QListWidgetItem*>& items) const
#else
QMimeData* LayoutActionList::mimeData(const QList<QListWidgetItem*> items) const
#endif
{
    QStringList names;
    for (const QListWidgetItem* item : items)
        names << item->data(Qt::UserRole).toString();
    auto* data = new QMimeData;
    data->setData(ActionsMime, names.join(QLatin1Char('\n')).toUtf8());
    return data;
}

// Arriving by keyboard with nothing selected selects the current row, or the first one if there is
// none or it is hidden, so that Enter has something to add. A mouse click is left out because it
// picks a row itself.
void LayoutActionList::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        && count() > 0 && selectedItems().isEmpty())
        setCurrentRow(currentRow() >= 0 && !isRowHidden(currentRow()) ? currentRow() : 0);
    QListWidget::focusInEvent(event);
}

// The base view goes by these formats when it decides what may be dropped on the tree, so both the
// tree's own drags and those from the list are named.
QStringList LayoutTree::mimeTypes() const
{
    return {ItemsMime, ActionsMime};
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Null for no items, upon which the view starts no drag.
QMimeData* LayoutTree::mimeData(const QList<QTreeWidgetItem*>& items) const
#else
QMimeData* LayoutTree::mimeData(const QList<QTreeWidgetItem*> items) const
#endif
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // The format alone is the message and the data stays empty; moveSelectedIn() reads the tree's
    // current item to learn what moves.
    data->setData(ItemsMime, QByteArray());
    return data;
}

// Looks at the format only. Whether the drop fits at a given spot is settled in dragMoveEvent().
void LayoutTree::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(ItemsMime) || event->mimeData()->hasFormat(ActionsMime))
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutTree::dragMoveEvent(QDragMoveEvent* event)
{
    // QTreeWidget's own handling draws the drop indicator and scrolls.
    QTreeWidget::dragMoveEvent(event);
    const UiLayoutEditorImpl::Place place = editor->dropPlace(positionOf(event));
    bool fits = false;
    if (place.valid) {
        // Tried on a copy: the drop makes the edit.
        UiLayout trial = editor->edited;
        // For a drag from the list, one action that can go in is enough to accept, since
        // insertActions() then returns its place; the refused ones are reported after the drop.
        if (event->mimeData()->hasFormat(ItemsMime))
            fits = editor->moveSelectedIn(trial, place, nullptr);
        else
            fits = editor->insertActions(trial, QString::fromUtf8(event->mimeData()->data(ActionsMime)).split(QLatin1Char('\n')),
                                         place, nullptr)
                >= 0;
    }
    // Replaces the verdict that the base class left on the event, which knows nothing of the
    // layout's rules.
    if (fits)
        event->acceptProposedAction();
    else
        event->ignore();
}

// Delete removes the chosen row, except while a title is being edited, when the key is not the
// tree's to act on.
void LayoutTree::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Delete) && state() != EditingState) {
        editor->removeSelected();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void LayoutTree::dropEvent(QDropEvent* event)
{
    const UiLayoutEditorImpl::Place place = editor->dropPlace(positionOf(event));
    if (!place.valid) {
        event->ignore();
        return;
    }
    if (event->mimeData()->hasFormat(ItemsMime)) {
        // Comparing with a copy also catches a move that succeeds but ends where it began, such as
        // the item at place 2 dropped just above the one at place 3. Such a drop is ignored like a
        // refused one.
        const UiLayout before = editor->edited;
        editor->moveSelectedTo(place);
        if (editor->edited == before) {
            event->ignore();
            return;
        }
    } else if (event->mimeData()->hasFormat(ActionsMime)) {
        // Accepted even if some names are refused; addActions() lists those in the status line.
        editor->addActions(QString::fromUtf8(event->mimeData()->data(ActionsMime)).split(QLatin1Char('\n')), place);
    }
    // Not a move for the view: it would remove the dragged rows itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// A pane of the splitter: its controls in a column, edge to edge.
static QVBoxLayout* paneColumn(QWidget* pane)
{
    auto* column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

void UiLayoutEditorImpl::makeWidgets()
{
    q->setWindowTitle(UiLayoutEditor::tr("Customize Menus, Ribbon and Toolbars"));
    auto* layout = new QVBoxLayout(q);
    auto* splitter = new QSplitter(q);
    // Kept so that the destructor can delete the views ahead of the private part.
    body = splitter;
    // Made in reading order, which is the order Tab walks them in.
    splitter->addWidget(makeActionsPane(splitter));
    splitter->addWidget(makeAddPane(splitter));
    splitter->addWidget(makeLayoutPane(splitter));
    // The middle pane is given no stretch, so extra width goes to the list and, in the larger
    // share, to the tree.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(2, 3);
    layout->addWidget(splitter, 1);
    layout->addLayout(makeBottomRow());
    // Push buttons in a dialog are auto-default, so a focused one would take over Enter from OK.
    // The New button is a QToolButton, which has no such setting.
    for (QPushButton* button : {add, separator, up, down, remove, renameButton, hide, reset, resetAllButton})
        button->setAutoDefault(false);
    // Last, because it dereferences the widgets made above. The constructor fills the views only
    // after this, so filling already sends signals to updateButtons().
    connectWidgets();
}

QWidget* UiLayoutEditorImpl::makeActionsPane(QWidget* parent)
{
    auto* pane = new QWidget(parent);
    QVBoxLayout* column = paneColumn(pane);
    auto* title = new QLabel(UiLayoutEditor::tr("&Actions"), pane);
    column->addWidget(title);
    filter = new QLineEdit(pane);
    filter->setObjectName(QStringLiteral("filter"));
    filter->setPlaceholderText(UiLayoutEditor::tr("Filter the actions"));
    filter->setAccessibleName(UiLayoutEditor::tr("Filter the actions"));
    filter->setAccessibleDescription(UiLayoutEditor::tr("Enter goes to the list of the actions found"));
    filter->setClearButtonEnabled(true);
    // The label's mnemonic moves the focus to the filter, not to the list below it.
    title->setBuddy(filter);
    column->addWidget(filter);
    actions = new LayoutActionList(pane);
    actions->setObjectName(QStringLiteral("actions"));
    actions->setAccessibleName(UiLayoutEditor::tr("Actions"));
    actions->setAccessibleDescription(UiLayoutEditor::tr("Enter adds the chosen actions to the layout"));
    actions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The list gives actions away and takes no drops, so dragging an item out of the tree onto it
    // does not remove it.
    actions->setDragDropMode(QAbstractItemView::DragOnly);
    column->addWidget(actions, 1);
    more = new QLabel(pane);
    more->setObjectName(QStringLiteral("more"));
    more->setWordWrap(true);
    // fillActions() shows it when it has to cut the list short.
    more->hide();
    column->addWidget(more);
    return pane;
}

QWidget* UiLayoutEditorImpl::makeAddPane(QWidget* parent)
{
    auto* pane = new QWidget(parent);
    QVBoxLayout* column = paneColumn(pane);
    column->addStretch(1);
    // The arrow points from the list to the tree, whichever way they read.
    add = new QPushButton(q->isRightToLeft() ? UiLayoutEditor::tr("\u2190 A&dd") : UiLayoutEditor::tr("A&dd \u2192"), pane);
    add->setObjectName(QStringLiteral("add"));
    // Without the arrow, which a screen reader might otherwise read out as part of the name.
    add->setAccessibleName(UiLayoutEditor::tr("Add"));
    add->setAccessibleDescription(UiLayoutEditor::tr("Adds the chosen actions after the chosen item of the layout"));
    separator = new QPushButton(UiLayoutEditor::tr("Se&parator"), pane);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setAccessibleDescription(UiLayoutEditor::tr("Adds a separator after the chosen item"));
    column->addWidget(add);
    column->addWidget(separator);
    column->addStretch(1);
    return pane;
}

QWidget* UiLayoutEditorImpl::makeLayoutPane(QWidget* parent)
{
    auto* pane = new QWidget(parent);
    QVBoxLayout* column = paneColumn(pane);
    auto* title = new QLabel(UiLayoutEditor::tr("Menus, ribbon and &toolbars"), pane);
    column->addWidget(title);
    auto* treeRow = new QHBoxLayout;
    tree = new LayoutTree(this, pane);
    tree->setObjectName(QStringLiteral("layout"));
    tree->setAccessibleName(UiLayoutEditor::tr("Menus, ribbon and toolbars"));
    tree->setAccessibleDescription(UiLayoutEditor::tr("F2 renames the chosen container, Delete removes the chosen item"));
    title->setBuddy(tree);
    tree->setColumnCount(2);
    tree->setHeaderLabels({UiLayoutEditor::tr("Item"), UiLayoutEditor::tr("Details")});
    // The edits act on the tree's current item alone, which matches what the user sees chosen as
    // long as one row can be selected.
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->viewport()->setAcceptDrops(true);
    tree->setDropIndicatorShown(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    tree->setDefaultDropAction(Qt::MoveAction);
    // Starts the editor by double click or the platform's edit key. Action and separator rows do
    // not open, because fillTree() makes only container rows editable.
    tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    tree->setItemDelegateForColumn(0, new TitleDelegate(this, tree));
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    treeRow->addWidget(tree, 1);
    treeRow->addLayout(makeItemButtons(pane));
    column->addLayout(treeRow, 1);
    return pane;
}

QVBoxLayout* UiLayoutEditorImpl::makeItemButtons(QWidget* pane)
{
    auto* buttons = new QVBoxLayout;
    up = new QPushButton(UiLayoutEditor::tr("&Up"), pane);
    up->setObjectName(QStringLiteral("up"));
    down = new QPushButton(UiLayoutEditor::tr("Do&wn"), pane);
    down->setObjectName(QStringLiteral("down"));
    remove = new QPushButton(UiLayoutEditor::tr("&Remove"), pane);
    remove->setObjectName(QStringLiteral("remove"));
    create = new QToolButton(pane);
    create->setObjectName(QStringLiteral("new"));
    create->setText(UiLayoutEditor::tr("&New"));
    create->setAccessibleDescription(UiLayoutEditor::tr("Makes a new menu, submenu, toolbar, ribbon tab or group"));
    // The button has no action of its own; a click opens the menu of kinds at once.
    create->setPopupMode(QToolButton::InstantPopup);
    // Lets the tool button widen to the column like the push buttons around it.
    create->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* createMenu = new QMenu(create);
    newMenu = createMenu->addAction(UiLayoutEditor::tr("&Menu"));
    newMenu->setObjectName(QStringLiteral("newMenu"));
    // Both this and New Menu make a container of kind Menu; the flag passed in connectWidgets()
    // tells them apart.
    newSubmenu = createMenu->addAction(UiLayoutEditor::tr("&Submenu"));
    newSubmenu->setObjectName(QStringLiteral("newSubmenu"));
    newToolbar = createMenu->addAction(UiLayoutEditor::tr("&Toolbar"));
    newToolbar->setObjectName(QStringLiteral("newToolbar"));
    newTab = createMenu->addAction(UiLayoutEditor::tr("Ribbon T&ab"));
    newTab->setObjectName(QStringLiteral("newTab"));
    newGroup = createMenu->addAction(UiLayoutEditor::tr("Ribbon &Group"));
    newGroup->setObjectName(QStringLiteral("newGroup"));
    create->setMenu(createMenu);
    renameButton = new QPushButton(UiLayoutEditor::tr("Rena&me"), pane);
    renameButton->setObjectName(QStringLiteral("rename"));
    hide = new QPushButton(UiLayoutEditor::tr("&Hide"), pane);
    hide->setObjectName(QStringLiteral("hide"));
    large = new QCheckBox(UiLayoutEditor::tr("&Large"), pane);
    large->setObjectName(QStringLiteral("large"));
    large->setAccessibleDescription(UiLayoutEditor::tr("Shows the chosen ribbon button large"));
    reset = new QPushButton(UiLayoutEditor::tr("R&eset"), pane);
    reset->setObjectName(QStringLiteral("reset"));
    reset->setToolTip(UiLayoutEditor::tr("Makes the chosen container as shipped"));
    reset->setAccessibleDescription(reset->toolTip());
    resetAllButton = new QPushButton(UiLayoutEditor::tr("Re&set All"), pane);
    resetAllButton->setObjectName(QStringLiteral("resetAll"));
    resetAllButton->setAccessibleDescription(UiLayoutEditor::tr("Makes the whole layout as shipped"));
    // The type is spelled out because push buttons, a tool button and a check box give no common
    // type to deduce.
    for (QWidget* button : std::initializer_list<QWidget*>{up, down, remove, create, renameButton, hide, large})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(reset);
    buttons->addWidget(resetAllButton);
    return buttons;
}

// Returns a layout without a parent, which makeWidgets() adds to the dialog's own and so hands
// over.
QHBoxLayout* UiLayoutEditorImpl::makeBottomRow()
{
    message = new QLabel(q);
    message->setObjectName(QStringLiteral("status"));
    message->setWordWrap(true);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, q);
    box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    box->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(message, 1);
    bottom->addWidget(box);
    // accept() may leave the dialog open when saving fails, so the button is not bound straight to
    // closing.
    QObject::connect(box, &QDialogButtonBox::accepted, q, &UiLayoutEditor::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, q, &QDialog::reject);
    return bottom;
}

void UiLayoutEditorImpl::connectWidgets()
{
    QObject::connect(filter, &QLineEdit::textChanged, q, [this] { fillActions(); });
    QObject::connect(actions, &QListWidget::itemSelectionChanged, q, [this] { updateButtons(); });
    QObject::connect(actions, &QListWidget::itemDoubleClicked, q, [this] { addActions(chosenActions(), addPlace()); });
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, q, [this] { updateButtons(); });
    // Closed containers are remembered by id, not by row, since fillTree() makes new rows after an
    // edit and would otherwise open what the user had closed.
    QObject::connect(tree, &QTreeWidget::itemCollapsed, q,
                     [this](QTreeWidgetItem* item) { collapsed.insert(item->data(0, IdRole).toString()); });
    QObject::connect(tree, &QTreeWidget::itemExpanded, q,
                     [this](QTreeWidgetItem* item) { collapsed.remove(item->data(0, IdRole).toString()); });
    // The place is worked out at the click, from the row that is current then.
    QObject::connect(add, &QPushButton::clicked, q, [this] { addActions(chosenActions(), addPlace()); });
    new EnterKey(filter, [this] {
        actions->setFocus();
        if (actions->count() > 0 && actions->selectedItems().isEmpty())
            actions->setCurrentRow(0);
    });
    new EnterKey(actions, [this] { addActions(chosenActions(), addPlace()); });

    QObject::connect(separator, &QPushButton::clicked, q, [this] { addSeparator(); });
    QObject::connect(remove, &QPushButton::clicked, q, [this] { removeSelected(); });
    QObject::connect(up, &QPushButton::clicked, q, [this] { moveSelected(-1); });
    QObject::connect(down, &QPushButton::clicked, q, [this] { moveSelected(1); });
    QObject::connect(newMenu, &QAction::triggered, q, [this] { newContainer(UiLayout::Kind::Menu); });
    QObject::connect(newSubmenu, &QAction::triggered, q, [this] { newContainer(UiLayout::Kind::Menu, true); });
    QObject::connect(newToolbar, &QAction::triggered, q, [this] { newContainer(UiLayout::Kind::Toolbar); });
    QObject::connect(newTab, &QAction::triggered, q, [this] { newContainer(UiLayout::Kind::Tab); });
    QObject::connect(newGroup, &QAction::triggered, q, [this] { newContainer(UiLayout::Kind::Group); });
    // This only opens the editor in the row; the title is stored when the delegate calls rename().
    QObject::connect(renameButton, &QPushButton::clicked, q, [this] {
        if (QTreeWidgetItem* item = tree->currentItem())
            tree->editItem(item, 0);
    });
    QObject::connect(hide, &QPushButton::clicked, q, [this] { toggleHidden(); });
    // Bound to clicked and not toggled: updateButtons() calls setChecked() whenever another row is
    // chosen, and toggled would then flip that item's size.
    QObject::connect(large, &QCheckBox::clicked, q, [this] { toggleLarge(); });
    QObject::connect(reset, &QPushButton::clicked, q, [this] { resetSelected(); });
    QObject::connect(resetAllButton, &QPushButton::clicked, q, [this] { resetAll(); });
}

// Lists the search's hits first, in the search's order, then the matching actions that the search
// leaves out. It runs at each change of the filter text, and the list's former selection is lost.
void UiLayoutEditorImpl::fillActions()
{
    const QString query = filter->text().trimmed();
    actions->clear();
    QSet<const Action*> listed;
    auto list = [this, &listed](Action* action) {
        auto* item = new QListWidgetItem(action->icon(), ActionSearch::displayText(action), actions);
        // The name is what mimeData() and chosenActions() read back; the text shown is for the
        // eye.
        item->setData(Qt::UserRole, action->name());
        item->setToolTip(action->name());
        listed.insert(action);
    };
    for (const ActionSearch::Hit& hit : search.search(query, ListLimit)) {
        if (hit.action)
            list(hit.action);
    }
    // Listing a very large pool whole would take long and help nobody.
    const bool cut = listed.size() >= ListLimit;
    // Exactly ListLimit hits count as cut, since there is no telling whether more would follow.
    // With 1999 the list is taken as whole and the pool is walked below.
    more->setVisible(cut);
    if (cut)
        more->setText(UiLayoutEditor::tr("The first %1 actions are listed; type to find the others.").arg(ListLimit));
    // The search never finds widget actions nor hidden ones; a layout holds
    // them all the same.
    if (pool && !cut) {
        for (Action* action : pool->actions()) {
            // Visible actions that are no widget actions were the search's to find, so one missing
            // from its hits did not match and must not come in here.
            if (action->isVisible() && action->type() != WidgetType)
                continue;
            // An empty query takes all that remain; otherwise the text shown or the name must
            // contain it, in either case of letters.
            if (!listed.contains(action) &&
                (query.isEmpty() || ActionSearch::displayText(action).contains(query, Qt::CaseInsensitive) ||
                 action->name().contains(query, Qt::CaseInsensitive)))
                list(action);
        }
    }
    // The refill has dropped the selection, so Add has to be brought up to date.
    updateButtons();
}

// Builds the rows afresh from `edited`. Pointers to old rows are dead afterwards, so callers keep
// ids and places instead.
void UiLayoutEditorImpl::fillTree()
{
    tree->clear();
    // A std::function, as the lambda has to call itself for containers within containers.
    std::function<void(QTreeWidgetItem*, const QString&, int)> addContainer;
    addContainer = [&](QTreeWidgetItem* parent, const QString& id, int index) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        const QString title = edited.translatedTitle(id);
        item->setText(0, withoutMnemonic(title));
        item->setData(0, EditRole, title);
        item->setData(0, NodeRole, ContainerNode);
        item->setData(0, IdRole, id);
        item->setData(0, IndexRole, index);
        // Only containers have a title to edit; action and separator rows keep the default flags,
        // which do not allow editing.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        QString details = kindText(edited.kind(id));
        QFont font = item->font(0);
        font.setBold(true);
        if (edited.isHidden(id)) {
            details += UiLayoutEditor::tr(", hidden");
            font.setItalic(true);
            item->setForeground(0, q->palette().brush(QPalette::Disabled, QPalette::Text));
        }
        item->setFont(0, font);
        item->setText(1, details);
        const QList<UiLayout::Item> items = edited.items(id);
        // Counts separators and child containers too, so that the number stored in a row is the
        // item's real place in the layout.
        for (int i = 0; i < items.size(); ++i) {
            const UiLayout::Item& entry = items.at(i);
            if (entry.type == UiLayout::Item::ContainerItem) {
                addContainer(item, entry.container, i);
                continue;
            }
            auto* child = new QTreeWidgetItem(item);
            // An action or separator has no id; it is found by the container that holds it and its
            // place there.
            child->setData(0, IdRole, id);
            child->setData(0, IndexRole, i);
            // Nothing can be dropped onto an action or a separator, so the indicator shows a place
            // beside it.
            child->setFlags(child->flags() & ~Qt::ItemIsDropEnabled);
            if (entry.type == UiLayout::Item::SeparatorItem) {
                child->setData(0, NodeRole, SeparatorNode);
                child->setText(0, QStringLiteral("\u2500\u2500\u2500\u2500"));
                child->setText(1, UiLayoutEditor::tr("Separator"));
                continue;
            }
            child->setData(0, NodeRole, ActionNode);
            QString detail = entry.action;
            // An action the pool does not have stays in the layout and is shown greyed under its
            // name, so that the user can still move or remove it.
            if (const Action* action = pool ? pool->action(entry.action) : nullptr) {
                child->setText(0, ActionSearch::displayText(action));
                child->setIcon(0, action->icon());
            } else {
                child->setText(0, entry.action);
                child->setForeground(0, q->palette().brush(QPalette::Disabled, QPalette::Text));
                detail += UiLayoutEditor::tr(", not among the actions");
            }
            if (edited.kind(id) == UiLayout::Kind::Group && entry.size == UiLayout::Size::Large)
                detail += UiLayoutEditor::tr(", large");
            child->setText(1, detail);
        }
        // Open unless the user closed it; a container just made is not in the set and so starts
        // open.
        item->setExpanded(!collapsed.contains(id));
    };
    const QStringList top = edited.topLevel();
    for (int i = 0; i < top.size(); ++i)
        addContainer(nullptr, top.at(i), i);
    tree->resizeColumnToContents(1);
}

// Finds the row of container `id` itself when `index` is negative, else the row at that place in
// the container. With submenu `recent` at place 2 of `file`, itemFor("file", 2) and
// itemFor("recent") give the same row. Null when there is none.
QTreeWidgetItem* UiLayoutEditorImpl::itemFor(const QString& id, int index) const
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        const bool container = isContainer(item);
        if (item->data(0, IdRole).toString() == id && (index < 0 ? container : !container && indexOf(item) == index))
            return *it;
        // A child container is its parent's item too.
        if (index >= 0 && container && item->parent() && item->parent()->data(0, IdRole).toString() == id &&
            indexOf(item) == index)
            return *it;
    }
    return nullptr;
}

void UiLayoutEditorImpl::select(const QString& id, int index)
{
    if (QTreeWidgetItem* item = itemFor(id, index)) {
        tree->setCurrentItem(item);
        tree->scrollToItem(item);
    }
    // Also needed when no row was found: after a refill nothing is chosen, and the buttons have to
    // show that.
    updateButtons();
}

bool UiLayoutEditorImpl::isContainer(const QTreeWidgetItem* item) const
{
    return item && item->data(0, NodeRole).toInt() == ContainerNode;
}

// The row's own id for a container, the holder's id for an action or separator, and an empty
// string for no row.
QString UiLayoutEditorImpl::containerOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, IdRole).toString() : QString();
}

// Minus one for no row. For a container it is the place in its parent or, without a parent, at the
// top level.
int UiLayoutEditorImpl::indexOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, IndexRole).toInt() : -1;
}

QStringList UiLayoutEditorImpl::chosenActions() const
{
    QStringList names;
    for (const QListWidgetItem* item : actions->selectedItems())
        names << item->data(Qt::UserRole).toString();
    return names;
}

// At the end of a chosen container that holds actions, or right after a chosen item: with place 2
// chosen, the new actions start at 3. With no row, or a container that holds no actions itself,
// the place is not valid and Add is disabled.
UiLayoutEditorImpl::Place UiLayoutEditorImpl::addPlace() const
{
    const QTreeWidgetItem* item = tree->currentItem();
    if (!item)
        return {};
    if (isContainer(item)) {
        const QString id = containerOf(item);
        return UiLayout::holdsActions(edited.kind(id)) ? Place{id, -1, true} : Place{};
    }
    return {containerOf(item), indexOf(item) + 1, true};
}

UiLayoutEditorImpl::Place UiLayoutEditorImpl::dropPlace(const QPoint& at) const
{
    // Below the last row the drop means the end of the top level, which an empty id stands for.
    const QTreeWidgetItem* item = tree->itemAt(at);
    if (!item)
        return {QString(), -1, true};
    const QRect rect = tree->visualItemRect(item);
    // The top and bottom quarters of a row mean beside it, with at least 2 pixels each. A row 20
    // pixels high from y 100 gives an edge of 5: up to 104 is above, from 115 is below, and 105 to
    // 114 is inside a container.
    const int edge = qMax(2, rect.height() / 4);
    const bool above = at.y() < rect.top() + edge;
    const bool below = at.y() > rect.bottom() - edge;
    if (isContainer(item) && !above && !below)
        return {containerOf(item), -1, true};
    // Beside the item, in its container.
    const QString parent = isContainer(item) ? edited.parent(containerOf(item)) : containerOf(item);
    // On a row that is no container the middle counts as below: for the item at place 2, the top
    // edge gives 2 and the rest gives 3.
    return {parent, indexOf(item) + (above ? 0 : 1), true};
}

// Sets the buttons from the current row and the selected actions. The methods behind the buttons
// check the row again, as drops, keys and double clicks reach some of them directly.
void UiLayoutEditorImpl::updateButtons()
{
    const QTreeWidgetItem* item = tree->currentItem();
    const bool container = isContainer(item);
    const QString id = containerOf(item);
    const UiLayout::Kind kind = edited.kind(id);
    const QString parent = container ? edited.parent(id) : id;
    const int index = indexOf(item);
    // The number of siblings including the row itself; containers without a parent are counted at
    // the top level.
    const int count = container && parent.isEmpty() ? edited.topLevel().size() : edited.itemCount(parent);

    add->setEnabled(!actions->selectedItems().isEmpty() && addPlace().valid);
    // A container's own kind, or that of the container holding the item.
    separator->setEnabled(item && UiLayout::holdsSeparators(kind));
    remove->setEnabled(item);
    up->setEnabled(item && index > 0);
    // In a container of 4, place 3 gives 3 + 1 < 4, which is false, so the last item cannot go
    // down.
    down->setEnabled(item && index + 1 < count);
    renameButton->setEnabled(container);
    hide->setEnabled(container);
    hide->setText(container && edited.isHidden(id) ? UiLayoutEditor::tr("S&how") : UiLayoutEditor::tr("&Hide"));
    // A container the user made has no shipped form to go back to.
    reset->setEnabled(container && shipped.contains(id));
    const bool inGroup = item && !container && kind == UiLayout::Kind::Group;
    large->setEnabled(inGroup);
    // value() gives a default item for a place that does not exist. Setting the box from code
    // sends no clicked signal, so toggleLarge() is not run.
    large->setChecked(inGroup && edited.items(id).value(index).size == UiLayout::Size::Large);

    // What a new container would go into.
    const QString menu = kind == UiLayout::Kind::Menu && item ? id : QString();
    newSubmenu->setEnabled(!menu.isEmpty());
    bool inRibbon = false;
    // Climbs from the row to the top level looking for a tab, so a tab, its groups and their
    // actions all allow a new group, while the ribbon's own row does not.
    for (QString at = item ? id : QString(); !at.isEmpty(); at = edited.parent(at))
        inRibbon = inRibbon || edited.kind(at) == UiLayout::Kind::Tab;
    newGroup->setEnabled(inRibbon);
}

// Ends an edit that needs new rows. The fill comes before the selection, since it discards the old
// rows; callers must have read what they need from their row by now.
void UiLayoutEditorImpl::changed(const QString& id, int index)
{
    error.clear();
    fillTree();
    select(id, index);
}

void UiLayoutEditorImpl::status(const QString& text)
{
    message->setText(text);
}

// Puts the names in one after another and returns the place of the last one that went in, or -1
// for none. It works on the layout it is given, so that a drag can try it on a copy. Refused names
// are gathered only if `refused` is given.
int UiLayoutEditorImpl::insertActions(UiLayout& layout, const QStringList& names, const Place& place,
                                      QStringList* refused) const
{
    if (!place.valid)
        return -1;
    int at = place.index < 0 ? layout.itemCount(place.id) : place.index;
    int last = -1;
    for (const QString& name : names) {
        // The place moves on only after a success, which leaves no gap: from place 3 with the
        // second of three names refused, the first lands at 3, the third at 4, and 4 is returned.
        if (layout.insertItem(place.id, at, UiLayout::Item::actionItem(name)))
            last = at++;
        else if (refused)
            *refused << name;
    }
    return last;
}

void UiLayoutEditorImpl::addActions(const QStringList& names, const Place& place)
{
    if (!place.valid)
        return;
    QStringList refused;
    const int last = insertActions(edited, names, place, &refused);
    // With nothing inserted the tree and the chosen row stay as they are, and just the status line
    // changes.
    if (last >= 0)
        changed(place.id, last);
    status(refused.isEmpty() ? QString()
                             : UiLayoutEditor::tr("Not added, as the container has them or holds no actions: %1")
                                   .arg(refused.join(QStringLiteral(", "))));
}

void UiLayoutEditorImpl::addSeparator()
{
    const QTreeWidgetItem* item = tree->currentItem();
    if (!item)
        return;
    const QString id = containerOf(item);
    // The same rule as addPlace(): at the end of a container, or right after an item.
    const int at = isContainer(item) ? edited.itemCount(id) : indexOf(item) + 1;
    // Two in a row would show as one, and no file may hold them.
    if (!UiLayout::maySeparate(edited.items(id), at)) {
        status(UiLayoutEditor::tr("A separator is there already."));
        return;
    }
    if (edited.insertItem(id, at, UiLayout::Item::separatorItem()))
        changed(id, at);
}

void UiLayoutEditorImpl::removeSelected()
{
    const QTreeWidgetItem* item = tree->currentItem();
    if (!item)
        return;
    const QString id = containerOf(item);
    const bool container = isContainer(item);
    // Read before the removal, after which a container's parent can no longer be asked for.
    const QString parent = container ? edited.parent(id) : id;
    const int index = indexOf(item);
    if (container ? edited.removeContainer(id) : edited.removeItem(id, index)) {
        // Counted after the removal, to choose the next row: the one that moved up into the place,
        // else the new last one. Removing place 3 of 4 leaves 3 and chooses min(3, 2) = 2;
        // removing place 1 chooses 1 again.
        const int count = parent.isEmpty() ? edited.topLevel().size() : edited.itemCount(parent);
        if (count == 0)
            changed(parent);
        else if (parent.isEmpty())
            changed(edited.topLevel().value(qMin(index, count - 1)));
        else
            changed(parent, qMin(index, count - 1));
    }
}

void UiLayoutEditorImpl::moveSelected(int by)
{
    const QTreeWidgetItem* item = tree->currentItem();
    if (!item)
        return;
    const QString id = containerOf(item);
    const int to = indexOf(item) + by;
    // Must stop here, since a negative place means the end elsewhere: moving the first item up
    // would send it to the bottom.
    if (to < 0)
        return;
    if (isContainer(item)) {
        // The container is selected by id afterwards, which the move does not change; an item has
        // to be found at its new place.
        if (edited.moveContainer(id, edited.parent(id), to))
            changed(id);
    } else if (to < edited.itemCount(id) && edited.moveItem(id, indexOf(item), id, to)) {
        changed(id, to);
    }
}

// Moves the current row's container or item within `layout`, which is `edited` for a drop and a
// copy while dragging. Returns false if there is no row, the place is not valid or the layout
// refuses. `landed` may be null.
bool UiLayoutEditorImpl::moveSelectedIn(UiLayout& layout, const Place& place, int* landed) const
{
    const QTreeWidgetItem* item = tree->currentItem();
    if (!item || !place.valid)
        return false;
    const bool container = isContainer(item);
    const QString id = containerOf(item);
    const QString from = container ? layout.parent(id) : id;
    const int index = indexOf(item);
    // The place was counted with the item still there.
    int to = place.index;
    // Taking the item out shifts what follows it: place 1 dropped below place 3 comes in as 4 and
    // must become 3. A place of -1 is not greater than the index and passes through as the end.
    if (to > index && place.id == from)
        --to;
    if (!(container ? layout.moveContainer(id, place.id, to) : layout.moveItem(from, index, place.id, to)))
        return false;
    // An appended item sits at the last place, counted after the move.
    if (landed)
        *landed = to < 0 ? layout.itemCount(place.id) - 1 : to;
    return true;
}

bool UiLayoutEditorImpl::moveSelectedTo(const Place& place)
{
    const QTreeWidgetItem* item = tree->currentItem();
    const bool container = isContainer(item);
    // Id and kind are read before changed() replaces the rows.
    const QString id = containerOf(item);
    int landed = -1;
    if (!moveSelectedIn(edited, place, &landed))
        return false;
    if (container)
        changed(id);
    else
        changed(place.id, landed);
    return true;
}

// Takes the lowest free number: with 1 and 3 in use it gives 2, so the number of a removed
// container is used again.
QString UiLayoutEditorImpl::freshId(UiLayout::Kind kind) const
{
    const QString base = QStringLiteral("user-") + UiLayout::kindName(kind).toLower() + QLatin1Char('-');
    int n = 1;
    while (edited.contains(base + QString::number(n)))
        ++n;
    return base + QString::number(n);
}

void UiLayoutEditorImpl::newContainer(UiLayout::Kind kind, bool submenu)
{
    const QTreeWidgetItem* item = tree->currentItem();
    const QString selected = containerOf(item);
    QString parent;
    int index = -1;
    QString title;
    switch (kind) {
    case UiLayout::Kind::Menu:
        title = UiLayoutEditor::tr("New Menu");
        if (submenu && edited.kind(selected) == UiLayout::Kind::Menu && item) {
            parent = selected;
            // At the end when the menu itself is chosen, else right after the chosen item in it.
            index = isContainer(item) ? -1 : indexOf(item) + 1;
        } else {
            // After the menus of the menu bar.
            const QStringList top = edited.topLevel();
            index = 0;
            // Ends just past the last menu at the top level: for menu, menu, ribbon, toolbar the
            // index is 2, and with no menus it stays 0.
            for (int i = 0; i < top.size(); ++i) {
                if (edited.kind(top.at(i)) == UiLayout::Kind::Menu)
                    index = i + 1;
            }
        }
        break;
    case UiLayout::Kind::Toolbar:
        title = UiLayoutEditor::tr("New Toolbar");
        break;
    case UiLayout::Kind::Tab:
        title = UiLayoutEditor::tr("New Tab");
        // A tab needs a ribbon to sit in, so one is made first if the layout has none.
        if (edited.ribbon().isEmpty())
            edited.addContainer(UiLayout::Kind::Ribbon, freshId(UiLayout::Kind::Ribbon), UiLayoutEditor::tr("Ribbon"));
        parent = edited.ribbon();
        // Places the tab after the one that is chosen or holds the chosen row; outside the tabs
        // the index stays -1, which is the end.
        for (QString at = selected; !at.isEmpty(); at = edited.parent(at)) {
            if (edited.kind(at) == UiLayout::Kind::Tab)
                index = edited.indexOf(parent, at) + 1;
        }
        break;
    case UiLayout::Kind::Group:
        title = UiLayoutEditor::tr("New Group");
        // Going up meets the group before its tab: the group gives the place right after it, the
        // tab gives the parent. With the tab itself chosen, the index stays -1 and the group goes
        // last.
        for (QString at = selected; !at.isEmpty(); at = edited.parent(at)) {
            if (edited.kind(at) == UiLayout::Kind::Group)
                index = edited.indexOf(edited.parent(at), at) + 1;
            if (edited.kind(at) == UiLayout::Kind::Tab)
                parent = at;
        }
        if (parent.isEmpty())
            return;
        break;
    // Not made on its own; the tab case makes the ribbon when it is needed.
    case UiLayout::Kind::Ribbon:
        return;
    }
    const QString id = freshId(kind);
    if (!edited.addContainer(kind, id, title, parent, index))
        return;
    changed(id);
    // Looked up after changed(), which made the row. The editor opens at once; leaving it without
    // a change keeps the title given above.
    if (QTreeWidgetItem* made = itemFor(id))
        tree->editItem(made, 0);
}

void UiLayoutEditorImpl::rename(const QString& id, const QString& title)
{
    const QString trimmed = title.trimmed();
    // The title shown is the translated one: unchanged, the stored one stays.
    if (trimmed.isEmpty() || trimmed == edited.translatedTitle(id) || !edited.setTitle(id, trimmed))
        return;
    if (QTreeWidgetItem* item = itemFor(id)) {
        item->setText(0, withoutMnemonic(edited.translatedTitle(id)));
        // Kept in step with the text, so that the next edit of this row starts from the new title.
        item->setData(0, EditRole, edited.translatedTitle(id));
    }
}

// A hidden container stays in the layout and in the tree, where fillTree() marks it;
// UiLayoutBuilder skips it when building.
void UiLayoutEditorImpl::toggleHidden()
{
    const QTreeWidgetItem* item = tree->currentItem();
    const QString id = containerOf(item);
    if (isContainer(item) && edited.setHidden(id, !edited.isHidden(id)))
        changed(id);
}

void UiLayoutEditorImpl::toggleLarge()
{
    const QTreeWidgetItem* item = tree->currentItem();
    const QString id = containerOf(item);
    const int index = indexOf(item);
    if (!item || isContainer(item))
        return;
    // Goes by the size stored in the layout, not by the check box, which is set again from the
    // layout when changed() selects the row.
    const bool isLarge = edited.items(id).value(index).size == UiLayout::Size::Large;
    if (edited.setItemSize(id, index, isLarge ? UiLayout::Size::Small : UiLayout::Size::Large))
        changed(id, index);
}

// Restores title, hidden flag and contents but not the container's own place, so one the user has
// moved stays where it is.
void UiLayoutEditorImpl::resetSelected()
{
    const QTreeWidgetItem* item = tree->currentItem();
    const QString id = containerOf(item);
    if (!isContainer(item) || !shipped.contains(id))
        return;
    resetIn(edited, shipped, id);
    changed(id);
}

void UiLayoutEditorImpl::resetAll()
{
    // Read before the layout is replaced. A container the user made is gone afterwards, and the
    // first one at the top level is chosen instead.
    const QString id = containerOf(tree->currentItem());
    edited = shipped;
    changed(edited.contains(id) ? id : edited.topLevel().value(0));
}

UiLayoutEditor::UiLayoutEditor(const UiLayout& shipped, const UiLayoutChanges& changes, ActionPool* pool,
                               QWidget* parent)
    : QDialog(parent), d(new UiLayoutEditorImpl(this, pool))
{
    // For queued connections and QSignalSpy on `applied`.
    static const int layoutType = qRegisterMetaType<UiLayout>("KALDOR::VELT::Cs::UiLayout");
    Q_UNUSED(layoutType);
    d->shipped = shipped;
    QStringList dropped;
    // `edited` has to be in place before the widgets are filled, as the fills and the signals they
    // send read it.
    d->edited = changes.apply(shipped, &dropped);
    d->makeWidgets();
    d->fillActions();
    d->fillTree();
    // In an empty layout value(0) is an empty id, so no row is chosen and the buttons are still
    // updated.
    d->select(d->edited.topLevel().value(0));
    if (!dropped.isEmpty())
        d->status(tr("Changes that no longer apply: %1").arg(dropped.join(QStringLiteral("; "))));
    resize(860, 560);
}

UiLayoutEditor::~UiLayoutEditor()
{
    // The views signal while they go (a selection cleared); their slots use
    // the private part, so they go before it.
    delete d->body;
    delete d;
}

QString UiLayoutEditor::changesFile() const
{
    return d->changesFile;
}

// With an empty name accept() skips saving and still builds and emits.
void UiLayoutEditor::setChangesFile(const QString& fileName)
{
    d->changesFile = fileName;
}

// accept() rebuilds only when both are set; otherwise the result reaches others just through
// applied() and edited().
void UiLayoutEditor::setTarget(UiLayoutBuilder* builder, QMainWindow* window)
{
    d->builder = builder;
    d->window = window;
}

UiLayout UiLayoutEditor::shipped() const
{
    return d->shipped;
}

// The layout as it stands now, including edits that have not been accepted.
UiLayout UiLayoutEditor::edited() const
{
    return d->edited;
}

// Worked out afresh from the two layouts at each call, so it needs no record of the single edits.
UiLayoutChanges UiLayoutEditor::changes() const
{
    return UiLayoutChanges::between(d->shipped, d->edited);
}

QString UiLayoutEditor::errorString() const
{
    return d->error;
}

bool UiLayoutEditor::selectItem(const QString& id, const QString& action)
{
    QTreeWidgetItem* item = action.isEmpty() ? d->itemFor(id) : d->itemFor(id, d->edited.indexOf(id, action));
    // An action that is not in the container has index -1, for which itemFor() returns the
    // container's own row; the second test keeps that from passing as a find.
    if (!item || (!action.isEmpty() && d->edited.indexOf(id, action) < 0))
        return false;
    d->tree->setCurrentItem(item);
    d->updateButtons();
    return true;
}

// For a chosen action or separator this is the container that holds it.
QString UiLayoutEditor::selectedContainer() const
{
    return d->containerOf(d->tree->currentItem());
}

// Saves first, then rebuilds the window, emits applied() and closes. A failed save shows its error
// and returns, so the dialog stays open with the edits and the window is left as it was.
void UiLayoutEditor::accept()
{
    if (!d->changesFile.isEmpty()) {
        FileError fault;
        const QString folder = QFileInfo(d->changesFile).absolutePath();
        // mkpath() also succeeds when the folder is there already.
        if (!QDir().mkpath(folder)) {
            d->error = tr("Cannot make the folder %1").arg(QDir::toNativeSeparators(folder));
        } else if (!changes().save(d->changesFile, &fault)) {
            d->error = tr("Cannot save the changes to %1: %2")
                           .arg(QDir::toNativeSeparators(d->changesFile), fault.message);
        }
        if (!d->error.isEmpty()) {
            d->status(d->error);
            return;
        }
    }
    d->error.clear();
    if (d->builder && d->window)
        d->builder->build(d->edited, d->window);
    Q_EMIT applied(d->edited);
    QDialog::accept();
}

} // namespace KALDOR::VELT::Cs
