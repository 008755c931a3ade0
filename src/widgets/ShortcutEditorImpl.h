#pragma once

#include <Cs/ShortcutEditor.h>
#include <Cs/ShortcutScheme.h>

#include "Impl.h"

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

class ShortcutManager;

class ShortcutEditorImpl : public Impl<ShortcutEditor>
{
public:
    ShortcutEditorImpl(ShortcutEditor* editor, UserShortcutLayer* shortcuts) : q(editor), shortcuts(shortcuts) {}

    void makeWidgets();
    void connectWidgets();
    ShortcutManager* manager() const;
    // True when the key steers instead of being recorded.
    bool recorderKey(QKeyEvent* event);
    void fill();
    void refresh();
    void applyFilter(const QString& text);
    // Chooses the current row, else the first one shown, when no row is
    // chosen.
    void chooseOnArrival();
    void onSelection();
    void onRecorded(const QKeySequence& keys);
    // Gives the selected action the recorded keys; false, changing nothing,
    // when they conflict or are reserved.
    bool assign();
    void takeKey();
    void clearShortcut();
    void resetSelected();
    void confirmResetAll();
    void changed();
    void keepAsSaved();

    ShortcutEditor* q;
    UserShortcutLayer* shortcuts;
    // The user's layer as last saved, put back by Cancel.
    ShortcutScheme saved;
    bool unsaved = false;
    // Keys were typed into the recorder since it showed the selected row's.
    bool recording = false;
    QLineEdit* filter = nullptr;
    QTableWidget* table = nullptr;
    QKeySequenceEdit* recorder = nullptr;
    QLabel* conflictIcon = nullptr;
    QLabel* conflict = nullptr;
    QPushButton* assignButton = nullptr;
    QPushButton* take = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* resetAll = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* apply = nullptr;
    QLabel* status = nullptr;
};

} // namespace KALDOR::VELT::Cs
