/*
 * Takes a play scene from its start to its end or its replay. Starting fills the caches, opens the
 * saved zone and shortly afterwards activates the player there. Enemies and cut bodies are then
 * lent from the caches and offered back to them. An arena run, a success and a failure each end in
 * their own way, and a replay resets the zone, loads the save and goes through the same
 * preparation as the first start. CurrentGameZone ties these steps together and must be set before
 * the preparation runs.
 */
#include "game/mission.h"

#include <algorithm>

#include "ai/agent.h"
#include "characters/effects/component_chopped_body.h"
#include "characters/effects/resource_death.h"
#include "characters/interactive/character_move_target_lever.h"
#include "characters/player/component_player.h"
#include "game/camera/camera_behaviour.h"
#include "game/game.h"
#include "game/sound_data_manager.h"
#include "game/zones/game_zone_dojo.h"
#include "game/zones/spawn_point.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/content_check.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "services/ads/manager_ads.h"
#include "ui/overlay/gui_manager.h"
#include "ui/play/ui_ingame.h"
#include "ui/play/ui_object.h"
#include "ui/play/ui_pause.h"
#include "ui/sprites/sprite_effects_manager.h"

namespace fb {
namespace {

using HudMessage = GuiManager::E_HudMessageType;

constexpr float kOpeningFadeSeconds = 2;
// The player waits here during a replay while the zone is reset.
constexpr Vec3 kOutOfSight{0, -1000, 0};

bool IsArenaRun() { return Game::Instance->GameType == E_GameType::Survival; }

float ShadowSize(E_EnemyType type) {
  if (type == E_EnemyType::BossDirize) return 4;
  return type == E_EnemyType::MiniBoss01 ? 1.5f : 1;
}

/// The cuts but the one drawn, those of the same stroke first: the slices down the body, or the cuts across.
std::vector<E_DeadBodyType> OtherCuts(E_DeadBodyType drawn) {
  // Relies on the order of the enum: the cuts from SliceFrontBack on run down the body, those
  // before it across.
  const auto down = [](E_DeadBodyType cut) { return cut >= E_DeadBodyType::SliceFrontBack; };
  std::vector<E_DeadBodyType> cuts;
  for (int cut = 0; cut < static_cast<int>(E_DeadBodyType::Max); ++cut)
    cuts.push_back(static_cast<E_DeadBodyType>(cut));
  std::erase(cuts, drawn);
  // Stable, so that within each of the two groups the cuts keep the order of the enum.
  std::ranges::stable_partition(cuts, [&](E_DeadBodyType cut) { return down(cut) == down(drawn); });
  return cuts;
}

bool LiesClearBy(SceneObject& body, const Agent& victim) {
  // A body without this component has no pieces to measure and counts as lying clear.
  const Ref<ComponentChoppedBody> cut = body.Get<ComponentChoppedBody>();
  return !cut || cut->RoomBy(victim.Object()).has_value();
}

/// The body of the cut drawn, or, where its pieces would lie through a wall, a rail, a prop or someone who
/// stands, of the first other cut with a free body whose pieces lie clear; the one drawn when none does. A
/// body that lies is taken up only for the cut drawn, never to be tried and put back.
Ref<SceneObject> FittingCut(Mission& mission, DeadHumanCache& cache, const Agent& victim,
                            E_DeadBodyType drawn) {
  // Get may take up the body that has lain longest, so this is empty only when the level has no
  // copies of that cut.
  const Ref<SceneObject> body = cache.Get(drawn);
  if (!body || LiesClearBy(*body, victim)) return body;
  for (const E_DeadBodyType other : OtherCuts(drawn)) {
    const Ref<SceneObject> instead = cache.GetFree(other);
    if (!instead) continue;
    if (LiesClearBy(*instead, victim)) {
      // The cache hides the body at once but frees it only half a second later, so a kill in the
      // same moment cannot get it as a free one.
      mission.ReturnDeadBody(*body);
      return instead;
    }
    // Given back before the next cut is tried, so at most two bodies are held at a time.
    mission.ReturnDeadBody(*instead);
  }
  return body;
}

template <class Cache>
void OfferTo(std::vector<Cache>& caches, SceneObject& object) {
  // The caches are asked in turn until one recognises the object as its own. An object that
  // belongs to none is left as it is.
  for (Cache& cache : caches) {
    if (cache.Return(object)) return;
  }
}

void Switch(const Ref<Camera>& camera, bool on) {
  if (camera) camera->SetEnabled(on);
}

void RequestAd() {
  if (ManagerAds::Instance()) ManagerAds::Instance()->ShowAdsFull();
}

/// The player may have died while a lever, a portal or a boss's entrance was in charge.
void UndoScriptedSequence() {
  // The component is there only on some players or at some times, so its absence is no error.
  if (const auto walk = Player::Instance->Object().Get<CharacterMoveTargetLever>()) walk->Abort();
  UIIngame::Instance()->ShowUILever(false);
  UIIngame::Instance()->ShowUI();
  CameraBehaviour::Instance->ReturnToPlayer();
}

}  // namespace

void Mission::Describe(Description& d) {
  d.Field("m_idLevel", m_idLevel);
  d.Field("GameZones", GameZones);
  d.Field("Music", Music);
  d.Field("HumansCache", HumansCache);
  d.Field("DeadBodies", DeadBodies);
  d.Field("AchievementID", AchievementID);
  d.Field("LeaderBoardID", LeaderBoardID);
  d.Field("m_CameraUI", m_CameraUI);
  d.Field("m_ListSpawn", m_ListSpawn);
  // WhenStarted schedules the method by this name, so the two spellings must agree.
  d.Method("PrepareForStart", this, &Mission::PrepareForStart);
}

void Mission::Check(ContentCheck& check) const {
  check.RequireSet(Music, "Music");
  check.RequireAtLeast(GameZones, 1, "GameZones");
  for (const Ref<GameZoneBaze>& zone : GameZones) check.RequireSet(zone, "every entry of GameZones");
  for (const DeadHumanCache& cache : DeadBodies) {
    // DeadHumanCache::Init looks up one path per cut by index, so a shorter list would fail there.
    check.Require(cache.m_deathResouce && cache.m_deathResouce->resourcesDeath.size() >= cache.Cache.size(),
                  "m_deathResouce must name a body for every cut");
  }
}

void Mission::WhenStarted() {
  Game& game = *Game::Instance;
  game.GameState = E_GameState::Game;
  game.CurrentLevel = Scenes::CurrentName();
  for (LiveHumanCache& cache : HumansCache) cache.Init();
  for (DeadHumanCache& cache : DeadBodies) cache.Init();
  // Chosen before the loop below, which opens this zone and closes the others.
  CurrentGameZone = SavedZone();
  for (const Ref<GameZoneBaze>& zone : GameZones) zone == CurrentGameZone ? zone->Enable() : zone->Disable();
  game.LeaderBoardID = LeaderBoardID;
  CallLater("PrepareForStart", 0.1f);
  if (!IsArenaRun()) Settings::RaiseInt("Unlock", m_idLevel);
}

// Serves both the first start and the replay. The current zone must already be chosen and enabled.
void Mission::PrepareForStart() {
  Player::Instance->Object().Send("Activate", CurrentGameZone->PlayerSpawn->Object());
  PlayCalmMusic();
  CurrentGameZone->Restart();
  GuiManager::Instance->Reset();
  GuiManager::Instance->FadeIn(kOpeningFadeSeconds);
}

Ref<GameZoneBaze> Mission::SavedZone() const {
  // A reference, so an index out of range is also corrected in Game: with three zones, -1 or 3
  // becomes 0. At least one zone is needed, which Check demands.
  int& index = Game::Instance->CurrentGameZone;
  if (index < 0 || index >= std::ssize(GameZones)) index = 0;
  return GameZones.at(index);
}

int Mission::GameZoneIndex() const {
  const auto zone = std::ranges::find(GameZones, CurrentGameZone);
  if (zone != GameZones.end()) return static_cast<int>(zone - GameZones.begin());
  Log::Error("Unknow game zone");
  // The callers go on as if in the first zone: UnlockNextGameZone would open zone 1, and
  // LockPrevGameZone would do nothing.
  return 0;
}

void Mission::UnlockNextGameZone() {
  // In the last zone there is no next one and nothing happens.
  if (const int next = GameZoneIndex() + 1; next < std::ssize(GameZones)) GameZones[next]->Enable();
}

void Mission::LockPrevGameZone() {
  if (const int previous = GameZoneIndex() - 1; previous >= 0) GameZones[previous]->Disable();
}

Ref<SceneObject> Mission::GetHuman(E_EnemyType type, SceneObject& place) {
  LiveHumanCache* cache = CacheOf(HumansCache, type);
  const Ref<SceneObject> enemy = cache ? cache->Get() : nullptr;
  if (!enemy) return nullptr;
  // The cache hands the enemy out active but far off stage. This message gives it the place where
  // it is to appear.
  enemy->Send("Activate", place);
  SpriteEffectsManager::Instance->CreateShadow(*enemy, ShadowSize(type), ShadowSize(type));
  return enemy;
}

Ref<SceneObject> Mission::GetDeadBody(Agent& agent, E_DeadBodyType type) {
  // LiveHumanCache::Init gave the agent the type of its own cache, and that type now picks the
  // matching cache of bodies.
  DeadHumanCache* cache = CacheOf(DeadBodies, agent.EnemyType);
  const Ref<SceneObject> body = cache ? FittingCut(*this, *cache, agent, type) : nullptr;
  // Sent only once the cut is settled, so a body that was merely tried is never activated for this
  // victim.
  if (body) body->Send("Activate", agent.Object());
  return body;
}

void Mission::ReturnHuman(SceneObject& enemy) {
  enemy.Send("Deactivate");
  // The counterpart of CreateShadow in GetHuman, done before the enemy can be handed out again.
  SpriteEffectsManager::Instance->ReleaseShadow(enemy);
  OfferTo(HumansCache, enemy);
}

void Mission::ReturnDeadBody(SceneObject& body) {
  body.Send("Deactivate");
  OfferTo(DeadBodies, body);
}

void Mission::EndOfMission(bool success) {
  Switch(m_CameraUI, false);
  // Asked first, because an arena run ends the same way after success or failure, apart from the
  // death message.
  if (IsArenaRun()) return EndArenaRun(success);
  if (!success) return Fail();
  // Success only fades out here. LeaveLevel waits a second and then changes the scene.
  FadeOutMusic(1);
  GuiManager::Instance->FadeOut();
}

void Mission::EndArenaRun(bool success) {
  // The first call sets the flag and goes on. A further one returns here, so the closing sequence,
  // with its ad and its popup, does not run twice.
  if (std::exchange(arenaRunEnded_, true)) return;
  if (const auto arena = CurrentGameZone->Object().Get<GameZoneDojo>()) arena->StopWaves();
  if (!success) GuiManager::Instance->ShowMessage(HudMessage::E_DEATH);
  Run(EndOfSurvivalMode(3));
}

Sequence Mission::EndOfSurvivalMode(float delay) {
  Log::Info("mission - end of survival  {}", EnumName(Game::Instance->GameType));
  Player::Instance->Owner->BlackBoard.SetStop(true);
  GuiManager::Instance->Hidecontroll();
  FadeOutMusic(2);
  // The death message, if there is one, stays up for this time and is taken away by the next step.
  co_await Seconds(delay);
  GuiManager::Instance->ShowMessage(HudMessage::E_NONE);
  GuiManager::Instance->FadeOut();
  Game::Instance->Save_Clear();
  RequestAd();
  UIPause::Instance()->ShowNotificationDeath();
}

void Mission::Fail() {
  GuiManager::Instance->Hidecontroll();
  GuiManager::Instance->ShowMessage(HudMessage::E_DEATH);
  // LoadLastSave switches this camera on again.
  Switch(CameraBehaviour::Instance->m_CameraUI, false);
  Run(ShowDeathPopup());
  RequestAd();
}

Sequence Mission::ShowDeathPopup() {
  co_await Seconds(2);
  UIPause::Instance()->ShowNotificationDeath();
}

void Mission::RelpayGame() {
  // Asking again during a replay starts it over instead of letting two run side by side.
  StopSequences("LoadLastSave");
  Run(LoadLastSave(), "LoadLastSave");
}

Sequence Mission::LoadLastSave() {
  Switch(CameraBehaviour::Instance->m_CameraUI, true);
  FadeOutMusic(2);
  Log::Info("Respawn");
  GuiManager::Instance->FadeOut();
  co_await Seconds(1);
  Player::Instance->Object().SetPosition(kOutOfSight);
  co_await Seconds(0.1f);
  // This is still the zone in which the player died. It has to be reset and closed now, because
  // ReturnToCheckpoint replaces CurrentGameZone.
  CurrentGameZone->Reset();
  CurrentGameZone->Disable();
  SpriteEffectsManager::Instance->ReleaseBloodSprites();
  Game::Instance->Save_Load();
  co_await EndOfFrame();
  ReturnToCheckpoint();
}

void Mission::ReturnToCheckpoint() {
  // Read anew after the save has been loaded, since the saved index may name another zone.
  CurrentGameZone = SavedZone();
  CurrentGameZone->Enable();
  UndoScriptedSequence();
  if (!IsArenaRun()) UIIngame::Instance()->m_ObjectControll->FadeIn();
  GuiManager::Instance->ShowMessage(HudMessage::E_NONE);
  // Comes last, as it needs the zone chosen above. The music's two-second fade began only about
  // 1.1 seconds ago, so PlayCalmMusic stops it and fades on from the volume reached.
  PrepareForStart();
}

}  // namespace fb
