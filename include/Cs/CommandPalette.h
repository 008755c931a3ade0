#pragma once

#include <Cs/velt_cs_export.h>

#include <QFrame>
#include <QString>

QT_BEGIN_NAMESPACE
class QAction;
class QLineEdit;
class QListView;
class QSettings;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class ActionPool;
class ActionSearch;
class ActionSearchModel;
class CommandLine;
class CommandPaletteImpl;

/// A command palette: a line edit over the ranked list of the actions that
/// match what is typed (an `ActionSearch` shown through an
/// `ActionSearchModel`), shown on top of a window.
///
/// Each row shows the action's icon, its display text with the matched
/// letters in bold, a toggle's state ("On" or "Off") and its shortcut at the
/// row's end, and beneath them the action's hint with its category (the
/// action's form) at the end. With nothing typed, the recently used actions
/// come first under the title "Recently used", the others under "Other
/// commands". With no hit, "No matching command" shows instead of the list.
///
/// Keys while it is open, whatever shortcuts the actions hold: Up, Down,
/// Page Up and Page Down choose, Enter triggers the chosen action as its menu
/// entry would (a disabled one leaves the palette open), Escape closes. A
/// click on a row triggers it; a click anywhere else, or the focus leaving
/// the line edit, closes the palette. Its colours are those of the palette
/// and style of the application.
class VELT_CS_EXPORT CommandPalette : public QFrame
{
    Q_OBJECT

public:
    /// What the rows of `list()` hold besides the roles of
    /// `ActionSearchModel`, Qt::CheckStateRole (for an action that can be
    /// checked), Qt::AccessibleTextRole (the display text) and
    /// Qt::AccessibleDescriptionRole (category, shortcut, state and hint).
    enum Role {
        CategoryRole = Qt::UserRole + 64, ///< QString: the action's form ("Draw", "Modify", ...)
        SectionRole,                      ///< QString: the title of the section the row begins, else empty
    };
    Q_ENUM(Role)

    /// Searches the actions of `pool` (not owned; may be null, then nothing is
    /// found) and shows over `window`, its Qt parent, which owns it and must
    /// not be null.
    CommandPalette(ActionPool* pool, QWidget* window);
    /// Leaves the pool and its actions as they are.
    ~CommandPalette() override;

    /// Restores the recent list saved in `settings` (not owned; null keeps it
    /// in memory only) and saves it there whenever it changes, under the key
    /// "palette/recent".
    void keepRecentIn(QSettings* settings);
    /// Counts each command started at `commandLine` (not owned; null stops)
    /// as a use of the action whose script is that command's name (see
    /// `ActionSearch::recordCommand`); one command line at a time.
    void countCommandsOf(CommandLine* commandLine);

    /// Shows the palette over its window with `query` typed in, and gives its
    /// line edit the focus; Escape and a trigger give it back to the widget
    /// that had it.
    void open(const QString& query = QString());
    /// An action that opens the palette, owned by the palette and added to
    /// its window, so that a shortcut given to it works anywhere in the
    /// window. It has no shortcut until the application gives it one.
    QAction* openAction() const;

    /// The hits shown; the list's own model adds the roles above to them.
    /// Owned by the palette.
    ActionSearchModel* model() const;
    /// The search behind the hits; owned by the palette.
    ActionSearch* search() const;
    /// The line edit the query is typed in; owned by the palette.
    QLineEdit* lineEdit() const;
    /// The list of hits; owned by the palette.
    QListView* list() const;

protected:
    /// Takes the palette's keys from its line edit and follows its window's
    /// size.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Starts watching for presses outside the palette.
    void showEvent(QShowEvent* event) override;
    /// Stops watching for presses outside the palette.
    void hideEvent(QHideEvent* event) override;

private:
    friend class CommandPaletteImpl;
    CommandPaletteImpl* d;
};

} // namespace KALDOR::VELT::Cs
