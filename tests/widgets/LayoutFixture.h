#pragma once

#include <Cs/UiLayout.h>

namespace KALDOR::VELT::Cs {
class ActionPool;
} // namespace KALDOR::VELT::Cs

// A small layout over the actions of `fillPool`: the menu "draw" (ID_LINE,
// a separator, the submenu "more" with ID_CIRCLE, ID_MISSING_A, the widget
// action ID_LAYER), the hidden menu "secret" (ID_MOVE), the ribbon "ribbon"
// with tab "home" (group "shapes": ID_LINE large, ID_CIRCLE, ID_MISSING_B,
// ID_LAYER; hidden group "quiet": ID_MOVE) and the hidden tab "later", and
// the toolbar "quick" (ID_MOVE, a separator, ID_MISSING_A, ID_LINE). The
// names ID_MISSING_A and ID_MISSING_B are no actions of the pool.
KALDOR::VELT::Cs::UiLayout sampleLayout();

// Gives `pool` the actions ID_LINE (with a shortcut and a hint), ID_CIRCLE,
// ID_MOVE and the widget action ID_LAYER, whose widget, a combo box, is made
// by a factory registered on the first call.
void fillPool(KALDOR::VELT::Cs::ActionPool& pool);
