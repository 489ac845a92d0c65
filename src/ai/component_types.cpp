/*
 * Registers the AI components with the scene system and has pooled actions, orders and facts
 * returned to their factories when a scene ends.
 */
#include "app/component_types.h"

#include "ai/agent.h"
#include "ai/mission_black_board.h"
#include "ai/sensor_eyes.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scenes.h"

namespace fb {

void RegisterAiTypes() {
  ComponentRegistry::Add<Agent, MissionBlackBoard, SensorEyes, PlayerSensorEyes, SensorBestCombatPositions>();
  Scenes::WhenSceneEnds(AgentActionFactory::ReturnAll);
  Scenes::WhenSceneEnds(AgentOrderFactory::ReturnAll);
  Scenes::WhenSceneEnds(FactsFactory::ReturnAll);
}

}  // namespace fb
