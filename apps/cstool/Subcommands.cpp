// The table of cstool's subcommands.
//
// Adding a subcommand: write its file, say Lint.cpp, with its handler and a
// `Subcommand LintCommand` built field by field (name, arguments, summary,
// help, options, run; see Subcommands.h), add the file to CMakeLists.txt, and
// here its declaration and its row, where cstool's help is to list it. The dispatcher parses --help, --format and the options the
// entry names, counts the arguments its synopsis shows and lists it in
// cstool's help; the handler gets the rest as an Invocation. A subcommand of
// a group is named with both words ("map build"), and the group itself is an
// entry without a handler that gives the group's help.

#include "Subcommands.h"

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
