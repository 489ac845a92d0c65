/*
 * Builds documents through SceneBuilder from YAML that is expanded in memory, and collects what
 * goes wrong as lines of text. The constructor mounts the baked folder and installs a document
 * source in the shared Packs and Assets, and the destructor takes both away again, so checks are
 * possible only while the object lives. An exception inside one check becomes a complaint, so the
 * next document still gets its turn.
 */
#include "bake/check/scene_check.h"

#include <algorithm>

#include "bake/core/expander.h"
#include "platform/content/packs.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scenes.h"

namespace fb::bake {
namespace {

std::string WithoutEnding(const std::string& file) { return file.substr(0, file.rfind('.')); }

}  // namespace

SceneCheck::SceneCheck(Sources& sources, const std::filesystem::path& bakedFolder) : sources_(sources) {
  Packs::Mount(bakedFolder);
  // The binary search needs Files() to be sorted, which FilesBelow sees to. The lambda keeps a
  // reference to `sources`, which must therefore outlive this object.
  Assets::SetDocumentSource([&sources](const std::string& name) -> std::shared_ptr<const Data> {
    if (!std::ranges::binary_search(sources.Files(), name + ".yaml")) return nullptr;
    FileSet used;
    return std::make_shared<const Data>(Expander(sources, used).ExpandFile(name + ".yaml"));
  });
}

SceneCheck::~SceneCheck() {
  Scenes::Reset();
  Assets::SetDocumentSource(nullptr);
  Assets::ReleaseAll();
  Packs::UnmountAll();
}

std::vector<std::string> SceneCheck::Check(const std::string& document) try {
  const auto data = Assets::Document(document);
  if (!data) return {document + ": there is no such file"};
  SceneBuilder builder =
      document.ends_with(".scene") ? SceneBuilder::ForScene(*data) : SceneBuilder::ForObject(document, *data);
  builder.ReadFields();
  return builder.Check();
} catch (const std::exception& error) {
  return {std::string(error.what()) + " [" + document + "]"};
}

std::vector<std::string> SceneCheck::CheckAll(const std::string& filter) {
  std::vector<std::string> complaints;
  for (const std::string& file : sources_.Files()) {
    if (!file.ends_with(".scene.yaml") && !file.ends_with(".object.yaml")) continue;
    if (file.find(filter) == std::string::npos) continue;
    std::ranges::move(Check(WithoutEnding(file)), std::back_inserter(complaints));
  }
  return complaints;
}

FileSet SceneCheck::FilesOfFirstScene() {
  FileSet files;
  std::vector<std::string> documents;
  Scenes::Reset();
  Assets::ReleaseAll();
  // Check makes this observer run, so `documents` grows while the loop below walks it. Only the
  // first sighting of a file queues it, so objects that name each other do not keep the loop
  // going.
  Packs::Observe([&](const std::string& file) {
    if (files.insert(file).second && file.ends_with(".object.json")) documents.push_back(WithoutEnding(file));
  });
  documents.push_back("scenes/" + Scenes::Names().at(0) + ".scene");
  // The name is copied because a push_back during Check may move the vector's strings.
  for (std::size_t i = 0; i < documents.size(); ++i) Check(std::string(documents[i]));
  Packs::Observe(nullptr);
  return files;
}

}  // namespace fb::bake
