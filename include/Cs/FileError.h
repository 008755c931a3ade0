#pragma once

#include <Cs/velt_cs_export.h>

#include <QString>

namespace KALDOR {
namespace VELT {
namespace Cs {

/// The first fault a reader or checker found in a file, in a form tools can
/// format themselves (the library prints the same facts in its own messages).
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
    qint64 line = 0;   ///< line of the fault, from 1; 0 for an open error
    qint64 column = 0; ///< column of the fault; 0 for an open error
    QString message; ///< the library's message text, e.g. "Unexpected element: x"

    /// Whether a fault was found.
    bool hasError() const { return kind != NoError; }
};

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
