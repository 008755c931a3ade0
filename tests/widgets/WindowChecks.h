#pragma once

// What every window of the library is held to: the keyboard alone reaches
// its controls in the order of its layout, and each control tells assistive
// technology what it is.

#include <QAccessible>
#include <QString>

#include <vector>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// One stop of a walk with Tab: the control's object name and the role it
// gives assistive technology.
struct TabStop
{
    const char* name;
    QAccessible::Role role;
};

// Presses Tab in the focus widget of `window` (which must be active) once per
// stop and checks that the focus lands on each stop in turn, visibly (a shown
// control with focus), with a non-empty accessible name and the stop's
// role; then that one more Tab comes back to the first stop, and that
// Shift+Tab walks back. The focus starts on the first stop.
void walkWithTab(QWidget* window, const std::vector<TabStop>& stops);

// Checks that each letter marked as a mnemonic ("&") on the shown buttons
// and labels of `window` stands for one control only, and that there are
// at least `least` of them.
void expectUniqueMnemonics(QWidget* window, int least);

// Checks that no part of `window` has colours of its own: no style sheet,
// no palette set on it, so that each follows the application's palette.
void expectColoursFromThePalette(QWidget* window);

// The accessible name of `widget`, empty when it has none.
QString accessibleName(QWidget* widget);
// The accessible description of `widget`.
QString accessibleDescription(QWidget* widget);
