#pragma once

#include <Cs/velt_cs_export.h>

#include <QString>

namespace KALDOR::VELT::Cs {

/// The first fault a reader or checker found in a file, in a form tools can
/// format themselves (the library prints the same facts in its own messages;
/// an operation handed a FileError to fill prints nothing).
///
/// Positions are those of Qt's XML reader: `line` counts from 1, and
/// `column` is the offset just after the last character the reader took
/// before it stopped, which is that character's column counted from 1, as
/// editors count. Only a fault before the first character of a line, as in
/// an empty file, has column 0; a tool that shows positions to people should
/// show it as column 1.
struct VELT_CS_EXPORT FileError
{
    /// What went wrong.
    enum Kind {
        NoError,      ///< the file was read without fault
        OpenError,    ///< the file could not be opened; `line` and `column` are 0
        ContentError, ///< malformed or invalid content at `line`:`column`
        WriteError,   ///< the file could not be written; `line` and `column` are 0
    };

    Kind kind = NoError; ///< what went wrong; `NoError` until a fault is found
    QString fileName; ///< the file's path as the caller gave it (absolute for the files a map is built from)
    qint64 line = 0;   ///< line of the fault, from 1; 0 for an open or write error
    qint64 column = 0; ///< column of the fault, from 1 (0 before a line's first character); 0 for an open or write error
    QString message; ///< the library's message text, e.g. "Unexpected element: x"

    /// Whether a fault was found.
    bool hasError() const { return kind != NoError; }

    /// The fault as tools print it, "file:line:column: message", with the
    /// parts that are known only: "file: message" without a line (an open
    /// or write error), "line:column: message" without a file name, the
    /// message alone without either; a column 0 is shown as 1, and a column
    /// without a line is not shown. Empty when nothing is known.
    QString toString() const;
};

} // namespace KALDOR::VELT::Cs
