#pragma once

#include <QFrame>

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
class QListView;
class QSettings;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {
class ActionPool;
class ActionSearch;
class ActionSearchModel;
} // namespace KALDOR::VELT::Cs

// The command palette: a line edit over the ranked list of the actions that
// match what is typed, shown on top of its parent window. Up and Down choose,
// Enter (or a click) triggers the chosen action as its menu entry would,
// Escape, a click elsewhere or the focus going elsewhere closes; those keys
// are the palette's while it is open, whatever shortcuts the actions hold.
// With nothing typed, the recently used commands come first.
class Palette : public QFrame
{
    Q_OBJECT

public:
    // What the list's rows hold besides those of ActionSearchModel, and
    // Qt::CheckStateRole for an action that can be checked.
    enum Role {
        CategoryRole = Qt::UserRole + 64, // QString: the action's form ("Draw", "Modify", ...)
        SectionRole,                      // QString: the title of the section the row begins, else empty
    };

    // Searches the actions of `pool` (not owned); `parent` is the window it
    // is shown over.
    Palette(KALDOR::VELT::Cs::ActionPool* pool, QWidget* parent);
    ~Palette() override;

    // Restores the recent list saved in `settings` (not owned; null keeps it
    // in memory only) and saves it there whenever it changes.
    void keepRecentIn(QSettings* settings);

    // Shows the palette over its parent with `query` typed in.
    void open(const QString& query = QString());
    // The hits shown; the list's own model adds the roles above to them.
    KALDOR::VELT::Cs::ActionSearchModel* model() const;
    KALDOR::VELT::Cs::ActionSearch* search() const;
    QLineEdit* lineEdit() const;
    QListView* list() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    void choose(int row);
    void triggerChosen();

    KALDOR::VELT::Cs::ActionSearch* m_search;
    KALDOR::VELT::Cs::ActionSearchModel* m_model;
    QLineEdit* m_edit;
    QListView* m_list;
    QLabel* m_noMatch;
    QObject* m_outsidePresses;
    QSettings* m_settings = nullptr;
};
