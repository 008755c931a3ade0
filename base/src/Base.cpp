/*
 * Keeps one process-wide table from function type number to an untyped, unowned pointer; storing
 * null erases the entry, so an absent function has a single form.
 */
#include <VELT/Base.h>

#include <QHash>

namespace KALDOR::VELT::Ap {

struct Base::Data
{
    QHash<int, void*> functions;
};

Base::Base() : d(new Data) {}

Base::~Base()
{
    delete d;
}

Base* Base::instance()
{
    static Base base;
    return &base;
}

void* Base::function(Function::Type type) const
{
    return d->functions.value(int(type), nullptr);
}

void Base::setFunction(Function::Type type, void* function)
{
    if (function)
        d->functions.insert(int(type), function);
    else
        d->functions.remove(int(type));
}

} // namespace KALDOR::VELT::Ap
