#pragma once

#include <memory>

#include "ui/menus/stat_texts.h"

namespace fb {

class Button;
class Image;
class Popup;
class ProgressBar;
class UICharacterItemEquip;

/// The panel on which gold buys a chance to raise an item's level. The outcome is drawn and saved with the
/// payment; the bar only tells it, so nothing is lost when the panel goes away before the bar has ended.
class UIUpgradeItems : public Component {
 public:
  static constexpr int kTopLevel = 15;

  static TypeItemRate CheckRateItem(int level);

  void Describe(Description& d) override;
  void WhenDisabled() override { EndBar(); }
  void EveryFrame() override;

  void ShowDataUpgarade(std::shared_ptr<DataItem> item);
  void UpgradeItem();

  StatTexts current;
  StatTexts next;
  Ref<Text> m_txtRateSuccess, m_txtGoldNeed, m_txlvl, m_txtnextLvl, m_txtRateItem;
  Ref<Image> m_iconItem;
  Ref<Button> m_btUpgrade;
  Ref<Button> m_BtClose;
  Ref<Popup> m_popupNotGold;
  Ref<UICharacterItemEquip> m_EquiItemCharacter;
  std::shared_ptr<DataItem> m_DataItemCurrent = std::make_shared<DataItem>();
  const AddValueItemUpgrade* m_dataAddUpgrade = nullptr;
  float m_rateSuccess = 0;
  bool m_startUpgrade = false;
  bool m_upgradeSucess = false;
  Ref<ProgressBar> m_progress;
  Ref<SceneObject> m_ObjProcess;
  int m_GoldUpgrade = 0;
  /// Where the bar of a failure turns back; negative once it has.
  float valueRandom = 0;

 private:
  void UpdateNextValueUpgarade(const AddValueItemUpgrade* row);
  void AddValueDataItem();
  void StepSuccess();
  void StepFailure();
  Sequence ShowSuccess();
  void EndBar();
};

}  // namespace fb
