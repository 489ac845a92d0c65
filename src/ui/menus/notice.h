#pragma once

namespace fb {

class Popup;

/// Tells the player, for a moment, that the price is not covered. The popup hides itself, whatever becomes of
/// the panel that asked.
void ShowTooPoor(Popup& popup);

}  // namespace fb
