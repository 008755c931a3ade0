/*
 * Edits an action's keys directly in the shortcut manager and keeps the widgets in step with it.
 * An edit that succeeds, whether by assigning, taking, clearing or resetting, ends in changed(),
 * which runs onSelection(), onRecorded() and refresh() in turn, so recorder, buttons, conflict
 * line and table are read again from the manager. m_saved is a copy of the user's scheme, taken at
 * the start and after each successful save, and reject() goes back to it. m_recording decides
 * whether Enter and Escape act on the typed keys or on the dialog.
 */
#include "ShortcutEditor.h"
#include "UserShortcuts.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace KALDOR::VELT::Cs;

namespace {

// The order must match the header labels set in the constructor; ColumnCount is the number of
// columns, not a column. NameColumn is what leads from a row back to its action.
enum Column { TextColumn, NameColumn, ShortcutColumn, DefaultColumn, ColumnCount };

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

// Adds the name because two actions may show the same text. Both values go into one arg() call, so
// a "%2" inside an action's text is not taken for a placeholder.
QString describe(const Action* action)
{
    return QStringLiteral("%1 (%2)").arg(displayText(action), action->name());
}

// Keys that steer the recorder and the dialog; never a shortcut alone.
bool isEditingKey(const QKeyEvent* event)
{
    // Enter on the number pad carries KeypadModifier; without the mask it would be recorded
    // instead of confirming. Other modifiers still count, so Ctrl+Enter can be recorded as a
    // shortcut.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return modifiers == Qt::NoModifier;
    // Shift+Tab arrives as Key_Backtab, usually with Shift still set, so both forms steer.
    // Ctrl+Shift+Tab matches neither and is recorded.
    case Qt::Key_Backtab:
        return modifiers == Qt::ShiftModifier || modifiers == Qt::NoModifier;
    default:
        return false;
    }
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

// Clears the target first, or entries that only `to` holds would outlive the copy.
void copyScheme(const ShortcutScheme& from, ShortcutScheme* to)
{
    to->clear();
    for (const QString& action : from.actions())
        to->setShortcut(action, from.shortcut(action));
}

} // namespace

// Builds all widgets before the first keepAsSaved(), fill() and onSelection(), since these use the
// Apply button, the recorder and the table without checking for null.
ShortcutEditor::ShortcutEditor(UserShortcuts* shortcuts, QWidget* parent)
    : QDialog(parent)
    , m_shortcuts(shortcuts)
    , m_saved(new ShortcutScheme(this))
{
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    // The actions hold the unsaved keys while it is open; the window they
    // would fire in waits.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setPlaceholderText(QStringLiteral("Filter by action, name or keys"));
    m_filter->setClearButtonEnabled(true);
    layout->addWidget(m_filter);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Action"), QStringLiteral("Name"), QStringLiteral("Shortcut"),
                                        QStringLiteral("Default")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Keys:"), this));
    m_recorder = new QKeySequenceEdit(this);
    m_recorder->setObjectName(QStringLiteral("recorder"));
    m_recorder->setToolTip(QStringLiteral("Type the keys, then Enter to assign them; Escape cancels, Backspace empties"));
    row->addWidget(m_recorder, 1);
    m_assign = new QPushButton(QStringLiteral("Assign"), this);
    m_assign->setObjectName(QStringLiteral("assign"));
    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_reset = new QPushButton(QStringLiteral("Reset"), this);
    m_reset->setObjectName(QStringLiteral("reset"));
    m_resetAll = new QPushButton(QStringLiteral("Reset All..."), this);
    m_resetAll->setObjectName(QStringLiteral("resetAll"));
    // Push buttons in a dialog are auto-default, so Enter pressed in the filter could click one of
    // these and change a shortcut.
    for (QPushButton* button : {m_assign, m_clear, m_reset, m_resetAll}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout->addLayout(row);

    auto* conflictRow = new QHBoxLayout;
    m_conflict = new QLabel(this);
    m_conflict->setObjectName(QStringLiteral("conflict"));
    m_conflict->setWordWrap(true);
    m_conflict->setStyleSheet(QStringLiteral("color: #b00000"));
    conflictRow->addWidget(m_conflict, 1);
    m_take = new QPushButton(QStringLiteral("Take the Key"), this);
    m_take->setObjectName(QStringLiteral("take"));
    m_take->setAutoDefault(false);
    conflictRow->addWidget(m_take);
    layout->addLayout(conflictRow);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_apply->setObjectName(QStringLiteral("apply"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(buttons, &QDialogButtonBox::accepted, this, &ShortcutEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ShortcutEditor::reject);
    // Apply has neither the accept nor the reject role, so the button box's two signals do not
    // report it and it needs its own connection.
    connect(m_apply, &QPushButton::clicked, this, &ShortcutEditor::applyChanges);
    connect(m_filter, &QLineEdit::textChanged, this, &ShortcutEditor::applyFilter);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ShortcutEditor::onSelection);
    connect(m_recorder, &QKeySequenceEdit::keySequenceChanged, this, &ShortcutEditor::onRecorded);
    // Qt 5 tells of the new sequence only once the recording ends; the
    // conflicts are marked at each key instead.
    m_recorder->installEventFilter(this);
    // Key events go to the widget that has the focus, which may be a child inside the recorder, so
    // the children are filtered as well.
    for (QWidget* inner : m_recorder->findChildren<QWidget*>())
        inner->installEventFilter(this);
    connect(m_assign, &QPushButton::clicked, this, &ShortcutEditor::assign);
    connect(m_take, &QPushButton::clicked, this, &ShortcutEditor::takeKey);
    connect(m_clear, &QPushButton::clicked, this, &ShortcutEditor::clearShortcut);
    connect(m_reset, &QPushButton::clicked, this, &ShortcutEditor::resetSelected);
    connect(m_resetAll, &QPushButton::clicked, this, &ShortcutEditor::confirmResetAll);

    // The copy for Cancel is taken before any edit can be made. The columns are sized after
    // fill(), as their widths come from the texts, and onSelection() last sets the buttons for a
    // table with no row selected.
    keepAsSaved();
    fill();
    resize(720, 480);
    m_table->resizeColumnsToContents();
    onSelection();
}

ShortcutEditor::~ShortcutEditor() = default;

// The name must match exactly, case included. Rows hidden by the filter are searched too, so true
// does not mean that the row can be seen.
bool ShortcutEditor::selectAction(const QString& action)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, NameColumn)->text() == action) {
            m_table->selectRow(row);
            return true;
        }
    }
    return false;
}

QString ShortcutEditor::selectedAction() const
{
    // Rows are selected whole and one at a time, so the first item is enough to tell the row. A
    // hidden row counts as no selection, which keeps the editing methods from changing an action
    // the user cannot see.
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    if (selected.isEmpty() || m_table->isRowHidden(selected.first()->row()))
        return QString();
    return m_table->item(selected.first()->row(), NameColumn)->text();
}

bool ShortcutEditor::applyChanges()
{
    // Keys typed but not yet assigned are what the user meant to keep.
    if (m_recording)
        assign();
    // Must come after assign(), which sets m_unsaved when it succeeds. With nothing to save no
    // file is written, and true lets accept() close the dialog.
    if (!m_unsaved)
        return true;
    const QString file = QDir::toNativeSeparators(m_shortcuts->userFile());
    QString reason;
    // On failure keepAsSaved() is not reached: m_unsaved stays set, Apply stays enabled and Cancel
    // can still go back to the last save that worked.
    if (!m_shortcuts->save(&reason)) {
        m_status->setText(reason.isEmpty() ? QStringLiteral("Cannot save %1").arg(file)
                                           : QStringLiteral("Cannot save %1: %2").arg(file, reason));
        return false;
    }
    keepAsSaved();
    m_status->setText(QStringLiteral("Saved to %1").arg(file));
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
    // Without unsaved changes the manager is left alone, since each edit made here sets m_unsaved
    // through changed().
    if (m_unsaved) {
        m_shortcuts->manager()->setUser(*m_saved);
        m_shortcuts->manager()->apply();
        m_unsaved = false;
        m_apply->setEnabled(false);
        m_status->clear();
    }
    // The dialog object can be shown again after it closes, so the recorder and the table are
    // brought back to the restored keys first.
    m_recording = false;
    onSelection();
    QDialog::reject();
}

// Sees the events of the recorder and its children before they do. Returning true ends an event
// here; steering keys end that way, while other key presses go on to be recorded.
bool ShortcutEditor::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The keys are the recorder's, whatever the actions hold.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (recorderKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::KeyRelease:
        // By the time a key is released the recorder has handled its press, so its sequence
        // already includes that key. The event is then passed on.
        onRecorded(m_recorder->keySequence());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// True when the key steers instead of being recorded.
bool ShortcutEditor::recorderKey(QKeyEvent* event)
{
    // Returning false lets the recorder have the key. For Ctrl+K, the press of Ctrl leaves
    // m_recording as it was and the press of K sets it, so a modifier touched by itself does not
    // turn Enter into "assign".
    if (!isEditingKey(event)) {
        if (!isModifierKey(event->key()))
            m_recording = true;
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Escape works in two steps. After typing K, the first Escape drops it and shows the
        // action's present keys again; the second finds m_recording false and closes the dialog
        // through reject().
        if (m_recording) {
            m_recording = false;
            onSelection();
        } else {
            reject();
        }
        break;
    case Qt::Key_Backspace:
        m_recorder->clear();
        // An emptied recorder counts as recorded input, so a following Enter goes to assign() with
        // an empty sequence instead of confirming the dialog.
        m_recording = true;
        onRecorded(QKeySequence());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_recording)
            assign();
        else
            accept();
        break;
    default:
        // Only Tab and Backtab get here: Tab moves the focus forward, Backtab backward. It is
        // moved by hand because the event is swallowed below.
        focusNextPrevChild(event->key() == Qt::Key_Tab);
        break;
    }
    return true;
}

// Runs once, from the constructor, so actions added to the pool later get no row. Each cell must
// get an item, even an empty one, because refresh() and applyFilter() use the items without a null
// check. A manager without a pool gives an empty table.
void ShortcutEditor::fill()
{
    const ShortcutManager* manager = m_shortcuts->manager();
    const QList<Action*> actions = manager->pool() ? manager->pool()->actions() : QList<Action*>();
    m_table->setRowCount(actions.size());
    for (int row = 0; row < actions.size(); ++row) {
        m_table->setItem(row, TextColumn, new QTableWidgetItem(displayText(actions.at(row))));
        m_table->setItem(row, NameColumn, new QTableWidgetItem(actions.at(row)->name()));
        m_table->setItem(row, ShortcutColumn, new QTableWidgetItem);
        m_table->setItem(row, DefaultColumn, new QTableWidgetItem);
    }
    refresh();
}

// Shows every row's keys, modified ones in bold, and marks the rows whose
// keys conflict now, or would conflict with what the recorder holds.
void ShortcutEditor::refresh()
{
    const ShortcutManager* manager = m_shortcuts->manager();
    // Each conflict is entered under both names, so both rows can name the other. If A conflicts
    // with B and with C, the tooltip of A lists B and C, and those of B and C each list A.
    QHash<QString, QStringList> conflicting;
    for (const ShortcutManager::Conflict& conflict : manager->conflicts()) {
        conflicting[conflict.first->name()] << describe(conflict.second);
        conflicting[conflict.second->name()] << describe(conflict.first);
    }
    QSet<QString> wouldConflict;
    const QKeySequence recorded = m_recorder->keySequence();
    if (!recorded.isEmpty()) {
        for (const Action* action : manager->conflictsWith(recorded, selectedAction()))
            wouldConflict.insert(action->name());
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString name = m_table->item(row, NameColumn)->text();
        QTableWidgetItem* keys = m_table->item(row, ShortcutColumn);
        const QKeySequence shortcut = manager->shortcut(name);
        const bool modified = manager->isModified(name);
        // A key taken away differs from one never given.
        keys->setText(shortcut.isEmpty() && modified ? QStringLiteral("(none)") : nativeText(shortcut));
        // Starts from the item's own font and sets bold either way, so a row that was reset loses
        // it again.
        QFont font = keys->font();
        font.setBold(modified);
        keys->setFont(font);
        m_table->item(row, DefaultColumn)->setText(nativeText(manager->defaultShortcut(name)));
        const QStringList others = conflicting.value(name);
        // Color, tooltip and background are written for unmarked rows as well: the items are
        // reused by each refresh, and old marks would otherwise stay.
        keys->setForeground(others.isEmpty() ? palette().text() : QBrush(QColor(176, 0, 0)));
        keys->setToolTip(others.isEmpty() ? QString() : QStringLiteral("Also the shortcut of ") + others.join(QStringLiteral(", ")));
        const QBrush background = wouldConflict.contains(name) ? QBrush(QColor(255, 214, 204)) : QBrush();
        for (int column = 0; column < ColumnCount; ++column)
            m_table->item(row, column)->setBackground(background);
    }
}

// A row stays visible when any of its columns contains the trimmed text, so " ctrl " finds an
// action whose present or default keys read "Ctrl+K". Empty text shows all rows.
void ShortcutEditor::applyFilter(const QString& text)
{
    // Read before rows are hidden, because selectedAction() is empty once its row is hidden. Only
    // the two answers together tell that this call hid the selected row.
    const QString before = selectedAction();
    const QString wanted = text.trimmed();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        bool shown = wanted.isEmpty();
        for (int column = 0; column < ColumnCount && !shown; ++column)
            shown = m_table->item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
        m_table->setRowHidden(row, !shown);
    }
    // A row filtered away is no longer what the keys box edits.
    if (!before.isEmpty() && selectedAction().isEmpty()) {
        m_table->clearSelection();
        m_table->setCurrentItem(nullptr);
        onSelection();
    }
}

// Drops whatever was being recorded and shows the keys the manager holds for the selected action.
// It runs after each change too, not only when another row is chosen.
void ShortcutEditor::onSelection()
{
    const QString action = selectedAction();
    const bool selected = !action.isEmpty();
    m_recording = false;
    // Provisional for two of the buttons: m_reset is narrowed below to modified actions, and
    // m_assign is set again by onRecorded().
    for (QWidget* widget : std::initializer_list<QWidget*>{m_recorder, m_assign, m_clear, m_reset})
        widget->setEnabled(selected);
    // With signals on, setting the keys would call onRecorded() before the Reset button is up to
    // date, and not at all if the keys stayed the same. Blocked, it runs exactly once, at the end.
    m_recorder->blockSignals(true);
    m_recorder->setKeySequence(selected ? m_shortcuts->manager()->shortcut(action) : QKeySequence());
    m_recorder->blockSignals(false);
    m_reset->setEnabled(selected && m_shortcuts->manager()->isModified(action));
    onRecorded(m_recorder->keySequence());
}

// Marks, while the user types, the actions the keys would be taken from.
void ShortcutEditor::onRecorded(const QKeySequence& keys)
{
    // Reserved keys outrank conflicts in both the message and the buttons. Reserved keys offer
    // neither Take nor Assign, conflicting keys only Take, and free keys only Assign. Without a
    // selected action all of it is off.
    const QString action = selectedAction();
    const QList<Action*> others = action.isEmpty() || keys.isEmpty()
        ? QList<Action*>()
        : m_shortcuts->manager()->conflictsWith(keys, action);
    QStringList names;
    for (const Action* other : others)
        names << describe(other);
    const QStringList reserved = action.isEmpty() ? QStringList() : m_shortcuts->reservedFor(keys);
    QString text;
    if (!reserved.isEmpty())
        text = QStringLiteral("%1 is kept for %2; choose other keys.").arg(nativeText(keys), reserved.join(QStringLiteral(", ")));
    else if (!names.isEmpty())
        text = QStringLiteral("%1 conflicts with %2.").arg(nativeText(keys), names.join(QStringLiteral(", ")));
    m_conflict->setText(text);
    // The window's own keys cannot be taken.
    m_take->setVisible(!names.isEmpty() && reserved.isEmpty());
    m_assign->setEnabled(!action.isEmpty() && names.isEmpty() && reserved.isEmpty());
    // The table's marks for would-be conflicts depend on the recorder, so they are redone for each
    // change of keys.
    refresh();
}

// Gives the selected action the recorded keys; false, changing nothing, when
// they conflict or are kept for the window.
bool ShortcutEditor::assign()
{
    const QString action = selectedAction();
    const QKeySequence keys = m_recorder->keySequence();
    // A conflicting key is only taken when the user says so.
    if (action.isEmpty() || !m_shortcuts->manager()->conflictsWith(keys, action).isEmpty()
        || !m_shortcuts->reservedFor(keys).isEmpty())
        return false;
    // Keys the action already has are not set again but still count as assigned, so changed() ends
    // the recording. If the manager refuses the keys, the recording goes on.
    if (keys != m_shortcuts->manager()->shortcut(action) && !m_shortcuts->manager()->setShortcut(action, keys))
        return false;
    changed();
    return true;
}

void ShortcutEditor::takeKey()
{
    const QString action = selectedAction();
    const QKeySequence keys = m_recorder->keySequence();
    // Checked again here, not only through the button's visibility. Empty keys have no holder to
    // take them from.
    if (action.isEmpty() || keys.isEmpty() || !m_shortcuts->reservedFor(keys).isEmpty())
        return;
    // The holders lose the keys before the action gets them, so they are not held twice in
    // between. If A holds F5 and B wants it, A is set to an empty sequence and then B to F5. One
    // changed() at the end covers all the steps.
    for (const Action* other : m_shortcuts->manager()->conflictsWith(keys, action))
        m_shortcuts->manager()->setShortcut(other->name(), QKeySequence());
    m_shortcuts->manager()->setShortcut(action, keys);
    changed();
}

void ShortcutEditor::clearShortcut()
{
    const QString action = selectedAction();
    // An empty sequence is a setting of the user's own, unlike a reset, which brings the default
    // back. The row then reads "(none)" if the manager counts it as modified.
    if (!action.isEmpty() && m_shortcuts->manager()->setShortcut(action, QKeySequence()))
        changed();
}

void ShortcutEditor::resetSelected()
{
    const QString action = selectedAction();
    if (action.isEmpty())
        return;
    m_shortcuts->manager()->reset(action);
    changed();
}

// Every change the user made, at once: asked first, without blocking.
void ShortcutEditor::confirmResetAll()
{
    auto* question = new QMessageBox(QMessageBox::Question, QStringLiteral("Reset All"),
                                     QStringLiteral("Give every action its default shortcut again?"),
                                     QMessageBox::Reset | QMessageBox::Cancel, this);
    question->setObjectName(QStringLiteral("confirmResetAll"));
    question->setInformativeText(QStringLiteral("Your own shortcuts are lost when you then press OK or Apply."));
    question->setDefaultButton(QMessageBox::Cancel);
    question->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the reset has to happen in this handler. The box deletes itself
    // on closing and must therefore be on the heap. Passing `this` as context ends the connection
    // if the editor is destroyed first.
    connect(question, &QMessageBox::finished, this, [this, question] {
        // The signal comes however the box is closed, so anything but a click on Reset changes
        // nothing.
        if (question->clickedButton() != question->button(QMessageBox::Reset))
            return;
        m_shortcuts->manager()->resetAll();
        changed();
    });
    question->open();
}

// Call it only after the manager has taken the change: onSelection() reads the keys back from
// there and discards what the recorder held.
void ShortcutEditor::changed()
{
    m_unsaved = true;
    m_apply->setEnabled(true);
    m_status->setText(QStringLiteral("Changed; OK or Apply saves"));
    onSelection();
}

void ShortcutEditor::keepAsSaved()
{
    // Has to be a separate copy, since the manager's user scheme goes on changing with each edit.
    copyScheme(m_shortcuts->manager()->user(), m_saved);
    m_unsaved = false;
    m_apply->setEnabled(false);
}
