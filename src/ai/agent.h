#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "ai/black_board.h"
#include "ai/goap_types.h"
#include "ai/memory.h"
#include "ai/world_state.h"
#include "platform/scene/component.h"

namespace fb {

class AnimSet;
class AnimSetPlayer;
class AudioClip;
class AudioSource;
class CharacterController;
struct ContactFlags;
class GOAPAction;
class GOAPGoal;
class GOAPManager;
class HealthBossUI;
class Material;
class MeshRenderer;
class MiniBossLogic;
class SpriteGameUI;
struct DataEnemy;
struct ScriptableObjectEnemy;

/// The heart of every character: it owns what the character knows, lets it think, and takes its hits.
/// Damage is in agent_damage.cpp and sound in agent_sounds.cpp.
class Agent : public Component {
 public:
  using Sounds = std::vector<Asset<AudioClip>>;

  Agent();
  ~Agent() override;
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void EveryPhysicsStep() override;
  void AfterFrame() override;

  // Planning. Of equally relevant goals the one added first wins.

  void AddGOAPAction(E_GOAPAction kind);
  void AddGOAPGoal(E_GOAPGoals kind);
  /// Actions that are added later are never planned with.
  void InitializeGOAP();
  /// Null for a kind that the character lacks.
  GOAPAction* GetAction(E_GOAPAction kind) const;
  int GetNumberOfActions() const;
  GOAPGoal* CurrentGOAPGoal() const;
  void UpdateAgent();
  /// Has the planner play the clip. An empty name does nothing.
  void PlayAnim(std::string_view animName);

  // Entering and leaving play

  void Activate(SceneObject& spawn);
  void Deactivate();
  void PrepareForStart() { BlackBoard.Reset(); }
  void Reset();
  void ResetAgent();
  /// At rest, unaware and unarmed.
  void WriteInitialWorldState();
  void SetDataCharacter();
  /// The first row when none has that level.
  const DataEnemy& GetdataEnemy(int level) const;
  void SetDataArenaEnemy(int level, float damage);
  void Teleport(const SceneObject& destination);
  void EnableCollisions();
  void DisableCollisions();
  /// Walls stop it and the ground takes its feet also while its collisions are off; no character meets it
  /// then.
  ContactFlags MoveBody(const Vec3& motion);
  /// The middle of the body's capsule, also while the capsule waits below it.
  Vec3 BodyCenter() const { return Object().TransformPoint(CollisionCenter); }
  /// Lets the player fall.
  void SetVelocity();

  bool IsPlayer() const { return BlackBoard.IsPlayer; }
  /// One that is back in its cache counts as dead.
  bool IsAlive() const { return BlackBoard.Health() > 0 && Object().IsActive(); }
  bool IsVisible() const;
  /// 0 while it waits to be placed or has faded out, 1 once it has faded in.
  float Opacity() const;
  /// From now on the shadow is as solid as the body, through every fade.
  void FadeShadowWithBody(Ref<SpriteGameUI> shadow);
  bool IsAttacking() const { return false; }
  bool IsInvulnerable() const { return BlackBoard.Invulnerable; }
  bool IsBlocking() const;
  bool IsKnockedDown() const;
  Vec3 Position() const { return Object().Position(); }
  Vec3 Forward() const { return Object().Forward(); }
  Vec3 Right() const { return Object().Right(); }
  Vec3 ChestPosition() const { return Position() + Object().Up() * 1.5f; }

  // Damage

  void ReceiveDamage(Agent& attacker, E_WeaponType byWeapon, float damage, const AnimAttackData& data);
  void ReceiveBlockedHit(Agent& attacker, E_WeaponType byWeapon, float damage, const AnimAttackData& data);
  void ReceiveHitCompletelyBlocked(Agent& attacker);
  void ReceiveImpuls(Agent& attacker, const Vec3& impuls);
  void ReceiveKnockDown(Agent& attacker, const Vec3& impuls);
  /// Always kills, and swaps the character for a cut body.
  void ReceiveCriticalHit(Agent& attacker, E_CriticalHitType type, bool effectOnly = false);
  void ReceiveRangeDamage(Ref<Agent> attacker, float damage, const Vec3& impuls);
  void ReceiveEnviromentDamage(float damage, const Vec3& impuls);
  /// For a blow that is deadly whatever health is left.
  void LoseAllHealth();
  void SpawnBlood();

  // Sound. The clips are drawn at random; null when there are none.

  Asset<AudioClip> SpawnSound() const { return OneOf(SpawnSounds); }
  Asset<AudioClip> StepSound() const { return OneOf(StepSounds); }
  Asset<AudioClip> RollSound() const { return OneOf(RollSounds); }
  Asset<AudioClip> PrepareAttackSound() const { return OneOf(PrepareAttackSounds); }
  Asset<AudioClip> BerserkSound() const { return OneOf(BerserkSounds); }
  Asset<AudioClip> AttackMissSound() const { return OneOf(AttackMissSounds); }
  Asset<AudioClip> AttackHitSound() const { return OneOf(AttackHitSounds); }
  Asset<AudioClip> AttackBlockSound() const { return OneOf(AttackBlockSounds); }
  Asset<AudioClip> DamgedSound() const { return OneOf(DamgeSounds); }

  void SoundPlay(const Asset<AudioClip>& clip);
  void SoundPlayStep() { SoundPlay(StepSound()); }
  void SoundPlayRoll() { SoundPlay(RollSound()); }
  void SoundPlayBerserk() { SoundPlay(BerserkSound()); }
  void SoundPlayBlockHit() { SoundPlay(AttackBlockSound()); }
  void SoundPlayHit() { PlayUnlessSkilled(AttackHitSounds); }
  void SoundPlayMiss() { PlayUnlessSkilled(AttackMissSounds); }
  void SoundPlayPrepareAttack() { PlayUnlessSkilled(PrepareAttackSounds); }
  void SoundPlayKnockdown();
  void SoundPlayDrawWeapon() { SoundPlay(WeaponOn); }
  void SoundPlayWeaponOff();
  void PlaySoundSkill();
  void PlaySoundEffectBomb() { SoundPlay(m_ClipEffectBoomb); }
  /// `time` runs from the end of the delay and includes both fades.
  void PlayLoopSound(Asset<AudioClip> clip, float delay, float time, float fadeInTime, float fadeOutTime);

  fb::BlackBoard BlackBoard;
  fb::WorldState WorldState;
  fb::Memory Memory;
  std::unique_ptr<GOAPManager> m_GoalManager;

  /// Off, its stats are those of the class in play.
  bool ISEnemy = true;
  E_EnemyType EnemyType = E_EnemyType::None;
  Asset<ScriptableObjectEnemy> m_Enemydata;
  /// What killing it pays.
  int Experience = 10, GOLD = 0, Gem = 0;

  /// The character senses only while this is on screen.
  Ref<MeshRenderer> m_listMeshEnemy;
  /// Without a transparent one it neither fades in nor ever leaves as a corpse.
  Asset<Material> TransparentMaterial, DiffuseMaterial;
  Ref<SceneObject> m_HealingEffect;
  Ref<MiniBossLogic> LogicMiniboss;
  Ref<HealthBossUI> m_HPBoss;

  Sounds SpawnSounds, PrepareAttackSounds, BerserkSounds, StepSounds, RollSounds, SkillSounds;
  Sounds AttackMissSounds, AttackHitSounds, AttackBlockSounds, DamgeSounds;
  Asset<AudioClip> WeaponOn, WeaponOff, m_ClipEffectBoomb;
  /// Which of the skill sounds belongs to the skill in use.
  int m_IdSkill = 0;
  /// A skill is running, which silences the sounds of an ordinary attack.
  bool m_Skilled = false;
  /// Raised by the events of attack clips and lowered by the attack states.
  bool m_CheckAttacking = false, m_EndAttacking = false, m_EndCheckSkill = false;

  Ref<fb::AnimSet> AnimSet;
  /// Empty on enemies.
  Ref<AnimSetPlayer> m_AimSetPlayer;
  Ref<fb::CharacterController> CharacterController;
  Ref<AudioSource> Audio;

 private:
  void FindParts();
  void LoadStats();
  void LoadEnemyRow(int level);
  void ScaleRewards(int level);
  void ShowTranslucent(float alpha);
  void SetOpacity(float alpha);
  Sequence FadeIn();
  Sequence FadeTo(float from, float to);
  Sequence Fadeout(float delay);

  float AfterArmor(float damage) const;
  bool Avoids(float shownDamage);
  void NoteHit(Ref<Agent> attacker, E_WeaponType weapon, E_DamageType type, const Vec3& impuls);
  void RememberHit();
  void Deflect(const Agent& attacker);
  void LeaveCorpse(float seconds);
  void Wound(float damage, float corpseSeconds);
  void CountMiniBossHit();
  void Bleed(const Vec3& direction);
  void PayKillRewards();
  void PayCriticalRewards(const Agent& attacker);
  void PayExperience(float baseModifier);
  Sequence DelaySpawnGem(float delay, int gems);

  static Asset<AudioClip> OneOf(const Sounds& sounds);
  void DescribeSounds(Description& d);
  void PlayUnlessSkilled(const Sounds& sounds);
  Sequence _PlayLoopSound(Asset<AudioClip> clip, float delay, float time, float fadeInTime,
                          float fadeOutTime);
  /// One that is cut short would leave the character muted.
  void EndLoopSound();
  Sequence SlideVolume(float target, float seconds);

  std::array<std::unique_ptr<GOAPAction>, kGOAPActionCount> m_Actions;
  Vec3 CollisionCenter{};
  Vec3 _velocity{};
  /// The player stood on the ground at its last gravity step.
  bool ss = false;
  /// The player's: a shadow standing alone while the body is unseen would read as a fighter that left.
  Ref<SpriteGameUI> m_FadingShadow;
};

}  // namespace fb
