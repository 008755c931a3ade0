#pragma once

#include <QByteArray>
#include <QDebug>
#include <QLoggingCategory>

namespace KALDOR::VELT::Cs {

// Every debug message of the library goes out in the category "velt.cs", so
// that applications filter it with QT_LOGGING_RULES ("velt.cs.debug=false")
// or QLoggingCategory::setFilterRules.
Q_DECLARE_LOGGING_CATEGORY(lcCs)

// A debug message of the library, without file, line or function; the
// stream applies QDebug's usual spacing and quoting. Writes nothing while
// the category's debug level is off.
QDebug debugStream();

// One finished line as a debug message, taken as data: names and messages
// may hold '%'.
void debugLine(const QByteArray& line);

} // namespace KALDOR::VELT::Cs
