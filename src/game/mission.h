#pragma once

#include <vector>

#include "game/human_cache.h"
#include "game/types.h"
#include "platform/scene/component.h"

namespace fb {

class Agent;
class AudioClip;
class AudioSource;
class Camera;
class GameZoneBaze;
class SpawnPointEnemy;
class SpawnZone;

/// Runs a play scene: its zones, caches and music, its end, and the replay after the player's death.
class Mission : public Component {
 public:
  static inline Ref<Mission> Instance;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override { Instance = this; }
  void WhenStarted() override;

  void PrepareForStart();
  void EndOfMission(bool success);
  /// Goes back to the last checkpoint.
  void RelpayGame();

  int GameZoneIndex() const;
  void UnlockNextGameZone();
  void LockPrevGameZone();

  /// Both are empty when the level has no cache of that kind, or nothing in it is free.
  Ref<SceneObject> GetHuman(E_EnemyType type, SceneObject& place);
  Ref<SceneObject> GetDeadBody(Agent& agent, E_DeadBodyType type);
  void ReturnHuman(SceneObject& enemy);
  void ReturnDeadBody(SceneObject& body);

  /// With no clip the music only fades out.
  void SetNewMusic(Asset<AudioClip> clip, float volume, float fadeOutTime, float fadeIntime);
  void PlayCalmMusic();
  void PlayActionMusic();
  /// Starts the fade; the music stops when it is silent.
  void FadeOutMusic(float time);

  /// Picks the enemies' rows in their tables, and is how far the world map opens.
  int m_idLevel = 0;
  std::vector<Ref<GameZoneBaze>> GameZones{1};
  Ref<AudioSource> Music;
  std::vector<LiveHumanCache> HumansCache;
  std::vector<DeadHumanCache> DeadBodies;
  int AchievementID = 0;
  int LeaderBoardID = 0;
  Ref<Camera> m_CameraUI;
  Ref<GameZoneBaze> CurrentGameZone;
  /// The spawner whose rounds brought out the latest enemy.
  Ref<SpawnZone> m_curentZoneSpawnt;
  /// Where the mini-boss may reappear.
  std::vector<Ref<SpawnPointEnemy>> m_ListSpawn;

 private:
  Ref<GameZoneBaze> SavedZone() const;
  void EndArenaRun(bool success);
  void Fail();
  Sequence ShowDeathPopup();
  Sequence EndOfSurvivalMode(float delay);
  Sequence LoadLastSave();
  void ReturnToCheckpoint();
  Sequence FadeOutInMusic(Asset<AudioClip> clip, float musicVolume, float fadeOutTime, float fadeIntime);
  Sequence Silence(float time);
  Sequence SlideVolume(float target, float time);

  bool arenaRunEnded_ = false;
};

}  // namespace fb
