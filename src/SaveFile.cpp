#include "SaveFile.h"

#include <QSaveFile>

namespace KALDOR {
namespace VELT {
namespace Cs {

bool saveAtomically(const QString& fileName, const std::function<bool(QIODevice*)>& write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // commit() does not notice when writing out the buffered tail fails (a
    // full disk) and would put a cut-off file in place of the old one: the
    // flush must succeed first.
    if (!write(&file) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
