#pragma once

#include <Cs/CommandPalette.h>

#include "Impl.h"

#include <QMetaObject>
#include <QPointer>
#include <QSettings>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

namespace KALDOR::VELT::Cs {

class CommandPaletteImpl : public Impl<CommandPalette>
{
public:
    explicit CommandPaletteImpl(CommandPalette* palette) : q(palette) {}

    // Sets the palette's place and height over its window for the rows shown.
    void place();
    void choose(int row);
    void triggerChosen();
    // Closes the palette, giving the focus back to where it was when it
    // opened.
    void close();
    // Acts on one of the palette's keys typed in its line edit; false for
    // any other key.
    bool steer(int key);

    CommandPalette* q;
    ActionSearch* search = nullptr;
    ActionSearchModel* model = nullptr;
    QLineEdit* edit = nullptr;
    QListView* list = nullptr;
    QLabel* noMatch = nullptr;
    QAction* openAction = nullptr;
    // Closes the palette at a press elsewhere; installed while it shows.
    QObject* outsidePresses = nullptr;
    // Not owned; forgotten when it goes.
    QPointer<QSettings> settings;
    QMetaObject::Connection commands;
    // Where the focus was when the palette opened.
    QPointer<QWidget> returnFocus;
};

} // namespace KALDOR::VELT::Cs
