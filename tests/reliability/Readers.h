#pragma once

#include <Cs/FileError.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The readers of files that third parties write, behind one face, so that
// every hostile input is tried on each of them.
namespace Reliability {

struct ReadOutcome
{
    bool ok = false;
    KALDOR::VELT::Cs::FileError error;
    QStringList values; ///< every text the reader kept: names, properties, entries
};

// Where a reader takes text from in a file of its format, to build hostile
// files around. Each part is a piece of XML without the declaration.
struct Format
{
    QByteArray textBefore, textAfter; ///< around character data the reader keeps
    QByteArray attrBefore, attrAfter; ///< around an attribute value the reader keeps
    QByteArray nestBefore, nestAfter; ///< around the deepest place elements may go
    bool skipsNested;                 ///< whether well-formed elements there are passed over
};

struct Reader
{
    const char* name;
    QString fileName; ///< the name its files have
    QString fixture;  ///< a valid file of its format in VELT_TEST_DATA
    Format format;
    ReadOutcome (*read)(const QString& path);
    bool keepsValues; ///< false for the checker, which builds nothing
};

const std::vector<Reader>& readers();

} // namespace Reliability
