/*
 * Enters the character component classes in ComponentRegistry, fighters first and then scenery and
 * interactive objects. The classes are passed as template arguments, so no objects are made here
 * and the headers above supply the definitions. A new component in this group needs its header
 * included and its name added to one of the lists.
 */
#include "app/component_types.h"

#include "characters/ambient/ambient_motion.h"
#include "characters/ambient/debris.h"
#include "characters/ambient/fading_model.h"
#include "characters/anim_component.h"
#include "characters/clip_events.h"
#include "characters/effects/combat_effects_manager.h"
#include "characters/effects/component_chopped_body.h"
#include "characters/effects/floating_text.h"
#include "characters/effects/projectile_manager.h"
#include "characters/effects/resource_death.h"
#include "characters/enemies/component_enemy.h"
#include "characters/interactive/breakable_object.h"
#include "characters/interactive/character_move_target_lever.h"
#include "characters/interactive/dissolve_object.h"
#include "characters/interactive/interaction_lever.h"
#include "characters/interactive/interaction_trigger.h"
#include "characters/interactive/lesson_sign.h"
#include "characters/interactive/lever_button.h"
#include "characters/interactive/lever_open_door.h"
#include "characters/interactive/lever_teleport.h"
#include "characters/interactive/magic_port.h"
#include "characters/interactive/object_damage.h"
#include "characters/interactive/pad_lock.h"
#include "characters/interactive/scene_switches.h"
#include "characters/interactive/tele_move_object.h"
#include "characters/interactive/teleport.h"
#include "characters/interactive/treasure.h"
#include "characters/player/component_player.h"
#include "characters/sets/anim_set_player.h"
#include "characters/sets/boss_sets.h"
#include "characters/sets/soldier_sets.h"
#include "platform/scene/component_registry.h"

namespace fb {
namespace {
// Covers what a fighter is made of: the animation machine's component, the player and enemy
// components, their attack sets, the clip event handlers and the combat effects.
void RegisterFighterTypes() {
  ComponentRegistry::Add<AnimComponent, ComponentPlayer, AnimSetPlayer>();
  ComponentRegistry::Add<AnimSetEnemyArcher, AnimSetEnemyPeasant, AnimSetEnemySwordsMan,
                         AnimSetEnemyDoubleSwordsman, AnimSetEnemyMiniBoss, AnimSetEnemyBoss01,
                         AnimSetEnemyBoss02, AnimSetEnemyBoss03, AnimSetEnemyBossDirize>();
  // There are fewer enemy components than enemy sets: the sets for Boss01, Boss02 and Boss03 have
  // no component of the same name in this list.
  ComponentRegistry::Add<ComponentEnemyArcher, ComponentEnemyPeasant, ComponentEnemySwordsman,
                         ComponentEnemyDoubleSwordsman, ComponentEnemyMiniBoss, ComponentEnemyBossDirize>();
  // These do nothing by themselves each frame; they act when one of the methods published in their
  // Describe is called.
  ComponentRegistry::Add<EventAimEnemy, EventSkill3Warrior, SkillEffect_playerDual,
                         SkillEffect_Playertwohand>();
  ComponentRegistry::Add<CombatEffectsManager, ProjectileManager, FloatingText, ComponentChoppedBody,
                         ResourceDeath>();
}

}  // namespace

// The only function here with external linkage; the fighter helper is local to this source and is
// reached through it.
void RegisterCharacterTypes() {
  RegisterFighterTypes();
  // Names and headers do not match one to one, as a header can hold several components:
  // SelfDestruct, ForceOnStart and Destructible all come from debris.h. Including a header
  // registers nothing, so each class has to be listed by itself.
  ComponentRegistry::Add<
      BreakableObject, BreakableExperience, HitObject, BrokenObject, CharacterMoveTargetLever,
      CharacterEffecTeleport, UILeverBt, DissolveObject, InteractionLever, InteractionTrigger,
      InteractionTriggerAnim, LeverButton, StateDoorAnimation, LeverOpenDoor, LeverTeleport, MagicPort,
      ObjectDamage, DelayAimObjectDamge, SoundTraps, PadLock, DelayShowCollider, GroupObject, TeleMoveObject,
      Teleport, ChestControll, TriggerButton, CoinCollect, DragondMove, RotateObject, ScaleAnimationOnObject,
      SelfDestruct, ForceOnStart, Destructible, FadingModel, LessonSign>();
}

}  // namespace fb
