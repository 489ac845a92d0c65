#pragma once

#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/scene/world.h"
#include "support/folders.h"

namespace fb::test {

/// The game's baked content and component types, with room for more that is written in the code.
class InlineContent {
 public:
  InlineContent();
  ~InlineContent();

  /// Stands in for a content file such as "things/crate.object". It may `use` the game's templates.
  void AddDocument(const std::string& name, const std::string& yaml);
  /// Loads the objects as the scene "test". They have been created, and start with the next frame.
  void LoadObjects(const std::string& yaml);
  /// The same for one of the game's scenes.
  void LoadScene(const std::string& name);

  /// Both throw when there is none.
  static SceneObject& Find(std::string_view path) { return *World::Find(path); }
  template <class T>
  static T& Get(std::string_view path) {
    return *Find(path).Get<T>();
  }

  ScratchFolder scratch;
  /// With an empty data folder.
  EngineOptions options;

 private:
  std::map<std::string, std::shared_ptr<const Data>> documents_;
};

}  // namespace fb::test
