#pragma once

#include "Impl.h"

#include <QList>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QTabWidget;
class QVBoxLayout;
class QWidget;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class Ribbon;

class RibbonImpl : public Impl<Ribbon>
{
public:
    explicit RibbonImpl(Ribbon* ribbon) : q(ribbon) {}

    struct Item
    {
        QPointer<QAction> action;
        // The button, or the widget a QWidgetAction gave.
        QPointer<QWidget> shown;
    };
    struct Group
    {
        QWidget* frame = nullptr;
        QHBoxLayout* row = nullptr;
        // The column small buttons go into, null until one is needed.
        QVBoxLayout* column = nullptr;
        int inColumn = 0;
        QLabel* label = nullptr;
        QList<Item> items;
    };
    struct Tab
    {
        QWidget* page = nullptr;
        QHBoxLayout* groups = nullptr;
        QList<Group> groupList;
    };

    Group* group(int tab, int group);
    // The small buttons' column with room for one more, begun when needed.
    QBoxLayout* smallColumn(Group& group);

    Ribbon* q;
    QTabWidget* tabs = nullptr;
    QList<Tab> tabList;
};

} // namespace KALDOR::VELT::Cs
