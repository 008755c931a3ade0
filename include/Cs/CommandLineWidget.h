#pragma once

#include <Cs/velt_cs_export.h>

#include <QStringList>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QPlainTextEdit;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class CommandLine;
class CommandLineWidgetImpl;

/// A command line as CAD users know it, over a `CommandLine`: a read-only
/// log (object name "log") of the prompts with the inputs given and the
/// messages, and below it the prompt (object name "prompt") and a line edit
/// (object name "input") on one row.
///
/// Keys in the line edit: Enter enters the line; Space does too, except at
/// a string prompt where it is a space; Escape cancels the running command
/// (and clears the line); Up and Down walk the history; Tab completes a
/// command name (template names and aliases: first the longest common
/// start of the matches, keeping the case of what was typed, then each
/// match in turn), and on an empty line lists every command and alias in
/// the log, in name order. While a name is typed, a list of the matching
/// names (object name "completions") shows; while Tab cycles, it shows the
/// matches around the one in the line, that one current. While
/// the line edit has focus these keys are its own, whatever shortcuts the
/// window's actions hold; while it is empty, every chord with Ctrl, Alt or
/// Meta goes to the actions (its editing chords have nothing to edit).
class VELT_CS_EXPORT CommandLineWidget : public QWidget
{
    Q_OBJECT

public:
    /// Makes the widget over `commandLine`, which is not owned and must
    /// outlive it; Qt parent `parent` owns the widget when not null.
    explicit CommandLineWidget(CommandLine* commandLine, QWidget* parent = nullptr);
    /// Leaves the command line as it is.
    ~CommandLineWidget() override;

    /// The command line shown; not owned.
    CommandLine* commandLine() const;
    /// The line edit the user types in; owned by the widget.
    QLineEdit* input() const;
    /// The read-only log of prompts, inputs and messages; owned by the widget.
    QPlainTextEdit* log() const;
    /// The label showing the command line's prompt; owned by the widget.
    QLabel* promptLabel() const;
    /// The command names that start with `prefix` without regard to case,
    /// as `CommandLine::completions` gives them (template names, their
    /// translations, aliases); empty once the command line is destroyed.
    QStringList completions(const QString& prefix) const;

    /// Keys typed while `drawing` (not owned) has focus come here, as CAD
    /// users expect: printable text goes to the line edit, which takes the
    /// focus; Enter, Space and Escape act as in the line edit. Keys with
    /// Ctrl or Alt stay with `drawing`. The widget's own log is served so
    /// from the start, so a click on it to copy loses no typing.
    void takeTypingFrom(QWidget* drawing);

protected:
    /// Takes the line edit's keys, and the typing of the drawings.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CommandLineWidgetImpl;
    CommandLineWidgetImpl* d;
};

} // namespace KALDOR::VELT::Cs
