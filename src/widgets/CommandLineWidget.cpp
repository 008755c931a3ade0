/*
 * Runs a command line at the foot of a log, with a list of matching names floating above the line.
 * Key events come in through eventFilter, from the line edit itself and from widgets passed to
 * takeTypingFrom; handleKey turns them into entering, cancelling, history steps or Tab completion.
 * What is entered goes to the CommandLine, whose signals bring back the prompt, the echoed lines
 * and the messages. The history position and the Tab cycle are state these steps share; typing or
 * entering a line resets both.
 */
#include "widgets/CommandLineWidgetImpl.h"

#include <Cs/CommandLine.h>
#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/TemplatePool.h>

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace KALDOR::VELT::Cs {

namespace {

// The log keeps the last lines only, each cut short: a long script must not
// grow it forever, nor a line of a few megabytes fill it.
constexpr int LogLines = 2000;
constexpr int LogLineLength = 1000;
// Counts names alone: showList may add an ellipsis row at either end, so the list has at most ten
// rows.
constexpr int ListedCompletions = 8;

// Case is folded for the comparison, but the result keeps the letters of the first name: "Line",
// "LINEAR" and "List" give "Line" and then "Li". An empty list gives an empty string, as value(0)
// does not fail there.
QString commonStart(const QStringList& names)
{
    QString common = names.value(0);
    for (const QString& name : names) {
        int n = 0;
        while (n < common.size() && n < name.size() && common.at(n).toCaseFolded() == name.at(n).toCaseFolded())
            ++n;
        common.truncate(n);
    }
    return common;
}

} // namespace

// Enter on the keypad carries KeypadModifier, so that is masked out first. Shift+Tab arrives as
// Key_Backtab, which is not listed, and so can still move the focus back.
bool CommandLineWidgetImpl::isOwnKey(const QKeyEvent* event) const
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Tab:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

// With no command line, no running session or a session that asks for no parameter, the answer is
// false and Space enters the line.
bool CommandLineWidgetImpl::spaceIsText() const
{
    const PromptSession* session = commandLine ? commandLine->session() : nullptr;
    const Parameter* asked = session ? session->parameter() : nullptr;
    return asked && asked->type() == Parameter::String;
}

// The result tells eventFilter whether the key is used up. Space at a string prompt gives false,
// so the line edit inserts it like any other character.
bool CommandLineWidgetImpl::handleKey(const QKeyEvent* event)
{
    if (!isOwnKey(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Space:
        if (spaceIsText())
            return false;
        enterLine();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterLine();
        break;
    // The line is reset even without a command line. cancel() comes after that, so whatever it
    // sets off finds an empty line and no cycle.
    case Qt::Key_Escape:
        input->clear();
        historyStep = 0;
        cycle.clear();
        if (commandLine)
            commandLine->cancel();
        showCompletions();
        break;
    case Qt::Key_Up:
        walkHistory(1);
        break;
    case Qt::Key_Down:
        walkHistory(-1);
        break;
    case Qt::Key_Tab:
        complete();
        break;
    }
    return true;
}

void CommandLineWidgetImpl::enterLine()
{
    if (!commandLine)
        return;
    // The text is taken and the line cleared before enter(), whose signals may change the prompt
    // or log messages: their slots then meet a line that is already reset. An empty line is passed
    // on too.
    const QString line = input->text();
    input->clear();
    historyStep = 0;
    cycle.clear();
    commandLine->enter(line);
    showCompletions();
}

// Step 0 is the line being typed and step 1 the newest entry. With three entries, step 1 reads
// index 2 and step 3 reads index 0.
void CommandLineWidgetImpl::walkHistory(int step)
{
    if (!commandLine)
        return;
    const QStringList history = commandLine->history();
    // Kept on leaving step 0, so that coming back down restores the unfinished line.
    if (historyStep == 0)
        typed = input->text();
    // The clamp stops the walk at both ends and also pulls in a step left over from a longer
    // history. At an end the line stays untouched.
    const int next = std::clamp(historyStep + step, 0, int(history.size()));
    if (next == historyStep)
        return;
    historyStep = next;
    // setText does not emit textEdited, so the slot that sets historyStep back to 0 does not run
    // here.
    input->setText(historyStep == 0 ? typed : history.at(history.size() - historyStep));
    cycle.clear();
    showCompletions();
}

// The first Tab adds the letters that all matches share; once there are none to add, a cycle
// starts and further Tabs step through it. If "li" matches Line and Linetype, the first Tab gives
// "line", the second starts the cycle at the first match and the third moves to the next. During a
// session this does nothing, yet handleKey still uses the key up, so the focus stays.
void CommandLineWidgetImpl::complete()
{
    if (!commandLine || commandLine->session())
        return;
    if (!cycle.isEmpty()) {
        // Wraps around: with three matches, index 2 is followed by 0.
        cycleIndex = (cycleIndex + 1) % int(cycle.size());
        input->setText(cycle.at(cycleIndex));
        showCompletions();
        return;
    }
    const QString text = input->text().trimmed();
    if (text.isEmpty()) {
        listEverything();
        return;
    }
    const QStringList matches = q->completions(text);
    if (matches.isEmpty())
        return;
    // A shared start no longer than the text means Tab has nothing to add, and the cycle begins. A
    // single match is taken whole, in its own spelling.
    const QString common = commonStart(matches);
    if (matches.size() == 1 || common.size() > text.size()) {
        // The typed letters keep their case up to where they end.
        input->setText(matches.size() == 1 ? matches.first() : text + common.mid(text.size()));
    } else {
        // The matches are kept, not asked for again: each Tab changes the line, and the new text
        // would match other names.
        cycle = matches;
        cycleIndex = 0;
        // What was typed already names the first match: it stays as typed
        // ("c" for the alias "C"), and the next Tab goes on from there.
        if (names(text, cycle.first()))
            cycle.first() = text;
        input->setText(cycle.first());
    }
    showCompletions();
}

// Uses commandLine unchecked, which complete() has tested before calling. For a template "Line",
// "line" passes and "LINE" does not, although both are equal when case is ignored.
bool CommandLineWidgetImpl::names(const QString& typed, const QString& name) const
{
    if (typed == name)
        return true;
    if (typed.compare(name, Qt::CaseInsensitive) != 0)
        return false;
    // A template is found by its name or that name in lower case; an alias
    // or a translation in any case.
    const TemplatePool* pool = commandLine->pool();
    return !(pool && pool->names().contains(name)) || typed.toLower() == name;
}

// Reached by Tab on an empty line, after complete() has made sure of a command line; the result
// goes to the log, not to the list.
void CommandLineWidgetImpl::listEverything()
{
    const QHash<QString, QString> aliases = commandLine->aliases();
    const QStringList all = q->completions(QString());
    if (all.isEmpty()) {
        log(CommandLineWidget::tr("No commands"));
        return;
    }
    log(CommandLineWidget::tr("Commands and aliases (%1):").arg(all.size()));
    const QStringList names = commandLine->pool() ? commandLine->pool()->names() : QStringList();
    // A set, because the loop below looks up each alias found in it.
    const QSet<QString> templates(names.cbegin(), names.cend());
    for (const QString& name : all) {
        const auto alias = aliases.constFind(name);
        // A template name shadows an alias spelled the same.
        const bool isAlias = alias != aliases.cend() && !templates.contains(name);
        // The two-argument arg() fills both places in one pass, so a percent sign within a name is
        // not taken for a place.
        log(isAlias ? CommandLineWidget::tr("  %1 (alias of %2)").arg(name, alias.value()) : QStringLiteral("  ") + name);
    }
}

void CommandLineWidgetImpl::showCompletions()
{
    const QString text = input->text().trimmed();
    if (!cycle.isEmpty()) {
        // While Tab cycles, the list follows the line: the matches around
        // the one shown, that one current.
        const int first = std::clamp(cycleIndex - ListedCompletions / 2, 0,
                                     std::max(0, int(cycle.size()) - ListedCompletions));
        showList(cycle, first, cycleIndex);
        return;
    }
    // During a session the text is an answer and not a command name, so nothing is looked up.
    const bool naming = commandLine && !commandLine->session() && !text.isEmpty();
    const QStringList matches = naming ? q->completions(text) : QStringList();
    // A name typed out in full needs no list.
    if (matches.isEmpty() || (matches.size() == 1 && matches.first().compare(text, Qt::CaseInsensitive) == 0)) {
        completionList->hide();
        return;
    }
    showList(matches, 0, -1);
}

// Both callers pass at least one name, so row 0 exists to be measured. The ellipsis rows stand for
// names cut off; the click handler has to skip them.
void CommandLineWidgetImpl::showList(const QStringList& names, int first, int current)
{
    completionList->clear();
    if (first > 0)
        completionList->addItem(QStringLiteral("\u2026"));
    for (int i = first; i < std::min(int(names.size()), first + ListedCompletions); ++i) {
        auto* item = new QListWidgetItem(names.at(i), completionList);
        if (i == current)
            completionList->setCurrentItem(item);
    }
    if (names.size() > first + ListedCompletions)
        completionList->addItem(QStringLiteral("\u2026"));
    const int rows = completionList->count();
    const int height = rows * completionList->sizeHintForRow(0) + 2 * completionList->frameWidth();
    const int width = std::max(160, completionList->sizeHintForColumn(0) + 2 * completionList->frameWidth() + 8);
    // The list belongs to no layout and is placed by hand in the coordinates of the whole widget,
    // so the line's corner is mapped there first.
    const QPoint at = input->mapTo(q, QPoint(0, 0));
    // Over the line's start, which is its right end right to left.
    const int x = q->layoutDirection() == Qt::RightToLeft ? at.x() + input->width() - width : at.x();
    // The list ends where the line begins: a line at 300 and a height of 120 put the top at 180.
    // The top does not go above the widget's edge, where it would be cut off.
    completionList->setGeometry(x, std::max(0, at.y() - height), width, height);
    completionList->show();
    completionList->raise();
}

void CommandLineWidgetImpl::log(const QString& text)
{
    // A longer text keeps 999 characters and the ellipsis, which makes 1000 again.
    if (text.size() <= LogLineLength)
        logView->appendPlainText(text);
    else
        logView->appendPlainText(text.left(LogLineLength - 1) + QChar(0x2026));
}

// A null commandLine is allowed: the signals are then left unconnected, and entering, history and
// completion do nothing.
CommandLineWidget::CommandLineWidget(CommandLine* commandLine, QWidget* parent)
    : QWidget(parent)
    , d(new CommandLineWidgetImpl(this, commandLine))
{
    d->logView = new QPlainTextEdit(this);
    d->logView->setObjectName(QStringLiteral("log"));
    d->logView->setReadOnly(true);
    d->logView->setMaximumBlockCount(LogLines);
    // Reached by Tab after the line, to read back or copy from.
    d->logView->setFocusPolicy(Qt::StrongFocus);
    d->logView->setTabChangesFocus(true);
    d->logView->setAccessibleName(tr("Command log"));
    d->logView->setAccessibleDescription(tr("The prompts with what was entered at them, and the messages"));
    d->prompt = new QLabel(this);
    d->prompt->setObjectName(QStringLiteral("prompt"));
    d->input = new QLineEdit(this);
    d->input->setObjectName(QStringLiteral("input"));
    d->input->setFrame(false);
    d->input->setAccessibleName(tr("Command line"));
    d->prompt->setBuddy(d->input);
    d->input->installEventFilter(this);
    // A click on the log to read or copy must not lose what is typed next.
    takeTypingFrom(d->logView);
    // Not added to a layout, so showing it moves neither the log nor the line. Without a focus
    // policy, a click on it leaves the focus where it is.
    d->completionList = new QListWidget(this);
    d->completionList->setObjectName(QStringLiteral("completions"));
    d->completionList->setFocusPolicy(Qt::NoFocus);
    d->completionList->setAccessibleName(tr("Matching commands"));
    d->completionList->hide();
    QFont fixed(QStringLiteral("monospace"));
    fixed.setStyleHint(QFont::Monospace);
    for (QWidget* w : {static_cast<QWidget*>(d->logView), static_cast<QWidget*>(d->prompt),
                       static_cast<QWidget*>(d->input), static_cast<QWidget*>(d->completionList)})
        w->setFont(fixed);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(0);
    row->addWidget(d->prompt);
    row->addWidget(d->input, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->logView, 1);
    layout->addLayout(row);
    setFocusProxy(d->input);

    // textEdited comes from the user's edits and not from setText, so the texts that Tab and the
    // history put in do not end their own walk.
    connect(d->input, &QLineEdit::textEdited, this, [this] {
        d->cycle.clear();
        d->historyStep = 0;
        d->showCompletions();
    });
    connect(d->completionList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->text() == QLatin1String("\u2026"))
            return;
        d->input->setText(item->text());
        d->input->setFocus();
        d->showCompletions();
    });
    if (commandLine) {
        d->prompt->setText(commandLine->prompt());
        d->input->setAccessibleDescription(commandLine->prompt().trimmed());
        connect(commandLine, &CommandLine::promptChanged, this, [this](const QString& prompt) {
            d->prompt->setText(prompt);
            // What a screen reader says of the line: what it asks.
            d->input->setAccessibleDescription(prompt.trimmed());
        });
        connect(commandLine, &CommandLine::entered, this, [this](const QString& prompt, const QString& line) {
            d->log(prompt + line);
        });
        connect(commandLine, &CommandLine::message, this, [this](const QString& text) { d->log(text); });
    }
}

// The widgets that d points to are children of this one and are deleted by the base class.
CommandLineWidget::~CommandLineWidget()
{
    delete d;
}

CommandLine* CommandLineWidget::commandLine() const
{
    return d->commandLine;
}

QLineEdit* CommandLineWidget::input() const
{
    return d->input;
}

// Gives an empty list once the command line is gone; the completion code asks through here.
QStringList CommandLineWidget::completions(const QString& prefix) const
{
    return d->commandLine ? d->commandLine->completions(prefix) : QStringList();
}

QPlainTextEdit* CommandLineWidget::log() const
{
    return d->logView;
}

QLabel* CommandLineWidget::promptLabel() const
{
    return d->prompt;
}

// Lets the user type a command while `drawing` has the focus. The widget is not owned, and Qt
// drops the filter when either side is destroyed.
void CommandLineWidget::takeTypingFrom(QWidget* drawing)
{
    if (drawing)
        drawing->installEventFilter(this);
}

// A true result ends the event here. The line edit needs both event types handled: the override
// first, to win the key over a shortcut, then the key press that follows from it.
bool CommandLineWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == d->input) {
        // Accepting the override keeps the key from the actions' shortcuts
        // and delivers it as a key press.
        if (type == QEvent::ShortcutOverride) {
            if (d->isOwnKey(key)) {
                event->accept();
                return true;
            }
            // The line edit would keep its editing chords (Ctrl+A, Ctrl+K,
            // Ctrl+V ...) from the actions; an empty line, where the focus
            // rests between commands, has nothing to edit and leaves them.
            if (d->input->text().isEmpty()
                && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                event->ignore();
                return true;
            }
            return false;
        }
        return d->handleKey(key);
    }
    // A drawing's typing, or the log's.
    if (type != QEvent::KeyPress || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Up, Down and Tab are not taken here, so they keep their meaning in the watched widget. Space
    // is taken unless a string is asked for; then it goes on below as a character.
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || (k == Qt::Key_Space && !d->spaceIsText()))
        return d->handleKey(key);
    const QString text = key->text();
    // Keys such as Backspace carry a control character as their text, which isPrint() turns away.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // The reason matters: focus that comes by Tab selects the whole line, and insert() would then
    // replace what is there.
    d->input->setFocus(Qt::OtherFocusReason);
    d->input->insert(text);
    d->cycle.clear();
    d->historyStep = 0;
    d->showCompletions();
    return true;
}

} // namespace KALDOR::VELT::Cs
