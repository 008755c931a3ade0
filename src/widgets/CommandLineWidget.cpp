#include "widgets/CommandLineWidgetImpl.h"

#include <Cs/CommandLine.h>
#include <Cs/Parameter.h>
#include <Cs/PromptSession.h>
#include <Cs/TemplatePool.h>

#include "commandline/CommandLineImpl.h"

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

// The log keeps the last lines only: a long script must not grow it forever.
constexpr int LogLines = 2000;
constexpr int ListedCompletions = 8;

bool caseLess(const QString& a, const QString& b)
{
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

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

bool CommandLineWidgetImpl::spaceIsText() const
{
    const PromptSession* session = commandLine ? commandLine->session() : nullptr;
    const Parameter* asked = session ? session->parameter() : nullptr;
    return asked && asked->type() == Parameter::String;
}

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
    case Qt::Key_Escape:
        input->clear();
        historyStep = 0;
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
    const QString line = input->text();
    input->clear();
    historyStep = 0;
    cycle.clear();
    commandLine->enter(line);
    showCompletions();
}

void CommandLineWidgetImpl::walkHistory(int step)
{
    if (!commandLine)
        return;
    const QStringList history = commandLine->history();
    if (historyStep == 0)
        typed = input->text();
    const int next = std::clamp(historyStep + step, 0, int(history.size()));
    if (next == historyStep)
        return;
    historyStep = next;
    input->setText(historyStep == 0 ? typed : history.at(history.size() - historyStep));
    cycle.clear();
    showCompletions();
}

void CommandLineWidgetImpl::complete()
{
    if (!commandLine || commandLine->session())
        return;
    if (!cycle.isEmpty()) {
        cycleIndex = (cycleIndex + 1) % int(cycle.size());
        input->setText(cycle.at(cycleIndex));
        return;
    }
    const QString text = input->text().trimmed();
    const QStringList matches = q->completions(text);
    if (matches.isEmpty())
        return;
    const QString common = commonStart(matches);
    if (matches.size() == 1 || common.size() > text.size()) {
        // The typed letters keep their case up to where they end.
        input->setText(matches.size() == 1 ? matches.first() : text + common.mid(text.size()));
    } else {
        cycle = matches;
        cycleIndex = 0;
        input->setText(cycle.first());
    }
    showCompletions();
}

void CommandLineWidgetImpl::showCompletions()
{
    const QString text = input->text().trimmed();
    const bool naming = commandLine && !commandLine->session() && !text.isEmpty();
    const QStringList matches = naming ? q->completions(text) : QStringList();
    // A name typed out in full needs no list.
    if (matches.isEmpty() || (matches.size() == 1 && matches.first().compare(text, Qt::CaseInsensitive) == 0)) {
        completionList->hide();
        return;
    }
    completionList->clear();
    completionList->addItems(matches.mid(0, ListedCompletions));
    if (matches.size() > ListedCompletions)
        completionList->addItem(QStringLiteral("\u2026"));
    const int rows = completionList->count();
    const int height = rows * completionList->sizeHintForRow(0) + 2 * completionList->frameWidth();
    const int width = std::max(160, completionList->sizeHintForColumn(0) + 2 * completionList->frameWidth() + 8);
    const QPoint at = input->mapTo(q, QPoint(0, 0));
    completionList->setGeometry(at.x(), std::max(0, at.y() - height), width, height);
    completionList->show();
    completionList->raise();
}

void CommandLineWidgetImpl::log(const QString& text)
{
    logView->appendPlainText(text);
}

CommandLineWidget::CommandLineWidget(CommandLine* commandLine, QWidget* parent)
    : QWidget(parent)
    , d(new CommandLineWidgetImpl(this, commandLine))
{
    d->logView = new QPlainTextEdit(this);
    d->logView->setObjectName(QStringLiteral("log"));
    d->logView->setReadOnly(true);
    d->logView->setMaximumBlockCount(LogLines);
    d->logView->setFocusPolicy(Qt::ClickFocus);
    d->prompt = new QLabel(this);
    d->prompt->setObjectName(QStringLiteral("prompt"));
    d->input = new QLineEdit(this);
    d->input->setObjectName(QStringLiteral("input"));
    d->input->setFrame(false);
    d->input->installEventFilter(this);
    d->completionList = new QListWidget(this);
    d->completionList->setObjectName(QStringLiteral("completions"));
    d->completionList->setFocusPolicy(Qt::NoFocus);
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
        connect(commandLine, &CommandLine::promptChanged, this, [this](const QString& prompt) {
            d->prompt->setText(prompt);
        });
        connect(commandLine, &CommandLine::entered, this, [this](const QString& prompt, const QString& line) {
            d->log(prompt + line);
        });
        connect(commandLine, &CommandLine::message, this, [this](const QString& text) { d->log(text); });
    }
}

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

QStringList CommandLineWidget::completions(const QString& prefix) const
{
    if (!d->commandLine)
        return {};
    QStringList names;
    if (TemplatePool* pool = d->commandLine->pool())
        names = pool->names();
    const QSet<QString> templates(names.cbegin(), names.cend());
    // A name in the user's language completes as well as the written one,
    // unless it starts another template: a template's own name wins.
    QSet<QString> known = templates;
    for (const QString& name : templates) {
        const QString translation = commandTranslation(name);
        if (!translation.isEmpty() && !known.contains(translation) && !templates.contains(translation.toLower())) {
            known.insert(translation);
            names.append(translation);
        }
    }
    for (const QString& alias : d->commandLine->aliases().keys()) {
        if (!templates.contains(alias))
            names.append(alias);
    }
    QStringList matches;
    for (const QString& name : qAsConst(names)) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            matches.append(name);
    }
    std::sort(matches.begin(), matches.end(), caseLess);
    return matches;
}

void CommandLineWidget::takeTypingFrom(QWidget* drawing)
{
    if (drawing)
        drawing->installEventFilter(this);
}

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
    // A drawing's typing.
    if (type != QEvent::KeyPress || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape || (k == Qt::Key_Space && !d->spaceIsText()))
        return d->handleKey(key);
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    d->input->setFocus(Qt::OtherFocusReason);
    d->input->insert(text);
    d->cycle.clear();
    d->historyStep = 0;
    d->showCompletions();
    return true;
}

} // namespace KALDOR::VELT::Cs
