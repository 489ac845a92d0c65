/*
 * Registers the component classes of the menus, overlays, play screen, score and sprites with the
 * scene's component registry, in one function that the application can call. The headers above
 * supply the classes named in the lists, so a header and its entries belong together.
 */
#include "app/component_types.h"

#include "platform/scene/component_registry.h"
#include "ui/controls/input_component.h"
#include "ui/menus/character_preview.h"
#include "ui/menus/character_screen.h"
#include "ui/menus/currencies.h"
#include "ui/menus/item_panels.h"
#include "ui/menus/loading_bar.h"
#include "ui/menus/main_menu.h"
#include "ui/menus/skill_panels.h"
#include "ui/menus/ui_menu_controll.h"
#include "ui/menus/ui_options.h"
#include "ui/menus/ui_upgrade_items.h"
#include "ui/menus/world_map.h"
#include "ui/overlay/gui_manager.h"
#include "ui/overlay/readouts.h"
#include "ui/overlay/ui_manager.h"
#include "ui/play/arena_ui.h"
#include "ui/play/health_boss_ui.h"
#include "ui/play/skill_countdown.h"
#include "ui/play/ui_character_ingame.h"
#include "ui/play/ui_controll_character.h"
#include "ui/play/ui_ingame.h"
#include "ui/play/ui_pause.h"
#include "ui/score/score_manager.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb {

// A new component in these headers is not registered here until its class is added to one of the
// lists. Helpers that don't derive from `Component`, such as `TouchEvent` and `InputInterface`
// beside `InputComponent`, stay out of them.
void RegisterUiTypes() {
  ComponentRegistry::Add<ShowModelCharacter, UIRotationCharacter, ShowSkill3D, UIStatCharacter, UISlotEquip,
                         UICharacterItemEquip, UICharacterList, UISlotItem, UIinventory, UIInforItem,
                         LoadingBar, UIPanelSave, NewBehaviourScript, GameObjectByButton, MainMenu,
                         UISkillUpgrade, UICharacterSkill, UIMenuControll, OptionButton, UIOptions,
                         OptionLanguages, UIUpgradeItems, MapControll, MapClick, ExitMapClick>();
  ComponentRegistry::Add<SpriteManager, SpriteUI, SpriteEffectsManager, GuiManager, UIManagerMonoAdapter>();
  ComponentRegistry::Add<FpsCounter, GuiTextDebug, Currencies, ScoreManager, InputComponent>();
  ComponentRegistry::Add<UIObject, UIIngame, UIPause, PanelDeathArena, ArenaUI, UICharacterIngame,
                         UIControllCharacter, UIControllCombat, SkillCountdown, HealthBossUI>();
}

}  // namespace fb
