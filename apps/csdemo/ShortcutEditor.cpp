#include "ShortcutEditor.h"

#include <Cs/Action.h>
#include <Cs/ActionPool.h>
#include <Cs/FileError.h>
#include <Cs/ShortcutManager.h>
#include <Cs/ShortcutScheme.h>

#include <QDialogButtonBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace KALDOR::VELT::Cs;

namespace {

enum Column { TextColumn, NameColumn, ShortcutColumn, DefaultColumn, ColumnCount };

QString portable(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// The text a user knows the action by: its menu text without the mnemonic.
QString displayText(const Action* action)
{
    QString text = action->menuText().isEmpty() ? action->ribbonText() : action->menuText();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.isEmpty() ? action->name() : text;
}

QString describe(const Action* action)
{
    return QStringLiteral("%1 (%2)").arg(displayText(action), action->name());
}

// Loads one scheme; a missing file is an empty scheme, not a problem.
void loadScheme(ShortcutScheme& scheme, const QString& file, QStringList* problems)
{
    if (!QFileInfo::exists(file))
        return;
    FileError error;
    if (!scheme.load(file, &error)) {
        *problems << QStringLiteral("%1:%2:%3: %4").arg(error.fileName).arg(error.line).arg(error.column).arg(error.message);
    }
}

} // namespace

UserShortcuts::UserShortcuts(ActionPool* pool, const QString& defaultsFile, const QString& userFile)
    : m_manager(new ShortcutManager(pool))
    , m_userFile(userFile)
{
    ShortcutScheme defaults;
    loadScheme(defaults, defaultsFile, &m_problems);
    m_manager->setDefaults(defaults);
    // A user's file with a fault keeps the entries read before it.
    ShortcutScheme user;
    loadScheme(user, userFile, &m_problems);
    m_manager->setUser(user);
    m_manager->apply();
}

UserShortcuts::~UserShortcuts()
{
    delete m_manager;
}

QString UserShortcuts::standardUserFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("shortcuts.vkeys"));
}

ShortcutManager* UserShortcuts::manager() const
{
    return m_manager;
}

QString UserShortcuts::userFile() const
{
    return m_userFile;
}

QStringList UserShortcuts::problems() const
{
    return m_problems;
}

void UserShortcuts::reserve(const QKeySequence& keys, const QString& owner)
{
    m_reserved.append(qMakePair(keys, owner));
}

QStringList UserShortcuts::reservedFor(const QKeySequence& keys) const
{
    QStringList owners;
    if (keys.isEmpty())
        return owners;
    for (const auto& reserved : m_reserved) {
        // matches() tells whether its argument begins the sequence.
        if (keys.matches(reserved.first) != QKeySequence::NoMatch || reserved.first.matches(keys) != QKeySequence::NoMatch)
            owners << reserved.second;
    }
    return owners;
}

bool UserShortcuts::save()
{
    if (!QDir().mkpath(QFileInfo(m_userFile).absolutePath()))
        return false;
    return m_manager->user().save(m_userFile);
}

ShortcutEditor::ShortcutEditor(UserShortcuts* shortcuts, QWidget* parent)
    : QDialog(parent)
    , m_shortcuts(shortcuts)
{
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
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
    row->addWidget(m_recorder, 1);
    m_assign = new QPushButton(QStringLiteral("Assign"), this);
    m_assign->setObjectName(QStringLiteral("assign"));
    m_clear = new QPushButton(QStringLiteral("Clear"), this);
    m_clear->setObjectName(QStringLiteral("clear"));
    m_reset = new QPushButton(QStringLiteral("Reset"), this);
    m_reset->setObjectName(QStringLiteral("reset"));
    m_resetAll = new QPushButton(QStringLiteral("Reset All"), this);
    m_resetAll->setObjectName(QStringLiteral("resetAll"));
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
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_filter, &QLineEdit::textChanged, this, &ShortcutEditor::applyFilter);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &ShortcutEditor::onSelection);
    connect(m_recorder, &QKeySequenceEdit::keySequenceChanged, this, &ShortcutEditor::onRecorded);
    // Qt 5 tells of the new sequence only once the recording ends; the
    // conflicts are marked at each key instead.
    m_recorder->installEventFilter(this);
    for (QWidget* inner : m_recorder->findChildren<QWidget*>())
        inner->installEventFilter(this);
    connect(m_recorder, &QKeySequenceEdit::editingFinished, this, &ShortcutEditor::assign);
    connect(m_assign, &QPushButton::clicked, this, &ShortcutEditor::assign);
    connect(m_take, &QPushButton::clicked, this, &ShortcutEditor::takeKey);
    connect(m_clear, &QPushButton::clicked, this, &ShortcutEditor::clearShortcut);
    connect(m_reset, &QPushButton::clicked, this, &ShortcutEditor::resetSelected);
    connect(m_resetAll, &QPushButton::clicked, this, &ShortcutEditor::resetAll);

    fill();
    resize(720, 480);
    m_table->resizeColumnsToContents();
    onSelection();
}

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
    const QList<QTableWidgetItem*> selected = m_table->selectedItems();
    return selected.isEmpty() ? QString() : m_table->item(selected.first()->row(), NameColumn)->text();
}

bool ShortcutEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        onRecorded(m_recorder->keySequence());
    return QDialog::eventFilter(watched, event);
}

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
        keys->setText(portable(manager->shortcut(name)));
        QFont font = keys->font();
        font.setBold(manager->isModified(name));
        keys->setFont(font);
        m_table->item(row, DefaultColumn)->setText(portable(manager->defaultShortcut(name)));
        const QStringList others = conflicting.value(name);
        keys->setForeground(others.isEmpty() ? palette().text() : QBrush(QColor(176, 0, 0)));
        keys->setToolTip(others.isEmpty() ? QString() : QStringLiteral("Also the shortcut of ") + others.join(QStringLiteral(", ")));
        const QBrush background = wouldConflict.contains(name) ? QBrush(QColor(255, 214, 204)) : QBrush();
        for (int column = 0; column < ColumnCount; ++column)
            m_table->item(row, column)->setBackground(background);
    }
}

void ShortcutEditor::applyFilter(const QString& text)
{
    const QString wanted = text.trimmed();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        bool shown = wanted.isEmpty();
        for (int column = 0; column < ColumnCount && !shown; ++column)
            shown = m_table->item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
        m_table->setRowHidden(row, !shown);
    }
}

void ShortcutEditor::onSelection()
{
    const QString action = selectedAction();
    const bool selected = !action.isEmpty();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_recorder, m_assign, m_clear, m_reset})
        widget->setEnabled(selected);
    m_recorder->blockSignals(true);
    m_recorder->setKeySequence(selected ? m_shortcuts->manager()->shortcut(action) : QKeySequence());
    m_recorder->blockSignals(false);
    m_reset->setEnabled(selected && m_shortcuts->manager()->isModified(action));
    onRecorded(m_recorder->keySequence());
}

// Marks, while the user types, the actions the keys would be taken from.
void ShortcutEditor::onRecorded(const QKeySequence& keys)
{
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
        text = QStringLiteral("%1 is kept for %2; choose other keys.").arg(portable(keys), reserved.join(QStringLiteral(", ")));
    else if (!names.isEmpty())
        text = QStringLiteral("%1 conflicts with %2.").arg(portable(keys), names.join(QStringLiteral(", ")));
    m_conflict->setText(text);
    // The window's own keys cannot be taken.
    m_take->setVisible(!names.isEmpty() && reserved.isEmpty());
    m_assign->setEnabled(!action.isEmpty() && names.isEmpty() && reserved.isEmpty());
    refresh();
}

void ShortcutEditor::assign()
{
    const QString action = selectedAction();
    const QKeySequence keys = m_recorder->keySequence();
    // A conflicting key is only taken when the user says so.
    if (action.isEmpty() || !m_shortcuts->manager()->conflictsWith(keys, action).isEmpty()
        || !m_shortcuts->reservedFor(keys).isEmpty())
        return;
    if (keys == m_shortcuts->manager()->shortcut(action))
        return;
    if (m_shortcuts->manager()->setShortcut(action, keys))
        changed();
}

void ShortcutEditor::takeKey()
{
    const QString action = selectedAction();
    const QKeySequence keys = m_recorder->keySequence();
    if (action.isEmpty() || keys.isEmpty() || !m_shortcuts->reservedFor(keys).isEmpty())
        return;
    for (const Action* other : m_shortcuts->manager()->conflictsWith(keys, action))
        m_shortcuts->manager()->setShortcut(other->name(), QKeySequence());
    m_shortcuts->manager()->setShortcut(action, keys);
    changed();
}

void ShortcutEditor::clearShortcut()
{
    const QString action = selectedAction();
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

void ShortcutEditor::resetAll()
{
    m_shortcuts->manager()->resetAll();
    changed();
}

void ShortcutEditor::changed()
{
    m_status->setText(m_shortcuts->save() ? QStringLiteral("Saved to %1").arg(QDir::toNativeSeparators(m_shortcuts->userFile()))
                                          : QStringLiteral("Cannot save %1").arg(QDir::toNativeSeparators(m_shortcuts->userFile())));
    onSelection();
}
