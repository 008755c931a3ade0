#pragma once

#include "Impl.h"

#include <Cs/ActionPool.h>
#include <Cs/ActionSearch.h>
#include <Cs/UiLayout.h>
#include <Cs/UiLayoutBuilder.h>

#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTreeWidget>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class UiLayoutEditor;
class UiLayoutEditorImpl;

// The list of actions: a drag carries the chosen actions' names.
class LayoutActionList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
#else
    QMimeData* mimeData(const QList<QListWidgetItem*> items) const override;
#endif
    // Reached from the keyboard with nothing chosen, chooses the current
    // row, else the first, so that Add works at once.
    void focusInEvent(QFocusEvent* event) override;
};

// The layout's tree. Drops are the editor's edits of the layout: the tree
// never moves its own items, it is filled again from the layout instead.
class LayoutTree : public QTreeWidget
{
public:
    LayoutTree(UiLayoutEditorImpl* editor, QWidget* parent) : QTreeWidget(parent), editor(editor) {}

protected:
    QStringList mimeTypes() const override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
#else
    QMimeData* mimeData(const QList<QTreeWidgetItem*> items) const override;
#endif
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Delete removes the chosen item.
    void keyPressEvent(QKeyEvent* event) override;

private:
    UiLayoutEditorImpl* editor;
};

class UiLayoutEditorImpl : public Impl<UiLayoutEditor>
{
public:
    UiLayoutEditorImpl(UiLayoutEditor* editor, ActionPool* pool) : q(editor), pool(pool), search(pool) {}

    // Where a new item goes: into container `id` (empty: the top level) at
    // `index`.
    struct Place
    {
        QString id;
        int index = -1;
        bool valid = false;
    };

    // The editor's panes, in reading order, and what joins them.
    void makeWidgets();
    QWidget* makeActionsPane(QWidget* parent);
    QWidget* makeAddPane(QWidget* parent);
    QWidget* makeLayoutPane(QWidget* parent);
    QVBoxLayout* makeItemButtons(QWidget* pane);
    QHBoxLayout* makeBottomRow();
    void connectWidgets();
    void fillActions();
    // Fills the tree from `edited`, then selects the item at `select`
    // (a container id, or a container's item by index).
    void fillTree();
    QTreeWidgetItem* itemFor(const QString& id, int index = -1) const;
    void select(const QString& id, int index = -1);
    void updateButtons();
    void changed(const QString& id, int index = -1);
    void status(const QString& text);

    // What the selected tree item is.
    bool isContainer(const QTreeWidgetItem* item) const;
    QString containerOf(const QTreeWidgetItem* item) const;
    int indexOf(const QTreeWidgetItem* item) const;
    QStringList chosenActions() const;
    Place addPlace() const;
    Place dropPlace(const QPoint& at) const;

    // The edits of an Add and of a drop, made on `layout` alone: a drag
    // tries them on a copy, the drop and the buttons on the edited layout.
    // The index of the last action inserted (-1: none), with the names
    // refused in `*refused` when not null; and whether the selected item
    // moved, with its new index in `*landed` when not null.
    int insertActions(UiLayout& layout, const QStringList& names, const Place& place, QStringList* refused) const;
    bool moveSelectedIn(UiLayout& layout, const Place& place, int* landed) const;

    void addActions(const QStringList& names, const Place& place);
    void addSeparator();
    void removeSelected();
    void moveSelected(int by);
    bool moveSelectedTo(const Place& place);
    void newContainer(UiLayout::Kind kind, bool submenu = false);
    void rename(const QString& id, const QString& title);
    void toggleHidden();
    void toggleLarge();
    void resetSelected();
    void resetAll();
    void resetContainer(const QString& id);
    QString freshId(UiLayout::Kind kind) const;

    UiLayoutEditor* q;
    QPointer<ActionPool> pool;
    ActionSearch search;
    UiLayout shipped;
    UiLayout edited;
    QString changesFile;
    QString error;
    QPointer<UiLayoutBuilder> builder;
    QPointer<QMainWindow> window;
    QSet<QString> collapsed;

    // Holds the views and buttons whose slots use this.
    QWidget* body = nullptr;
    QLineEdit* filter = nullptr;
    LayoutActionList* actions = nullptr;
    // Says that the list is cut short.
    QLabel* more = nullptr;
    LayoutTree* tree = nullptr;
    QPushButton* add = nullptr;
    QPushButton* separator = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QToolButton* create = nullptr;
    QPushButton* renameButton = nullptr;
    QPushButton* hide = nullptr;
    QCheckBox* large = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* resetAllButton = nullptr;
    QLabel* message = nullptr;
    QAction* newMenu = nullptr;
    QAction* newSubmenu = nullptr;
    QAction* newToolbar = nullptr;
    QAction* newTab = nullptr;
    QAction* newGroup = nullptr;
};

} // namespace KALDOR::VELT::Cs
