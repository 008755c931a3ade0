// cstool: checks and shows the action, template, map and shortcut files of the
// command system library, for the people who write them and for their CI.

#include "Quiet.h"
#include "Scan.h"
#include "Subcommands.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>

namespace {

const char* const MainHelpTop =
    "Usage: cstool [--help] [--version] COMMAND [ARGS...]\n"
    "\n"
    "Checks and shows the action, template, map and shortcut files of the VELT\n"
    "command system library.\n"
    "\n"
    "Commands:\n";

const char* const MainHelpBottom =
    "\n"
    "Options:\n"
    "  -h, --help         show this help, or a command's with COMMAND --help\n"
    "  -v, --version      show the version\n"
    "\n"
    "Every command takes --format=json for one JSON document instead of text,\n"
    "after the command or before it.\n"
    "Faults are \"path:line:column: error: message\" lines; columns count from 1.\n"
    "\n"
    "Exit status: 0 when all is well, 1 when a file has a fault, shortcuts\n"
    "conflict or what was asked for is not there (a template, a hit, an\n"
    "up-to-date map), 2 for a usage error or an unreadable path.\n";

QString usageLine(const Subcommand& command)
{
    const QString arguments = QString::fromUtf8(command.arguments);
    return QString::fromUtf8(command.name) + (arguments.isEmpty() ? QString() : QLatin1Char(' ') + arguments);
}

// The list of commands, one synopsis each, its summary beside it or, when
// the synopsis is long, below it.
QString mainHelp()
{
    const int summaryColumn = 21;
    const QString indent(summaryColumn, QLatin1Char(' '));
    QString help = QString::fromUtf8(MainHelpTop);
    for (const Subcommand* command : subcommands()) {
        if (!command->run)
            continue; // a group: its subcommands are listed
        const QString synopsis = QStringLiteral("  ") + usageLine(*command);
        const QStringList summary = QString::fromUtf8(command->summary).split(QLatin1Char('\n'));
        if (synopsis.size() + 2 <= summaryColumn)
            help += synopsis.leftJustified(summaryColumn) + summary.first() + QLatin1Char('\n');
        else
            help += synopsis + QLatin1Char('\n') + indent + summary.first() + QLatin1Char('\n');
        for (const QString& line : summary.mid(1))
            help += indent + line + QLatin1Char('\n');
    }
    return help + QString::fromUtf8(MainHelpBottom);
}

int usageError(const QString& message, const QString& command)
{
    complain(message);
    standardError() << QStringLiteral("Try \"cstool %1--help\".").arg(command.isEmpty() ? QString() : command + QLatin1Char(' '))
                    << '\n';
    standardError().flush();
    return ExitUsage;
}

int showHelp(const QString& text)
{
    standardOutput() << text;
    standardOutput().flush();
    return ExitOk;
}

const Subcommand* findSubcommand(const QString& name)
{
    for (const Subcommand* command : subcommands()) {
        if (name == QLatin1String(command->name))
            return command;
    }
    return nullptr;
}

// The second words of a group's subcommands: "build or check" for "map".
QString groupMembers(const QString& group)
{
    QStringList members;
    for (const Subcommand* command : subcommands()) {
        const QString name = QString::fromUtf8(command->name);
        if (name.startsWith(group + QLatin1Char(' ')))
            members << name.mid(group.size() + 1);
    }
    return members.join(QStringLiteral(" or "));
}

bool isHelp(const QString& argument)
{
    return argument == QLatin1String("-h") || argument == QLatin1String("--help");
}

// How many arguments a synopsis such as "ACTIONS [SCHEME...]" takes, and the
// names of those it requires, for "missing argument NAME".
struct ArgumentCount
{
    int required = 0;
    bool unlimited = false;
    int maximum = 0;
    QStringList names;

    explicit ArgumentCount(const char* synopsis)
    {
        const QString text = QString::fromUtf8(synopsis);
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (word.contains(QLatin1String("...")))
                unlimited = true;
            if (!word.startsWith(QLatin1Char('['))) {
                ++required;
                names << QString(word).remove(QStringLiteral("..."));
            }
            ++maximum;
        }
    }
};

// Parses a subcommand's options and counts its arguments, then runs it.
int runSubcommand(const Subcommand& command, const QStringList& arguments, Report::Format format)
{
    const QString name = QString::fromUtf8(command.name);
    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(), QStringLiteral("format"));
    parser.addOption(helpOption);
    parser.addOption(formatOption);
    for (const SubcommandOption& option : command.options)
        parser.addOption(QCommandLineOption(QString::fromUtf8(option.name), QString(), QString::fromUtf8(option.valueName)));
    if (!parser.parse(QStringList{name} + arguments))
        return usageError(parser.errorText(), name);
    if (parser.isSet(helpOption))
        return showHelp(helpOf(command));

    Invocation invocation;
    invocation.command = &command;
    invocation.format = format;
    if (parser.isSet(formatOption) && !parseFormat(parser.value(formatOption), &invocation.format))
        return invocation.usageError(QStringLiteral("unknown format \"%1\"; use text or json").arg(parser.value(formatOption)));
    for (const SubcommandOption& option : command.options) {
        const QString optionName = QString::fromUtf8(option.name);
        if (parser.isSet(optionName))
            invocation.options.insert(optionName, parser.value(optionName));
        if (option.required && invocation.options.value(optionName).isEmpty())
            return invocation.usageError(
                QStringLiteral("--%1 %2 is required").arg(optionName, QString::fromUtf8(option.valueName)));
    }
    invocation.arguments = parser.positionalArguments();
    const ArgumentCount count(command.arguments);
    if (invocation.arguments.size() < count.required)
        return invocation.usageError(QStringLiteral("missing argument %1").arg(count.names.at(invocation.arguments.size())));
    if (!count.unlimited && invocation.arguments.size() > count.maximum)
        return invocation.usageError(QStringLiteral("too many arguments"));
    return command.run(invocation);
}

int run(QStringList arguments)
{
    // Options before the command.
    Report::Format format = Report::Text;
    while (!arguments.isEmpty() && arguments.first().startsWith(QLatin1Char('-'))) {
        const QString option = arguments.takeFirst();
        if (isHelp(option))
            return showHelp(mainHelp());
        if (option == QLatin1String("--version") || option == QLatin1String("-v")) {
            standardOutput() << "cstool " << QCoreApplication::applicationVersion() << '\n';
            standardOutput().flush();
            return ExitOk;
        }
        QString value;
        if (option == QLatin1String("--format")) {
            if (arguments.isEmpty())
                return usageError(QStringLiteral("missing value for \"--format\""), QString());
            value = arguments.takeFirst();
        } else if (option.startsWith(QLatin1String("--format="))) {
            value = option.mid(int(qstrlen("--format=")));
        } else {
            return usageError(QStringLiteral("unknown option \"%1\"").arg(option), QString());
        }
        if (!parseFormat(value, &format))
            return usageError(QStringLiteral("unknown format \"%1\"; use text or json").arg(value), QString());
    }

    const QString name = arguments.value(0);
    if (name.isEmpty())
        return usageError(QStringLiteral("missing command"), QString());
    const Subcommand* command = findSubcommand(name);
    if (!command)
        return usageError(QStringLiteral("unknown command \"%1\"").arg(name), QString());
    if (command->run)
        return runSubcommand(*command, arguments.mid(1), format);

    // A group: its subcommand is the next word.
    const QString member = arguments.value(1);
    if (member.isEmpty())
        return usageError(QStringLiteral("missing %1 command, %2").arg(name, groupMembers(name)), name);
    if (isHelp(member))
        return showHelp(helpOf(*command));
    const Subcommand* memberCommand = findSubcommand(name + QLatin1Char(' ') + member);
    if (!memberCommand || !memberCommand->run)
        return usageError(QStringLiteral("unknown %1 command \"%2\"").arg(name, member), name);
    return runSubcommand(*memberCommand, arguments.mid(2), format);
}

} // namespace

int Invocation::usageError(const QString& message) const
{
    return ::usageError(message, QString::fromUtf8(command->name));
}

int main(int argc, char* argv[])
{
    // Actions are QActions and load icons, which need a GUI application; cstool
    // never shows a window, so it never needs a display either.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    installQuietMessageHandler();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cstool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CSTOOL_VERSION));
    // Qt decodes an argument that is not valid in the local encoding beyond
    // repair, so that a file of that name would be "missing"; it is passed on
    // with its bad bytes shown, and known as a name nothing can open. The
    // application took its own options out of argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        const QString decoded = QFile::decodeName(raw);
        if (QFile::encodeName(decoded) == raw) {
            arguments << decoded;
        } else {
            arguments << shownName(raw);
            addUnencodableArgument(arguments.last());
        }
    }
    return run(arguments);
}
