#include "app/component_types.h"

#include "characters/anim_component.h"
#include "characters/clip_events.h"
#include "characters/effects/combat_effects_manager.h"
#include "characters/effects/component_chopped_body.h"
#include "characters/effects/floating_text.h"
#include "characters/effects/projectile_manager.h"
#include "characters/effects/resource_death.h"
#include "characters/enemies/component_enemy.h"
#include "characters/player/component_player.h"
#include "characters/sets/anim_set_player.h"
#include "characters/sets/boss_sets.h"
#include "characters/sets/soldier_sets.h"
#include "platform/scene/component_registry.h"

namespace fb {
namespace {

void RegisterFighterTypes() {
  ComponentRegistry::Add<AnimComponent, ComponentPlayer, AnimSetPlayer>();
  ComponentRegistry::Add<AnimSetEnemyArcher, AnimSetEnemyPeasant, AnimSetEnemySwordsMan, AnimSetEnemyDoubleSwordsman,
                         AnimSetEnemyMiniBoss, AnimSetEnemyBoss01, AnimSetEnemyBoss02, AnimSetEnemyBoss03, AnimSetEnemyBossDirize>();
  ComponentRegistry::Add<ComponentEnemyArcher, ComponentEnemyPeasant, ComponentEnemySwordsman,
                         ComponentEnemyDoubleSwordsman, ComponentEnemyMiniBoss, ComponentEnemyBossDirize>();
  ComponentRegistry::Add<EventAimEnemy, EventSkill3Warrior, SkillEffect_playerDual, SkillEffect_Playertwohand>();
  ComponentRegistry::Add<CombatEffectsManager, ProjectileManager, FloatingText, ComponentChoppedBody, ResourceDeath>();
}

}  // namespace

void RegisterCharacterTypes() { RegisterFighterTypes(); }

}  // namespace fb
