/*
 * Edits the user's shortcuts in a dialog, a table of actions above a box that records keys. Edits
 * go into the ShortcutManager at once, while a copy of the last saved scheme waits for Cancel.
 * Rows and actions are matched by the name in the table, and selectedAction() is where the other
 * methods learn what is being edited. An edit ends in changed(), which runs onSelection(), then
 * onRecorded(), then refresh(), so recorder, buttons, conflict line and rows agree again. OK and
 * Apply write the file through applyChanges(); reject() puts the copy back.
 */
#include "widgets/ShortcutEditorImpl.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutManager.h>
#include <Cs/UserShortcutLayer.h>

#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KALDOR::VELT::Cs {

namespace {

// The order is that of the table's columns and must match the header labels in makeWidgets().
// ColumnCount comes last so that it equals their number.
enum Column { TextColumn, NameColumn, ShortcutColumn, DefaultColumn, ColumnCount };

// The conflict line names this many actions, then how many more; the table
// marks them all.
constexpr int NamedConflicts = 3;
// The conflict line's room, in lines of text.
constexpr int ConflictLines = 2;

// The keys as the user's platform writes them.
QString nativeText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// The text a user knows the action by; an action without texts by its name.
QString displayText(const Action* action)
{
    const QString text = ActionSearch::displayText(action);
    return text.isEmpty() ? action->name() : text;
}

QString describe(const Action* action)
{
    // The name in brackets tells apart actions that show the same text, as in "Open (file.open)".
    return QStringLiteral("%1 (%2)").arg(displayText(action), action->name());
}

// Keys that steer the recorder and the dialog; never a shortcut alone.
bool isEditingKey(const QKeyEvent* event)
{
    // The keypad's Enter carries KeypadModifier, which must not make it differ from Enter. Other
    // modifiers do count: Ctrl+Return is no editing key and can be recorded.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Backtab:
        // Shift+Tab arrives as Backtab, usually with Shift still set, so both forms are taken.
        return modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

bool isModifierKey(int key)
{
    // Holding Ctrl on the way to Ctrl+S sends a key press of its own, which must not count as
    // having recorded something.
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

void copyScheme(const ShortcutScheme& from, ShortcutScheme* to)
{
    // Emptied first, or actions missing from the source would keep their old keys in the copy.
    to->clear();
    for (const QString& action : from.actions())
        to->setShortcut(action, from.shortcut(action));
}

// A few names, then how many more.
QString someOf(const QStringList& names)
{
    // Three names are written out in full; five become the first three "and 2 more".
    if (names.size() <= NamedConflicts)
        return names.join(QStringLiteral(", "));
    // One arg() of strings: an action's text holding "%2" stays as it is.
    return ShortcutEditor::tr("%1 and %2 more")
        .arg(names.mid(0, NamedConflicts).join(QStringLiteral(", ")), QString::number(names.size() - NamedConflicts));
}

// Keeps its place in the layout while hidden, so nothing beside or under it
// moves when it shows.
void keepRoom(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// Qt gives a key sequence edit no interface of its own: the editor's
// recorder is a field holding the keys as text.
class RecorderAccessible : public QAccessibleWidget
{
public:
    explicit RecorderAccessible(QKeySequenceEdit* recorder) : QAccessibleWidget(recorder, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        // Only the value is answered here; the name and description set in makeWidgets() come from
        // the base class.
        if (t == QAccessible::Value)
            return static_cast<QKeySequenceEdit*>(widget())->keySequence().toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* recorderInterface(const QString& className, QObject* object)
{
    // Null leaves the object to Qt's other factories. The parent test keeps this to the editor's
    // own recorder, which must therefore stay a direct child of the dialog.
    auto* recorder = qobject_cast<QKeySequenceEdit*>(object);
    if (className != QLatin1String("QKeySequenceEdit") || !recorder || !qobject_cast<ShortcutEditor*>(recorder->parent()))
        return nullptr;
    return new RecorderAccessible(recorder);
}

} // namespace

ShortcutManager* ShortcutEditorImpl::manager() const
{
    return shortcuts->manager();
}

void ShortcutEditorImpl::makeWidgets()
{
    // Only builds and lays out. Signals between the widgets are connected later, in
    // connectWidgets(), so nothing here sets off the editor's logic.
    q->setWindowTitle(ShortcutEditor::tr("Keyboard Shortcuts"));
    auto* layout = new QVBoxLayout(q);

    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(ShortcutEditor::tr("&Find:"), q);
    filter = new QLineEdit(q);
    filter->setObjectName(QStringLiteral("filter"));
    filter->setPlaceholderText(ShortcutEditor::tr("Filter by action, name or keys"));
    filter->setAccessibleName(ShortcutEditor::tr("Find actions"));
    filter->setAccessibleDescription(ShortcutEditor::tr("Shows the actions whose text, name or keys hold what is typed"));
    filter->setClearButtonEnabled(true);
    // The buddy makes the label's mnemonic move the focus to the field.
    filterLabel->setBuddy(filter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filter, 1);
    layout->addLayout(filterRow);

    table = new QTableWidget(0, ColumnCount, q);
    table->setObjectName(QStringLiteral("table"));
    table->setAccessibleName(ShortcutEditor::tr("Actions and their shortcuts"));
    table->setHorizontalHeaderLabels({ShortcutEditor::tr("Action"), ShortcutEditor::tr("Name"),
                                      ShortcutEditor::tr("Shortcut"), ShortcutEditor::tr("Default")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One whole row at most is selected, which lets selectedAction() look at the first selected
    // item alone.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the recorder instead of walking its cells.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table, 1);

    auto* row = new QHBoxLayout;
    auto* keysLabel = new QLabel(ShortcutEditor::tr("&Keys:"), q);
    recorder = new QKeySequenceEdit(q);
    recorder->setObjectName(QStringLiteral("recorder"));
    recorder->setAccessibleName(ShortcutEditor::tr("Keys"));
    recorder->setToolTip(ShortcutEditor::tr("Type the keys, then Enter to assign them; Escape cancels, Backspace empties"));
    recorder->setAccessibleDescription(recorder->toolTip());
    keysLabel->setBuddy(recorder);
    row->addWidget(keysLabel);
    row->addWidget(recorder, 1);
    assignButton = new QPushButton(ShortcutEditor::tr("A&ssign"), q);
    assignButton->setObjectName(QStringLiteral("assign"));
    clear = new QPushButton(ShortcutEditor::tr("C&lear"), q);
    clear->setObjectName(QStringLiteral("clear"));
    clear->setAccessibleDescription(ShortcutEditor::tr("Leaves the action without a shortcut"));
    reset = new QPushButton(ShortcutEditor::tr("&Reset"), q);
    reset->setObjectName(QStringLiteral("reset"));
    reset->setAccessibleDescription(ShortcutEditor::tr("Gives the action its default shortcut again"));
    resetAll = new QPushButton(ShortcutEditor::tr("R&eset All\u2026"), q);
    resetAll->setObjectName(QStringLiteral("resetAll"));
    resetAll->setAccessibleDescription(ShortcutEditor::tr("Gives every action its default shortcut again"));
    for (QPushButton* button : {assignButton, clear, reset, resetAll}) {
        // Push buttons in a dialog are auto-default, so Enter in another field could otherwise
        // click one of these.
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);

    // Its room is taken from the start: the controls around it stay where a
    // click aims at them when a conflict shows.
    auto* conflictRow = new QHBoxLayout;
    conflictIcon = new QLabel(q);
    const int iconSize = q->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, q);
    conflictIcon->setPixmap(q->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, q).pixmap(iconSize));
    conflictIcon->setAlignment(Qt::AlignTop);
    keepRoom(conflictIcon);
    conflictIcon->hide();
    conflictRow->addWidget(conflictIcon);
    conflict = new QLabel(q);
    conflict->setObjectName(QStringLiteral("conflict"));
    conflict->setWordWrap(true);
    conflict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a line spacing of 16 and no margin this makes 32 pixels, whether the text is empty, one
    // line or two.
    conflict->setFixedHeight(ConflictLines * conflict->fontMetrics().lineSpacing() + 2 * conflict->margin());
    conflictRow->addWidget(conflict, 1);
    take = new QPushButton(ShortcutEditor::tr("&Take the Key"), q);
    take->setObjectName(QStringLiteral("take"));
    take->setAccessibleDescription(ShortcutEditor::tr("Gives the keys to the selected action, taking them from the others"));
    take->setAutoDefault(false);
    keepRoom(take);
    take->hide();
    conflictRow->addWidget(take, 0, Qt::AlignTop);
    layout->addLayout(conflictRow);

    status = new QLabel(q);
    status->setObjectName(QStringLiteral("status"));
    // Apply sends neither accepted nor rejected, so it is fetched here and connected on its own in
    // connectWidgets().
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, q);
    ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("ok"));
    apply = buttons->button(QDialogButtonBox::Apply);
    apply->setObjectName(QStringLiteral("apply"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    QObject::connect(buttons, &QDialogButtonBox::accepted, q, &ShortcutEditor::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, q, &ShortcutEditor::reject);
}

void ShortcutEditorImpl::connectWidgets()
{
    QObject::connect(apply, &QPushButton::clicked, q, [this] { q->applyChanges(); });
    QObject::connect(filter, &QLineEdit::textChanged, q, [this](const QString& text) { applyFilter(text); });
    QObject::connect(table, &QTableWidget::itemSelectionChanged, q, [this] { onSelection(); });
    QObject::connect(recorder, &QKeySequenceEdit::keySequenceChanged, q,
                     [this](const QKeySequence& keys) { onRecorded(keys); });
    // Qt 5 tells of the new sequence only once the recording ends; the
    // conflicts are marked at each key instead.
    recorder->installEventFilter(q);
    // The table's focus events are watched too, so that arriving by keyboard can choose a row.
    table->installEventFilter(q);
    // The recorder is a composite with a line edit inside, and events may be sent to that child
    // directly.
    for (QWidget* inner : recorder->findChildren<QWidget*>())
        inner->installEventFilter(q);
    QObject::connect(assignButton, &QPushButton::clicked, q, [this] { assign(); });
    QObject::connect(take, &QPushButton::clicked, q, [this] { takeKey(); });
    QObject::connect(clear, &QPushButton::clicked, q, [this] { clearShortcut(); });
    QObject::connect(reset, &QPushButton::clicked, q, [this] { resetSelected(); });
    QObject::connect(resetAll, &QPushButton::clicked, q, [this] { confirmResetAll(); });
}

bool ShortcutEditorImpl::recorderKey(QKeyEvent* event)
{
    // True means the key is used up and the recorder must not see it. Other keys go on to the
    // recorder, and anything beyond a bare modifier sets recording, which stands for keys typed
    // but not yet assigned.
    if (!isEditingKey(event)) {
        if (!isModifierKey(event->key()))
            recording = true;
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // The first Escape brings back the action's present keys, since onSelection() reloads
        // them; a second one, with nothing recorded, closes the dialog.
        if (recording) {
            recording = false;
            onSelection();
        } else {
            q->reject();
        }
        break;
    case Qt::Key_Backspace:
        recorder->clear();
        // Set even if the box was empty already, so that Enter now assigns "no keys" instead of
        // closing. The direct call below is needed since clearing an empty box signals nothing.
        recording = true;
        onRecorded(QKeySequence());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // When assign() refuses, for a conflict say, recording stays set and the dialog stays open
        // with the keys in the box.
        if (recording)
            assign();
        else
            q->accept();
        break;
    default:
        // Tab and Backtab: the dialog moves the focus on.
        return false;
    }
    return true;
}

void ShortcutEditorImpl::fill()
{
    // The rows are made once, from the actions the pool has now; a manager without a pool gives an
    // empty table. Each cell gets an item here because refresh() and applyFilter() use them
    // without a null check.
    const QList<Action*> actions = manager()->pool() ? manager()->pool()->actions() : QList<Action*>();
    table->setRowCount(actions.size());
    for (int row = 0; row < actions.size(); ++row) {
        table->setItem(row, TextColumn, new QTableWidgetItem(displayText(actions.at(row))));
        table->setItem(row, NameColumn, new QTableWidgetItem(actions.at(row)->name()));
        table->setItem(row, ShortcutColumn, new QTableWidgetItem);
        table->setItem(row, DefaultColumn, new QTableWidgetItem);
    }
    refresh();
}

// Shows every row's keys, modified ones in bold, and marks the rows whose
// keys conflict now (a warning icon), or would conflict with what the
// recorder holds (the highlight's colour, faintly).
void ShortcutEditorImpl::refresh()
{
    // Each pair is entered from both sides. If A conflicts with B and with C, A's tip names B and
    // C, while theirs each name A.
    QHash<QString, QStringList> conflicting;
    for (const ShortcutManager::Conflict& c : manager()->conflicts()) {
        conflicting[c.first->name()] << describe(c.second);
        conflicting[c.second->name()] << describe(c.first);
    }
    QSet<QString> wouldConflict;
    const QKeySequence recorded = recorder->keySequence();
    if (!recorded.isEmpty()) {
        // The selected action is left out, as its own keys are no conflict with itself.
        for (const Action* action : manager()->conflictsWith(recorded, q->selectedAction()))
            wouldConflict.insert(action->name());
    }
    QColor marked = q->palette().color(QPalette::Highlight);
    // 70 of 255 is about 27 percent opacity.
    marked.setAlpha(70);
    const QIcon warning = q->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, q);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = table->item(row, NameColumn)->text();
        QTableWidgetItem* keys = table->item(row, ShortcutColumn);
        const QKeySequence shortcut = manager()->shortcut(name);
        const bool modified = manager()->isModified(name);
        // A key taken away differs from one never given.
        keys->setText(shortcut.isEmpty() && modified ? ShortcutEditor::tr("(none)") : nativeText(shortcut));
        QFont font = keys->font();
        font.setBold(modified);
        keys->setFont(font);
        table->item(row, DefaultColumn)->setText(nativeText(manager()->defaultShortcut(name)));
        const QStringList others = conflicting.value(name);
        keys->setIcon(others.isEmpty() ? QIcon() : warning);
        keys->setToolTip(others.isEmpty() ? QString()
                                          : ShortcutEditor::tr("Also the shortcut of %1").arg(others.join(QStringLiteral(", "))));
        // The empty brush takes away the shade left from keys recorded before.
        const QBrush background = wouldConflict.contains(name) ? QBrush(marked) : QBrush();
        for (int column = 0; column < ColumnCount; ++column)
            table->item(row, column)->setBackground(background);
    }
}

void ShortcutEditorImpl::applyFilter(const QString& text)
{
    // Asked before any row is hidden, because selectedAction() reports none for a hidden row.
    const QString before = q->selectedAction();
    const QString wanted = text.trimmed();
    for (int row = 0; row < table->rowCount(); ++row) {
        bool shown = wanted.isEmpty();
        // Stops at the first column that matches. Keys are matched as displayed, so where the
        // platform writes "Ctrl+S", typing "ctrl+s" finds it.
        for (int column = 0; column < ColumnCount && !shown; ++column)
            shown = table->item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
        table->setRowHidden(row, !shown);
    }
    // A row filtered away is no longer what the keys box edits.
    if (!before.isEmpty() && q->selectedAction().isEmpty()) {
        // Without this the hidden row would stay selected and be edited again as soon as the
        // filter let it show.
        table->clearSelection();
        table->setCurrentItem(nullptr);
        onSelection();
    }
}

void ShortcutEditorImpl::chooseOnArrival()
{
    if (!q->selectedAction().isEmpty())
        return;
    // The current row is kept if it shows; otherwise the first shown one is taken. With rows 0 and
    // 1 filtered away that is row 2.
    int row = table->currentRow();
    if (row < 0 || table->isRowHidden(row)) {
        row = 0;
        while (row < table->rowCount() && table->isRowHidden(row))
            ++row;
    }
    // When the filter hides every row the search ends at rowCount() and nothing is chosen.
    if (row < table->rowCount())
        q->selectAction(table->item(row, NameColumn)->text());
}

void ShortcutEditorImpl::onSelection()
{
    // Brings everything below the table in line with the selected row. Keys typed but not assigned
    // are dropped, so they cannot land on another action.
    const QString action = q->selectedAction();
    const bool selected = !action.isEmpty();
    recording = false;
    for (QWidget* widget : std::initializer_list<QWidget*>{recorder, assignButton, clear, reset})
        widget->setEnabled(selected);
    // Blocked so that loading the keys does not run onRecorded() through the signal; it is called
    // once at the end, when the buttons are set.
    recorder->blockSignals(true);
    recorder->setKeySequence(selected ? manager()->shortcut(action) : QKeySequence());
    recorder->blockSignals(false);
    // Narrows what the loop allowed: an action that already has its default has nothing to reset.
    // onRecorded() narrows the Assign button likewise.
    reset->setEnabled(selected && manager()->isModified(action));
    onRecorded(recorder->keySequence());
}

// Marks, while the user types, the actions the keys would be taken from.
void ShortcutEditorImpl::onRecorded(const QKeySequence& keys)
{
    const QString action = q->selectedAction();
    // Without an action or keys there is nothing to conflict with, and the manager is not asked.
    const QList<Action*> others =
        action.isEmpty() || keys.isEmpty() ? QList<Action*>() : manager()->conflictsWith(keys, action);
    QStringList names;
    for (const Action* other : others)
        names << describe(other);
    const QStringList reserved = action.isEmpty() ? QStringList() : shortcuts->reservedFor(keys);
    QString text;
    // Reserved keys go before conflicts: when both apply, only the reservation is told and the
    // Take button stays hidden.
    if (!reserved.isEmpty())
        text = ShortcutEditor::tr("%1 is kept for %2; choose other keys.").arg(nativeText(keys), reserved.join(QStringLiteral(", ")));
    else if (!names.isEmpty())
        text = ShortcutEditor::tr("%1 conflicts with %2.").arg(nativeText(keys), someOf(names));
    conflict->setText(text);
    // The line has room for a few names only; with five conflicts it names three and the tip all
    // five.
    conflict->setToolTip(names.size() > NamedConflicts ? names.join(QStringLiteral(", ")) : QString());
    conflictIcon->setVisible(!text.isEmpty());
    // The window's own keys cannot be taken.
    take->setVisible(!names.isEmpty() && reserved.isEmpty());
    assignButton->setEnabled(!action.isEmpty() && names.isEmpty() && reserved.isEmpty());
    // The rows are shaded from what the recorder holds, not from the argument, so the recorder
    // must be up to date before this method is called.
    refresh();
}

bool ShortcutEditorImpl::assign()
{
    // The checks repeat those behind the Assign button because Enter in the recorder and
    // applyChanges() come here without it.
    const QString action = q->selectedAction();
    const QKeySequence keys = recorder->keySequence();
    // A conflicting key is only taken when the user says so.
    if (action.isEmpty() || !manager()->conflictsWith(keys, action).isEmpty() || !shortcuts->reservedFor(keys).isEmpty())
        return false;
    // Keys equal to the present ones need no setShortcut(), but still go on to changed(), which
    // ends the recording.
    if (keys != manager()->shortcut(action) && !manager()->setShortcut(action, keys))
        return false;
    changed();
    return true;
}

void ShortcutEditorImpl::takeKey()
{
    const QString action = q->selectedAction();
    const QKeySequence keys = recorder->keySequence();
    if (action.isEmpty() || keys.isEmpty() || !shortcuts->reservedFor(keys).isEmpty())
        return;
    // The others lose the keys first, so these are free by the time the selected action gets them.
    for (const Action* other : manager()->conflictsWith(keys, action))
        manager()->setShortcut(other->name(), QKeySequence());
    manager()->setShortcut(action, keys);
    changed();
}

void ShortcutEditorImpl::clearShortcut()
{
    const QString action = q->selectedAction();
    // Empty keys are a setting of their own, not a return to the default; that is what
    // resetSelected() is for.
    if (!action.isEmpty() && manager()->setShortcut(action, QKeySequence()))
        changed();
}

void ShortcutEditorImpl::resetSelected()
{
    const QString action = q->selectedAction();
    if (action.isEmpty())
        return;
    // Affects this action alone and, like other edits, reaches the file only on saving.
    manager()->reset(action);
    changed();
}

// Every change the user made, at once: asked first, without blocking.
void ShortcutEditorImpl::confirmResetAll()
{
    auto* question = new QMessageBox(QMessageBox::Question, ShortcutEditor::tr("Reset All"),
                                     ShortcutEditor::tr("Give every action its default shortcut again?"),
                                     QMessageBox::Reset | QMessageBox::Cancel, q);
    question->setObjectName(QStringLiteral("confirmResetAll"));
    question->setInformativeText(ShortcutEditor::tr("Your own shortcuts are lost when you then press OK or Apply."));
    question->setDefaultButton(QMessageBox::Cancel);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the answer is handled here. The box deletes itself when closed
    // and must not be used after this.
    QObject::connect(question, &QMessageBox::finished, q, [this, question] {
        // Escape counts as Cancel, so only a click on Reset goes further.
        if (question->clickedButton() != question->button(QMessageBox::Reset))
            return;
        manager()->resetAll();
        changed();
    });
    question->open();
}

void ShortcutEditorImpl::changed()
{
    // Call it after the manager has changed: onSelection() at the end reads the new keys back into
    // the recorder and the table, and clears recording.
    unsaved = true;
    apply->setEnabled(true);
    status->setText(ShortcutEditor::tr("Changed; OK or Apply saves"));
    onSelection();
}

void ShortcutEditorImpl::keepAsSaved()
{
    // Runs at opening and after each successful save, so Cancel goes back to the last Apply rather
    // than to the state at opening.
    copyScheme(manager()->user(), &saved);
    unsaved = false;
    apply->setEnabled(false);
}

ShortcutEditor::ShortcutEditor(UserShortcutLayer* shortcuts, QWidget* parent)
    : QDialog(parent)
    , d(new ShortcutEditorImpl(this, shortcuts))
{
    // The actions hold the unsaved keys while it is open; the window they
    // would fire in waits.
    setWindowModality(Qt::WindowModal);
    // The static's initialiser runs once per process, however many editors are opened.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(recorderInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The order matters: keepAsSaved() disables Apply, which must exist by then, and fill() ends
    // in refresh(), which reads the table and the recorder.
    d->makeWidgets();
    d->connectWidgets();
    d->keepAsSaved();
    d->fill();
    resize(720, 480);
    d->table->resizeColumnsToContents();
    // With no row selected yet this disables the recorder and its buttons until an action is
    // chosen.
    d->onSelection();
}

ShortcutEditor::~ShortcutEditor()
{
    // The table signals while it goes; its slots use the private part.
    d->table->disconnect(this);
    delete d;
}

UserShortcutLayer* ShortcutEditor::shortcuts() const
{
    return d->shortcuts;
}

bool ShortcutEditor::selectAction(const QString& action)
{
    // Names are compared whole and with case. False means that no row has the name, and the
    // selection is left as it was.
    for (int row = 0; row < d->table->rowCount(); ++row) {
        if (d->table->item(row, NameColumn)->text() == action) {
            // Through the selection model: QTableView::selectRow picks its
            // column at the viewport's edge, which right to left is no
            // column until the table is laid out, and then selects nothing.
            const QModelIndex index = d->table->model()->index(row, TextColumn);
            d->table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            d->table->scrollTo(index);
            return true;
        }
    }
    return false;
}

QString ShortcutEditor::selectedAction() const
{
    const QList<QTableWidgetItem*> selected = d->table->selectedItems();
    // A selected row that the filter hides counts as no selection, which keeps edits to what the
    // user can see.
    if (selected.isEmpty() || d->table->isRowHidden(selected.first()->row()))
        return QString();
    return d->table->item(selected.first()->row(), NameColumn)->text();
}

bool ShortcutEditor::applyChanges()
{
    // Keys typed but not yet assigned are what the user meant to keep.
    if (d->recording)
        d->assign();
    // Nothing to save counts as success, so OK simply closes.
    if (!d->unsaved)
        return true;
    const QString file = QDir::toNativeSeparators(d->shortcuts->userFile());
    FileError error;
    // On failure unsaved stays set and Apply enabled, so the user can try again or still cancel.
    if (!d->shortcuts->save(&error)) {
        d->status->setText(error.message.isEmpty() ? tr("Cannot save %1").arg(file)
                                                   : tr("Cannot save %1: %2").arg(file, error.message));
        return false;
    }
    d->keepAsSaved();
    d->status->setText(tr("Saved to %1").arg(file));
    return true;
}

void ShortcutEditor::accept()
{
    // A file that cannot be written keeps the dialog open with the changes.
    if (applyChanges())
        QDialog::accept();
}

void ShortcutEditor::reject()
{
    // The manager has held the edits all along, so cancelling means giving it the last saved
    // scheme and applying that.
    if (d->unsaved) {
        d->manager()->setUser(d->saved);
        d->manager()->apply();
        d->unsaved = false;
        d->apply->setEnabled(false);
        d->status->clear();
    }
    d->recording = false;
    // Closing only hides the dialog, so recorder and rows are reloaded from the restored keys in
    // case it is shown again.
    d->onSelection();
    QDialog::reject();
}

bool ShortcutEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->table) {
        // Without a chosen row the keys box is disabled and Tab would pass
        // it by: coming in from the keyboard chooses one.
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A click chooses its own row, and focus returning with the window should choose none,
            // so only Tab, Backtab and a mnemonic count.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
                d->chooseOnArrival();
        }
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The keys are the recorder's, whatever the actions hold.
        event->accept();
        // Accepting the override makes Qt deliver the keys as a key press instead of firing a
        // shortcut that has them.
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Handled before the recorder sees it, which might take Tab as a key to record. Ctrl+Tab
        // is no editing key and goes on to be recorded.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && isEditingKey(key)) {
            // True moves forward: Tab gives true, Backtab false.
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (d->recorderKey(key))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        // By the release the recorder has taken in the key, so the conflicts shown are those of
        // the sequence so far. The event still goes on to the recorder.
        d->onRecorded(d->recorder->keySequence());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace KALDOR::VELT::Cs
