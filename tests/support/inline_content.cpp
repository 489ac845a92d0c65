/*
 * Puts documents written in a test beside the game's baked content, so both load in the same way.
 * The constructor mounts the packs and hooks in the document source; the destructor undoes both.
 */
#include "support/inline_content.h"

#include "app/component_types.h"
#include "bake/core/expander.h"
#include "bake/core/yaml.h"
#include "platform/content/packs.h"
#include "platform/scene/scenes.h"

namespace fb::test {
namespace {

// Made on first use and kept for the whole run, so tests share it.
bake::Sources& GameSources() {
  static bake::Sources sources(ProjectFolder() / "content");
  return sources;
}

}  // namespace

InlineContent::InlineContent() {
  RegisterComponentTypes();
  Packs::Mount(ContentBuildFolder() / "baked");
  options.device.dataDirectory = scratch.Path() / "data";
  options.device.storageDirectory = ContentBuildFolder() / "storage";
  // Needs the packs mounted above. The added entry makes "test" a scene that can be loaded.
  Data index = *Assets::Document("scenes/index.data");
  index.Push(Data("test"));
  documents_["scenes/index.data"] = std::make_shared<const Data>(index);
  // An unknown name gives a null pointer.
  Assets::SetDocumentSource([this](const std::string& name) { return documents_[name]; });
}

InlineContent::~InlineContent() {
  // The source holds this object's address, so it must go before the object does.
  Assets::SetDocumentSource(nullptr);
  Packs::UnmountAll();
}

void InlineContent::AddDocument(const std::string& name, const std::string& yaml) {
  bake::FileSet used;
  const Data written = bake::ParseYaml(yaml, name);
  documents_[name] = std::make_shared<const Data>(bake::Expander(GameSources(), used).Expand(written, ""));
}

void InlineContent::LoadObjects(const std::string& yaml) {
  AddDocument("scenes/test.scene", yaml);
  LoadScene("test");
}

void InlineContent::LoadScene(const std::string& name) {
  Scenes::Load(name);
  // Carries out the change of scene at once instead of at the end of a frame.
  Scenes::EndFrame();
}

}  // namespace fb::test
