#include <Cs/Action.h>

// Built only while ActionClone.cpp is not in the tree, so that the library
// links on its own; it makes no clones.
namespace KALDOR {
namespace VELT {
namespace Cs {

QAction* Action::clone(QObject*, const QIcon&, const QString&, int)
{
    return nullptr;
}

QAction* Action::clone(QObject* parent, int type)
{
    return clone(parent, QIcon(), QString(), type);
}

} // namespace Cs
} // namespace VELT
} // namespace KALDOR
