#include <Cs/Builder.h>

#include <Cs/Factory.h>

#include <QList>
#include <QSharedPointer>
#include <QWidget>

#include <algorithm>

namespace KALDOR::VELT::Cs {

namespace {

using FactoryList = QList<QSharedPointer<Factory>>;

// Built on first use and destroyed with the library's static data, which
// destroys the factories still registered.
FactoryList& factories()
{
    static FactoryList list;
    return list;
}

FactoryList::iterator find(FactoryList& list, const Factory* factory)
{
    return std::find_if(list.begin(), list.end(),
                        [factory](const QSharedPointer<Factory>& entry) { return entry.data() == factory; });
}

// Asks the factories in order and returns the first non-null answer. The
// snapshot shares ownership, so a factory removed while it is being asked
// (even by itself) lives until the lookup is over.
template <typename Result, typename Ask>
Result* lookup(Ask ask)
{
    const FactoryList snapshot = factories();
    for (const QSharedPointer<Factory>& factory : snapshot) {
        if (Result* result = ask(*factory))
            return result;
    }
    return nullptr;
}

} // namespace

bool Builder::appendFactory(Factory* factory)
{
    FactoryList& list = factories();
    if (!factory || find(list, factory) != list.end())
        return false;
    list.append(QSharedPointer<Factory>(factory));
    return true;
}

bool Builder::removeFactory(Factory* factory)
{
    FactoryList& list = factories();
    if (!factory)
        return false;
    const auto it = find(list, factory);
    if (it == list.end())
        return false;
    // The factory dies on leaving, once the registry is consistent again, so
    // its destructor may use the Builder.
    const QSharedPointer<Factory> removed = *it;
    list.erase(it);
    return true;
}

QWidget* Builder::createWidget(const QString& className, QWidget* parent)
{
    return lookup<QWidget>([&](Factory& f) { return f.createWidget(className, parent); });
}

QObject* Builder::createMapper(const QString& className, QObject* parent)
{
    return lookup<QObject>([&](Factory& f) { return f.createMapper(className, parent); });
}

QObject* Builder::createObject(const QString& className, QObject* parent)
{
    return lookup<QObject>([&](Factory& f) { return f.createObject(className, parent); });
}

} // namespace KALDOR::VELT::Cs
