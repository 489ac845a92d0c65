#include "app/component_types.h"

#include "platform/scene/component_registry.h"
#include "ui/menus/character_preview.h"
#include "ui/menus/character_screen.h"
#include "ui/menus/item_panels.h"
#include "ui/menus/loading_bar.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/skill_panels.h"
#include "ui/menus/ui_menu_controll.h"
#include "ui/menus/ui_options.h"
#include "ui/menus/ui_upgrade_items.h"
#include "ui/menus/world_map.h"

namespace fb {

void RegisterUiTypes() {
  ComponentRegistry::Add<ShowModelCharacter, UIRotationCharacter, ShowSkill3D, UIStatCharacter, UISlotEquip,
                         UICharacterItemEquip, UICharacterList, UISlotItem, UIinventory, UIInforItem,
                         LoadingBar, UIPanelSave, NewBehaviourScript, GameObjectByButton, MainMenu,
                         UISkillUpgrade, UICharacterSkill, UIMenuControll, OptionButton, UIOptions,
                         OptionLanguages, UIUpgradeItems, MapControll, MapClick, ExitMapClick>();
}

}  // namespace fb
