#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

class PolygonCollider;
class SpriteRenderer;

struct MapData {
  void Describe(Description& d);

  Ref<SpriteRenderer> m_Locked;
  std::string m_nameSceneLoad;
  Ref<PolygonCollider> m_clollider;
  /// The chapter that it starts.
  int indexmap = 0;
};

/// The world map: chapters that the story has reached can be played again.
class MapControll : public Component {
 public:
  void Describe(Description& d) override;
  void WhenCreated() override;
  void WhenStarted() override;

  void LoadMap(int index);
  void BackMenu(const std::string& scene);

  std::vector<MapData> m_mapdata;
  /// How many chapters are open.
  int m_mapUnlock = 0;
};

class MapClick : public Component {
 public:
  void Describe(Description& d) override;
  void WhenPressed() override;

  Ref<MapControll> m_mapcontroll;
  int idmap = 0;
};

class ExitMapClick : public Component {
 public:
  void Describe(Description& d) override;
  void WhenPressed() override;

  Ref<SceneObject> m_Map;
  Ref<SceneObject> Block;
  Ref<SceneObject> m_crossads;
};

}  // namespace fb
