#include "app/component_types.h"

#include "game/access_compoment.h"
#include "game/loadingscene.h"
#include "game/progression/api_database.h"
#include "game/progression/manager_player_pref.h"
#include "game/walkthrough/audio_manger.h"
#include "game/walkthrough/help_pages.h"
#include "game/walkthrough/master_tutorial.h"
#include "platform/scene/component_registry.h"

namespace fb {

void RegisterGameTypes() {
  ComponentRegistry::Add<AudioManger, HelpControll, HelpLoading, TipHelp, MasterTutorial>();

  ComponentRegistry::Add<Loadingscene, AccessCompoment, AllCompoment, GameCompoment>();
  ComponentRegistry::Add<APIDatabase, ManagerPlayerPref, SaveDataCharacter, SaveDataItems, SaveDataSkill,
                         SaveOtherData, AllEnumData, ScriptableObjectCombatEnemy>();
}

}  // namespace fb
