/*
 * Hands the game's component types to the component registry in one call, in groups that follow
 * the areas of the game, from staging and walkthrough to zones and camera. The types are passed as
 * template arguments, so the work here is only naming them, and no component is created.
 */
#include "app/component_types.h"

#include "game/access_compoment.h"
#include "game/camera/camera_behaviour.h"
#include "game/camera/camera_companions.h"
#include "game/camera/camera_offset_behaviour.h"
#include "game/fade_camera.h"
#include "game/game.h"
#include "game/load_next_level.h"
#include "game/loadingscene.h"
#include "game/mission.h"
#include "game/pooling_manager.h"
#include "game/progression/api_database.h"
#include "game/progression/data_character_ingame.h"
#include "game/progression/manager_player_pref.h"
#include "game/sound_data_manager.h"
#include "game/staging/boss_intro.h"
#include "game/staging/comix_level.h"
#include "game/staging/mini_boss_logic.h"
#include "game/walkthrough/audio_manger.h"
#include "game/walkthrough/help_pages.h"
#include "game/walkthrough/master_tutorial.h"
#include "game/zones/game_zone.h"
#include "game/zones/game_zone_dojo.h"
#include "game/zones/spawn_zone.h"
#include "platform/scene/component_registry.h"

namespace fb {

// Nothing here finds types by itself: a new component needs its header included above and its name
// in one of these lists.
void RegisterGameTypes() {
  ComponentRegistry::Add<IntroMiniBoss, CompomentIntro, ComixLevel, ComixLevelHD, TriggerShowAssets,
                         MiniBossLogic>();

  ComponentRegistry::Add<AudioManger, HelpControll, HelpLoading, TipHelp, MasterTutorial>();

  // Game is listed like the others, though its WhenCreated lets only the first instance live.
  ComponentRegistry::Add<Game, Loadingscene, AccessCompoment, AllCompoment, GameCompoment>();
  ComponentRegistry::Add<APIDatabase, ManagerPlayerPref, SaveDataCharacter, SaveDataItems, SaveDataSkill,
                         SaveOtherData, AllEnumData, ScriptableObjectCombatEnemy, DataCharacterIngame,
                         RegenDataCharacterIngame>();
  // The two fades are named by their own types; the base they share, ScreenFade, is not in the
  // list.
  ComponentRegistry::Add<Mission, SoundDataManager, TriggerMusic, PoolingManager, LoadNextLevel,
                         ClearAndLoadNextLevel, FadeCamera, FadeCameraArena>();
  ComponentRegistry::Add<GameZone, GameZoneDojo, SpawnZone, SpawnDojo, SpawnPoint, SpawnPointEnemy,
                         SpawnPointPlayer, SetDataEnemyArena>();
  // TriggerCameraShowSomething's Waypoint is a plain struct and no component, so it stays out and
  // is described through the WayPoints field.
  ComponentRegistry::Add<CameraBehaviour, CameraOffsetBehaviour, TriggerCamera, TriggerCameraShowSomething,
                         CameraFadingObstacles, AudioListenerBehaviour, CameraTargetAttributes>();
}

}  // namespace fb
