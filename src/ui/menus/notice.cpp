/*
 * Shows a popup for 1.3 seconds; a repeated call drops the pending hide, so the time starts anew.
 */
#include "ui/menus/notice.h"

#include "platform/widgets/popup.h"

namespace fb {

void ShowTooPoor(Popup& popup) {
  popup.Show();
  popup.CancelCalls("Hide");
  popup.CallLater("Hide", 1.3f);
}

}  // namespace fb
