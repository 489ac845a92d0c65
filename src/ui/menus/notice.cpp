#include "ui/menus/notice.h"

#include "platform/widgets/popup.h"

namespace fb {

Sequence ShowFor(Ref<SceneObject> notice, float seconds) {
  notice->SetActive(true);
  co_await Seconds(seconds);
  notice->SetActive(false);
}

void ShowTooPoor(Popup& popup) {
  popup.Show();
  popup.CancelCalls("Hide");
  popup.CallLater("Hide", 1.3f);
}

}  // namespace fb
