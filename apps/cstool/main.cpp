// cstool: checks and shows the action, template, map and shortcut files of the
// command system library, for the people who write them and for their CI.

#include "Quiet.h"
#include "Subcommands.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

const char* const MainHelp =
    "Usage: cstool [--help] [--version] COMMAND [ARGS...]\n"
    "\n"
    "Checks and shows the action, template, map and shortcut files of the VELT\n"
    "command system library.\n"
    "\n"
    "Commands:\n"
    "  check PATH...      check template (.tcmd), action (.vcui), map (.map) and\n"
    "                     shortcut (.vkeys) files\n"
    "  map build DIR      write the map file DIR/.map\n"
    "  map check DIR      check that DIR/.map is there and up to date\n"
    "  show DIR NAME      show a template found in DIR\n"
    "  actions PATH       list the actions of a file or folder\n"
    "  find PATH QUERY    rank the actions of a file or folder for a query\n"
    "  shortcuts ACTIONS [SCHEME...]\n"
    "                     show the actions' shortcuts and their conflicts\n"
    "\n"
    "Options:\n"
    "  -h, --help         show this help, or a command's with COMMAND --help\n"
    "  --version          show the version\n"
    "\n"
    "Every command takes --format=json for one JSON document instead of text.\n"
    "Faults are \"path:line:column: error: message\" lines; columns count from 1.\n"
    "\n"
    "Exit status: 0 when all is well, 1 when a file has a fault, shortcuts\n"
    "conflict or what was asked for is not there (a template, a hit, an\n"
    "up-to-date map), 2 for a usage error or an unreadable path.\n";

const char* const CheckHelp =
    "Usage: cstool check [--format=text|json] PATH...\n"
    "\n"
    "Checks files, and the files in folders and their subfolders, by name:\n"
    "  *.tcmd  with the library's strict template checker\n"
    "  *.vcui  with the action file reader\n"
    "  .map    with the map reader; each entry must name a template file of\n"
    "          the map's folder that defines the entry's template\n"
    "  *.vkeys with the shortcut scheme reader\n"
    "\n"
    "Also reports the template names the map builder rejects: an empty name,\n"
    "and a name defined twice in a file or by two files of a folder. Other\n"
    "files of a folder are passed over; a map is always named .map.\n"
    "\n"
    "Prints one line per fault, \"path:line:column: error: message\" (columns\n"
    "from 1), then a summary. A template, action or shortcut file is checked up\n"
    "to its first fault. An entry of a folder that cannot be read (a dangling\n"
    "link, a loop of links, a pipe, a file without read permission, a name not\n"
    "valid in the local encoding, shown with its bad bytes as \\xNN) is\n"
    "reported as \"path: error: cannot read: reason\".\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": a JSON array of\n"
    "                     {file, line, column, severity, message}; line and\n"
    "                     column are null for a fault without a position\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 without faults, 1 with faults, 2 for a usage error or an\n"
    "unreadable path.\n";

const char* const MapHelp =
    "Usage: cstool map build [--format=text|json] DIR\n"
    "       cstool map check [--format=text|json] DIR\n"
    "\n"
    "A template folder's map file, DIR/.map, tells the template pool which\n"
    "template file defines each template.\n"
    "\n"
    "Commands:\n"
    "  build DIR          scan DIR/*.tcmd and write DIR/.map\n"
    "  check DIR          check that DIR/.map is there and up to date\n"
    "\n"
    "Run \"cstool map build --help\" or \"cstool map check --help\" for more.\n";

const char* const MapBuildHelp =
    "Usage: cstool map build [--format=text|json] DIR\n"
    "\n"
    "Scans the template files DIR/*.tcmd for template names and writes the map\n"
    "file DIR/.map, replacing the old one only when the new one is complete.\n"
    "A template name defined twice (the first file keeps it, and the fault\n"
    "names it) and a template without a name are reported as faults. When a\n"
    "template file cannot be read, nothing is written.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {map, written,\n"
    "                     templates, files, faults}\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when the map was written, 1 when it was written but the\n"
    "template files have faults, 2 for a usage error or an unreadable path.\n";

const char* const MapCheckHelp =
    "Usage: cstool map check [--format=text|json] DIR\n"
    "\n"
    "Builds the map of DIR in memory and compares it with DIR/.map, for\n"
    "template authors' CI: a missing map, a template it does not list, an\n"
    "entry no template defines and an entry naming the wrong file are faults.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\"\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when the map is up to date, 1 when it is missing or out of\n"
    "date, 2 for a usage error or an unreadable path.\n";

const char* const ShowHelp =
    "Usage: cstool show [--format=text|json] DIR NAME\n"
    "\n"
    "Finds the template NAME the way the template pool does (the map of DIR,\n"
    "read from DIR/.map or built from DIR/*.tcmd, else NAME.tcmd) and shows\n"
    "its properties and its parameters: luid, type, flags, description and\n"
    "properties. A fault of the map or of the template file is printed first.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {template, faults},\n"
    "                     template null when there is none of that name\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when shown, 1 when there is no such template, 2 for a\n"
    "usage error or an unreadable path.\n";

const char* const ActionsHelp =
    "Usage: cstool actions [--format=text|json] PATH\n"
    "\n"
    "Lists the actions of an action file, or of every action file of a folder\n"
    "as the application loads them, in name order: name, type, menu text and\n"
    "script. Each file's fault is printed first, as check prints it; what was\n"
    "read before it is still listed.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {actions, faults}\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when listed, 1 when a file has a fault, 2 for a usage\n"
    "error or an unreadable path.\n";

const char* const FindHelp =
    "Usage: cstool find [--limit N] [--format=text|json] PATH QUERY\n"
    "\n"
    "Ranks the actions of an action file, or of every action file of a folder,\n"
    "for QUERY as a command palette does, best first, so that authors see what\n"
    "a few typed letters find: display text, name, script and score of each\n"
    "hit. The letters match without regard to case or accents; every word of\n"
    "QUERY must match the display text, ribbon text, hint, script or name. An\n"
    "empty QUERY lists every action in the order of their display texts.\n"
    "Hidden and widget actions are never found.\n"
    "\n"
    "Options:\n"
    "  --limit N          show at most N hits (default 50)\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": {hits, faults},\n"
    "                     each hit {text, name, script, score, ranges}, the\n"
    "                     ranges [start, length] pairs of the matched letters\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 when something was found, 1 when nothing was or the file\n"
    "has a fault (what was read before it is searched), 2 for a usage error or\n"
    "an unreadable path.\n";

const char* const ShortcutsHelp =
    "Usage: cstool shortcuts [--format=text|json] ACTIONS [SCHEME...]\n"
    "\n"
    "Loads the actions of an action file or folder, lays the shortcut schemes\n"
    "(.vkeys) over them in the order given, lowest first (say the defaults,\n"
    "then a user's own), and shows each action's shortcut with the scheme it\n"
    "comes from. Then each conflict, in compiler form and file order: one line\n"
    "per key sequence that several actions share, and one per sequence that\n"
    "begins longer ones (\"Ctrl+K\" makes \"Ctrl+K, Ctrl+C\" unreachable), each\n"
    "naming every action with its place. A scheme entry for an action that is\n"
    "not there is warned about too.\n"
    "\n"
    "Options:\n"
    "  --format=FORMAT    \"text\" (the default) or \"json\": an object with the\n"
    "                     \"shortcuts\", the \"conflicts\" and the \"faults\"\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 without conflicts, 1 with a conflict or a fault in a file,\n"
    "2 for a usage error or an unreadable path.\n";

int usageError(const QString& message, const QString& command)
{
    complain(message);
    standardError() << QStringLiteral("Try \"cstool %1--help\".").arg(command.isEmpty() ? QString() : command + QLatin1Char(' '))
                    << '\n';
    standardError().flush();
    return ExitUsage;
}

int showHelp(const char* text)
{
    standardOutput() << text;
    standardOutput().flush();
    return ExitOk;
}

// One subcommand's command line: its options, then `positionals` arguments
// (at least that many when `more` is true). Returns -1 when the caller is to
// go on, else the exit code of a help request or a usage error.
struct Arguments
{
    QString command;
    const char* help;
    int positionals;
    bool more = false;
    bool hasFormat = false;
    bool hasLimit = false;

    QStringList values;
    Report::Format format = Report::Text;
    int limit = 50;

    int parse(const QStringList& arguments)
    {
        QCommandLineParser parser;
        const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
        const QCommandLineOption formatOption(QStringLiteral("format"), QString(), QStringLiteral("format"));
        const QCommandLineOption limitOption(QStringLiteral("limit"), QString(), QStringLiteral("count"));
        parser.addOption(helpOption);
        if (hasFormat)
            parser.addOption(formatOption);
        if (hasLimit)
            parser.addOption(limitOption);
        if (!parser.parse(QStringList{command} + arguments))
            return usageError(parser.errorText(), command);
        if (parser.isSet(helpOption))
            return showHelp(help);
        if (hasFormat && parser.isSet(formatOption) && !parseFormat(parser.value(formatOption), &format))
            return usageError(QStringLiteral("unknown format \"%1\"; use text or json").arg(parser.value(formatOption)), command);
        if (hasLimit && parser.isSet(limitOption)) {
            bool number = false;
            limit = parser.value(limitOption).toInt(&number);
            if (!number || limit < 1)
                return usageError(QStringLiteral("--limit needs a whole number of 1 or more, not \"%1\"").arg(parser.value(limitOption)), command);
        }
        values = parser.positionalArguments();
        if (values.size() < positionals || (!more && values.size() > positionals)) {
            return usageError(values.size() < positionals ? QStringLiteral("missing argument")
                                                          : QStringLiteral("too many arguments"),
                              command);
        }
        return -1;
    }
};

int runMap(const QStringList& arguments)
{
    const QString sub = arguments.value(0);
    if (sub.isEmpty())
        return usageError(QStringLiteral("missing map command, build or check"), QStringLiteral("map"));
    if (sub == QLatin1String("-h") || sub == QLatin1String("--help"))
        return showHelp(MapHelp);
    const QStringList rest = arguments.mid(1);
    if (sub == QLatin1String("build")) {
        Arguments args{QStringLiteral("map build"), MapBuildHelp, 1, false, true};
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : buildMapFile(args.values.at(0), args.format);
    }
    if (sub == QLatin1String("check")) {
        Arguments args{QStringLiteral("map check"), MapCheckHelp, 1, false, true};
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : checkMapFile(args.values.at(0), args.format);
    }
    return usageError(QStringLiteral("unknown map command \"%1\"").arg(sub), QStringLiteral("map"));
}

int run(const QStringList& arguments)
{
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    if (command.isEmpty())
        return usageError(QStringLiteral("missing command"), QString());
    if (command == QLatin1String("-h") || command == QLatin1String("--help"))
        return showHelp(MainHelp);
    if (command == QLatin1String("--version")) {
        standardOutput() << "cstool " << QCoreApplication::applicationVersion() << '\n';
        standardOutput().flush();
        return ExitOk;
    }
    if (command == QLatin1String("check")) {
        Arguments args{command, CheckHelp, 1, true, true};
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : checkPaths(args.values, args.format);
    }
    if (command == QLatin1String("map"))
        return runMap(rest);
    if (command == QLatin1String("show")) {
        Arguments args{command, ShowHelp, 2, false, true};
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : showTemplate(args.values.at(0), args.values.at(1), args.format);
    }
    if (command == QLatin1String("actions")) {
        Arguments args{command, ActionsHelp, 1, false, true};
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : listActions(args.values.at(0), args.format);
    }
    if (command == QLatin1String("find")) {
        Arguments args{command, FindHelp, 2};
        args.hasFormat = true;
        args.hasLimit = true;
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : findActions(args.values.at(0), args.values.at(1), args.limit, args.format);
    }
    if (command == QLatin1String("shortcuts")) {
        Arguments args{command, ShortcutsHelp, 1, true, true};
        const int parsed = args.parse(rest);
        return parsed >= 0 ? parsed : showShortcuts(args.values.at(0), args.values.mid(1), args.format);
    }
    if (command.startsWith(QLatin1Char('-')))
        return usageError(QStringLiteral("unknown option \"%1\"").arg(command), QString());
    return usageError(QStringLiteral("unknown command \"%1\"").arg(command), QString());
}

} // namespace

QTextStream& standardOutput()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& standardError()
{
    static QTextStream stream(stderr);
    return stream;
}

bool isDirectoryArgument(const QString& directory)
{
    if (QFileInfo(directory).isDir())
        return true;
    complain(QStringLiteral("%1: not a directory").arg(directory));
    return false;
}

void complain(const QString& message)
{
    standardError() << "cstool: " << message << '\n';
    standardError().flush();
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
    return run(QCoreApplication::arguments().mid(1));
}
