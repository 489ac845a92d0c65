/*
 * Compares addresses to tell whether a collider is the current player's own character controller.
 */
#include "ai/agent.h"
#include "characters/player/component_player.h"
#include "platform/physics/character_controller.h"

namespace fb {

bool Player::Is(const Collider& collider) {
  return Instance && Instance->Owner && &collider == Instance->Owner->CharacterController.Get();
}

}  // namespace fb
