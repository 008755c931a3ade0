#pragma once

#include <Cs/velt_cs_export.h>

#include <QList>
#include <QString>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QAction;
class QToolButton;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class RibbonImpl;

/// A ribbon: tabs titled by their texts, each holding groups titled by a
/// label under them, each holding tool buttons. A large button shows its
/// text under a 32-pixel icon and takes the group's full height; small
/// buttons show their text beside a 16-pixel icon, three to a column.
///
/// The ribbon shows actions as QWidget::addAction does: it does not own
/// them. Each button (and each widget a QWidgetAction gives) is the ribbon's
/// child; a button whose action is destroyed goes with it, and a button
/// follows its action's visibility. To show an `Action`, give the ribbon one
/// of its ribbon clones (`Action::clone(ribbon, Action::RibbonClone)`), which the ribbon then
/// owns as its Qt parent.
class VELT_CS_EXPORT Ribbon : public QWidget
{
    Q_OBJECT

public:
    /// How a button shows its action.
    enum ButtonSize {
        Small, ///< the text beside a 16-pixel icon, three buttons to a column
        Large, ///< the text under a 32-pixel icon, the group's full height
    };
    Q_ENUM(ButtonSize)

    /// Makes an empty ribbon; Qt parent `parent` owns it when not null.
    explicit Ribbon(QWidget* parent = nullptr);
    /// Deletes the buttons, not the actions (but clones parented to the
    /// ribbon go with it as its Qt children).
    ~Ribbon() override;

    /// Appends a tab titled `title`; returns its index.
    int addTab(const QString& title);
    /// Appends a group labelled `title` to tab `tab`; returns its index in the
    /// tab, or -1 (nothing added) when there is no such tab.
    int addGroup(int tab, const QString& title);
    /// Appends `action` (not owned) to group `group` of tab `tab` as a button
    /// of `size`, or, for a QWidgetAction, the widget it gives, in a row of
    /// its own. Returns the button or widget, owned by the ribbon; null (and
    /// nothing added) for a null action or a group that does not exist.
    QWidget* addAction(int tab, int group, QAction* action, ButtonSize size = Small);

    /// The number of tabs.
    int count() const;
    /// The title of tab `tab`; empty for one out of range.
    QString tabText(int tab) const;
    /// The number of groups of tab `tab`; 0 for one out of range.
    int groupCount(int tab) const;
    /// The label of a group; empty for one out of range.
    QString groupTitle(int tab, int group) const;
    /// The actions of a group in their order, owned as they were given;
    /// destroyed ones are left out.
    QList<QAction*> groupActions(int tab, int group) const;
    /// The button showing `action`, owned by the ribbon; null when the
    /// ribbon has none for it (or shows it as a widget).
    QToolButton* button(const QAction* action) const;

    /// The index of the tab in front; -1 without tabs.
    int currentIndex() const;
    /// Brings tab `tab` to the front; an index out of range changes nothing.
    void setCurrentIndex(int tab);

    /// Removes every tab, group and button. The actions stay; a QWidgetAction
    /// gets its widget back.
    void clear();

Q_SIGNALS:
    /// Another tab came to the front; `tab` is its index, -1 when the last
    /// one was removed.
    void currentChanged(int tab);

private:
    friend class RibbonImpl;
    RibbonImpl* d;
};

} // namespace KALDOR::VELT::Cs
