#pragma once

#include <QDialog>

QT_BEGIN_NAMESPACE
class QKeyEvent;
class QKeySequence;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {
class ShortcutScheme;
} // namespace KALDOR::VELT::Cs

class UserShortcuts;

// The "Keyboard Shortcuts" dialog: every action with its shortcut and its
// default, filtered by what the user types; a key recorder that marks the
// actions a sequence would conflict with while it is typed, and offers to
// take the key from them; Clear, Reset and Reset All. The actions take each
// change at once so that it can be tried; OK or Apply saves the changes to
// the user's scheme, Cancel puts back the shortcuts of the last save.
//
// In the recorder Escape cancels the recording, Backspace empties it and
// Enter assigns it; with nothing recorded they cancel and confirm the
// dialog. Those keys and Tab are never recorded alone.
class ShortcutEditor : public QDialog
{
    Q_OBJECT

public:
    // Edits the shortcuts of `shortcuts` (not owned).
    explicit ShortcutEditor(UserShortcuts* shortcuts, QWidget* parent = nullptr);
    ~ShortcutEditor() override;

    // Selects the row of `action`; false when there is none.
    bool selectAction(const QString& action);
    // The action of the selected row; empty when none is, or it is filtered
    // away.
    QString selectedAction() const;

    // Saves the changes; false, with the reason in the status line, when the
    // file cannot be written.
    bool applyChanges();
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool recorderKey(QKeyEvent* event);
    void fill();
    void refresh();
    void applyFilter(const QString& text);
    void onSelection();
    void onRecorded(const QKeySequence& keys);
    bool assign();
    void takeKey();
    void clearShortcut();
    void resetSelected();
    void confirmResetAll();
    void changed();
    void keepAsSaved();

    UserShortcuts* m_shortcuts;
    // The user's layer as last saved, put back by Cancel.
    KALDOR::VELT::Cs::ShortcutScheme* m_saved;
    bool m_unsaved = false;
    // Keys were typed into the recorder since it showed the selected row's.
    bool m_recording = false;
    QLineEdit* m_filter;
    QTableWidget* m_table;
    QKeySequenceEdit* m_recorder;
    QLabel* m_conflict;
    QPushButton* m_assign;
    QPushButton* m_take;
    QPushButton* m_clear;
    QPushButton* m_reset;
    QPushButton* m_resetAll;
    QPushButton* m_ok;
    QPushButton* m_apply;
    QLabel* m_status;
};
