#pragma once

#include "Impl.h"

#include <Cs/ActionSearch.h>

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QString>

namespace KALDOR::VELT::Cs {

class Action;
class ActionSearchModel;

class ActionSearchModelImpl : public Impl<ActionSearchModel>
{
public:
    explicit ActionSearchModelImpl(ActionSearchModel* model, ActionSearch* search)
        : q(model)
        , search(search)
    {
    }

    // Whether `index` is one of the rows.
    bool holds(const QModelIndex& index) const;
    // Runs the query and resets the rows.
    void run();
    // Runs the query once control is back in the event loop: changes come in
    // bursts (a file of actions loading), one run is enough for all.
    void schedule();

    ActionSearchModel* q;
    QPointer<ActionSearch> search;
    QString query;
    int limit = 50;
    QList<ActionSearch::Hit> hits;
    // The actions of the rows, watched for changes.
    QList<QPointer<Action>> watched;
    bool scheduled = false;
};

} // namespace KALDOR::VELT::Cs
