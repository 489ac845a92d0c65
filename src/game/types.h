// The enumerations that all parts of the game share. Their numbers are stored in saves.
#pragma once

namespace fb {

class Types {};

enum class E_GameState { MainMenu, IngameMenu, Game, SaleScreen, Tutorial, Shop };
/// A value's name starts every saved setting of that kind of run.
enum class E_GameType { SinglePlayer, ChapterOnly, Survival, FirstTimeTutorial, Tutorial, SaleScreen };
enum class E_GameDifficulty { Easy, Normal, Hard };

enum class E_EnemyType {
  None = -1,
  Peasant_VeryEasy = 1,
  Peasant_Easy,
  Peasant_Normal,
  Peasant_Hard,
  Peasant_Unfair,
  SwordsMan_Easy,
  SwordsMan_Normal,
  TwoSwordsMan_Normal = 9,
  TwoSwordsMan_Hard,
  Bowman,
  MiniBoss01,
  notUsed03,
  notUsed04,
  notUsed05,
  BossDirize,
  Max
};
enum class E_DeadBodyType { None = -1, Legs, Beheaded, HalfBody, SliceFrontBack, SliceLeftRight, Max };

enum class E_AttackType { None = -1, X, O, BossBash, Fatality, Counter, Berserk, Max };
enum class E_CriticalHitType { None, Vertical, Horizontal };
enum class E_DamageType { Front, Back, BreakBlock, InKnockdown, Enviroment };
enum class E_WeaponType { None = -1, Katana, Body, Bow, Max };
enum class E_WeaponState { NotInHands, Ready, Attacking, Reloading, Empty };
enum class E_BlockState { None = -1, Start, Loop, End, HitBlocked, Failed };
enum class E_KnockdownState { None = -1, Down, Loop, Up, Fatality };

enum class E_MotionType {
  None,
  Walk,
  Run,
  Sprint,
  Roll,
  Attack,
  Block,
  BlockingAttack,
  Injury,
  Knockdown,
  Death,
  AnimationDrive
};
enum class E_MoveType { None, Forward, Backward, StrafeLeft, StrafeRight };
enum class E_LookType { None, TrackTarget };
enum class E_RotationType { Left, Right };
enum class E_Direction { Forward, Backward, Left, Right, Up, Down };

enum class E_InteractionObjects { None, UseLever, Trigger, UseExperience, TriggerAnim };
enum class E_InteractionType { None, On, Off };

enum class E_ComboLevel { One = 1, Two, Three, Max = Three };
enum class E_SwordLevel { One = 1, Two, Three, Four, Five, Max = Five };
enum class E_HealthLevel { One = 1, Two, Three, Max = Three };

// Each value is the price of reaching that level.
enum class E_ComboLevelPrice { One = 0, Two = 1000, Three = 2000 };
enum class E_SwordLevelPrice { One = 0, Two = 1000, Three = 1500, Four = 2000, Five = 3000 };
enum class E_HealtLevelPrice { One = 0, Two = 1500, Three = 3000 };

enum class E_HardwareType { iPhone3G, iPhone4G, iPad, Max };

}  // namespace fb
