#pragma once

#include <Cs/CommandLineWidget.h>

#include "Impl.h"

#include <QPointer>

QT_BEGIN_NAMESPACE
class QKeyEvent;
class QLabel;
class QListWidget;
class QPlainTextEdit;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class CommandLineWidgetImpl : public Impl<CommandLineWidget>
{
public:
    explicit CommandLineWidgetImpl(CommandLineWidget* owner, CommandLine* line)
        : q(owner)
        , commandLine(line)
    {
    }

    // Whether the line edit owns `event`'s key.
    bool isOwnKey(const QKeyEvent* event) const;
    // Acts on one of the own keys; false for any other key.
    bool handleKey(const QKeyEvent* event);
    // Whether Space is a character here: at a string prompt.
    bool spaceIsText() const;
    void enterLine();
    void walkHistory(int step);
    void complete();
    // Whether `typed` names the command `name` as it stands: the same name,
    // an alias or a translation in another case, or a template name in
    // lower case.
    bool names(const QString& typed, const QString& name) const;
    void listEverything();
    void showCompletions();
    // Shows `names` in the list, from `first` on, `current` marked.
    void showList(const QStringList& names, int first, int current);
    void log(const QString& text);

    CommandLineWidget* q;
    QPointer<CommandLine> commandLine;
    QPlainTextEdit* logView = nullptr;
    QLabel* prompt = nullptr;
    QLineEdit* input = nullptr;
    QListWidget* completionList = nullptr;
    // The history entry shown, counted back from the newest (0: none), and
    // the text typed before walking.
    int historyStep = 0;
    QString typed;
    // Tab's matches and the one shown; empty when not cycling.
    QStringList cycle;
    int cycleIndex = -1;
};

} // namespace KALDOR::VELT::Cs
