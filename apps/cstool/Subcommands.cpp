// The table of cstool's subcommands, and the help the dispatcher writes
// from it.
//
// Adding a subcommand: write its file, say Lint.cpp, with its handler and a
// `Subcommand LintCommand` built field by field (name, arguments, summary,
// help, json, exitStatus, options, run; see Subcommands.h), add the file to
// CMakeLists.txt, and here its declaration and its row, where cstool's help
// is to list it. The dispatcher parses --help, --format and the options the
// entry names, counts the arguments its synopsis shows, writes its help and
// lists it in cstool's help; the handler gets the rest as an Invocation. A
// subcommand of a group is named with both words ("map build"), and the
// group itself is an entry without a handler that gives the group's help.

#include "Subcommands.h"

#include <QStringList>

extern const Subcommand CheckCommand;
extern const Subcommand MapCommand;
extern const Subcommand MapBuildCommand;
extern const Subcommand MapCheckCommand;
extern const Subcommand ShowCommand;
extern const Subcommand ActionsCommand;
extern const Subcommand FindCommand;
extern const Subcommand ShortcutsCommand;
extern const Subcommand RunCommand;
extern const Subcommand LayoutCommand;
extern const Subcommand StringsCommand;

QList<const Subcommand*> subcommands()
{
    return {
        &CheckCommand,
        &MapCommand,
        &MapBuildCommand,
        &MapCheckCommand,
        &ShowCommand,
        &ActionsCommand,
        &FindCommand,
        &ShortcutsCommand,
        &RunCommand,
        &LayoutCommand,
        &StringsCommand,
    };
}

namespace {

// The help's lines are at most this wide; an option's words start at the
// column after its name.
constexpr int LineWidth = 76;
constexpr int OptionColumn = 21;

// `words` filled into lines of at most LineWidth characters after `start`,
// every further line indented to `indent` spaces; a word longer than a
// line stands alone. Ends with a newline.
QString filled(QString start, const QStringList& words, int indent)
{
    const QString margin(indent, QLatin1Char(' '));
    QString text;
    QString line = std::move(start);
    bool lineHasWord = false;
    for (const QString& word : words) {
        if (lineHasWord && line.size() + 1 + word.size() > LineWidth) {
            text += line + QLatin1Char('\n');
            line = margin;
            lineHasWord = false;
        }
        if (lineHasWord)
            line += QLatin1Char(' ');
        line += word;
        lineHasWord = true;
    }
    return text + line + QLatin1Char('\n');
}

QString filled(QString start, const QString& words, int indent)
{
    return filled(std::move(start), words.split(QLatin1Char(' '), Qt::SkipEmptyParts), indent);
}

// One entry of the list of options: its name, then its words from the
// option column, or from the next line when the name reaches that far.
QString optionEntry(const QString& name, const QString& words)
{
    const QString start = QStringLiteral("  ") + name;
    if (start.size() < OptionColumn)
        return filled(start.leftJustified(OptionColumn), words, OptionColumn);
    return start + QLatin1Char('\n') + filled(QString(OptionColumn, QLatin1Char(' ')), words, OptionColumn);
}

// "--limit N", or "-o FILE.ts" for an option of one letter.
QString optionName(const SubcommandOption& option)
{
    const QString name = QString::fromUtf8(option.name);
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name + QLatin1Char(' ')
           + QString::fromUtf8(option.valueName);
}

// The synopsis after the command's name, in the pieces a line may break
// between: "[--limit N]", "[--format=text|json]", "PATH", "QUERY...".
QStringList synopsisPieces(const Subcommand& command)
{
    QStringList pieces;
    for (const SubcommandOption& option : command.options)
        pieces << (option.required ? optionName(option) : QLatin1Char('[') + optionName(option) + QLatin1Char(']'));
    pieces << QStringLiteral("[--format=text|json]");
    pieces << QString::fromUtf8(command.arguments).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return pieces;
}

// "Usage: cstool find [--limit N] ...", broken under the name when long.
QString usageOf(const Subcommand& command, const QString& lead)
{
    const QString start = lead + QString::fromUtf8(command.name) + QLatin1Char(' ');
    return filled(start, synopsisPieces(command), int(start.size()));
}

} // namespace

QString synopsisOf(const Subcommand& command)
{
    return (QStringList{QString::fromUtf8(command.name)} + synopsisPieces(command)).join(QLatin1Char(' '));
}

QString helpOf(const Subcommand& command)
{
    const QString description = QString::fromUtf8(command.help);
    if (!command.run) {
        // A group: the synopsis of each of its subcommands, one under another.
        const QString group = QString::fromUtf8(command.name) + QLatin1Char(' ');
        QString help;
        for (const Subcommand* member : subcommands()) {
            if (QString::fromUtf8(member->name).startsWith(group))
                help += usageOf(*member, help.isEmpty() ? QStringLiteral("Usage: cstool ") : QStringLiteral("       cstool "));
        }
        return help + QLatin1Char('\n') + description;
    }

    QString help = usageOf(command, QStringLiteral("Usage: cstool ")) + QLatin1Char('\n') + description
                   + QStringLiteral("\nOptions:\n");
    for (const SubcommandOption& option : command.options)
        help += optionEntry(optionName(option),
                            QString::fromUtf8(option.help) + (option.required ? QStringLiteral(" (required)") : QString()));
    const QString json = QString::fromUtf8(command.json);
    help += optionEntry(QStringLiteral("--format=FORMAT"),
                        QStringLiteral("\"text\" (the default) or \"json\"") + (json.isEmpty() ? QString() : QStringLiteral(": ") + json));
    help += optionEntry(QStringLiteral("-h, --help"), QStringLiteral("show this help"));
    help += QLatin1Char('\n')
            + filled(QStringLiteral("Exit status: "),
                     QString::fromUtf8(command.exitStatus) + QStringLiteral(", 2 for a usage error or an unreadable path."), 0);
    return help;
}
