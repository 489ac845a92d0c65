#include "support/engine_test.h"

#include <cmath>

#include "app/component_types.h"
#include "bake/core/expander.h"
#include "bake/core/yaml.h"
#include "platform/content/packs.h"

namespace fb::test {
namespace {

bake::Sources& GameSources() {
  static bake::Sources sources(ProjectFolder() / "content");
  return sources;
}

}  // namespace

EngineTest::EngineTest()
    : listener_([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); }) {
  RegisterComponentTypes();
  Packs::Mount(ContentBuildFolder() / "baked");
  options.device.dataDirectory = scratch.Path() / "data";
  options.device.storageDirectory = ContentBuildFolder() / "storage";
  Data index = *Assets::Document("scenes/index.data");
  index.Push(Data("test"));
  documents_["scenes/index.data"] = std::make_shared<const Data>(index);
  Assets::SetDocumentSource([this](const std::string& name) { return documents_[name]; });
}

EngineTest::~EngineTest() {
  Assets::SetDocumentSource(nullptr);
  Packs::UnmountAll();
}

void EngineTest::TearDown() {
  ShutDown();
  for (const auto& [level, line] : lines_) {
    if (level == LogLevel::Exception) ADD_FAILURE() << "exception line: " << line;
  }
}

void EngineTest::Relaunch() {
  ShutDown();
  engine_.emplace(options);
}

void EngineTest::AddDocument(const std::string& name, const std::string& yaml) {
  bake::FileSet used;
  const Data written = bake::ParseYaml(yaml, name);
  documents_[name] = std::make_shared<const Data>(bake::Expander(GameSources(), used).Expand(written, ""));
}

void EngineTest::LoadObjects(const std::string& yaml) {
  AddDocument("scenes/test.scene", yaml);
  LoadScene("test");
}

void EngineTest::LoadScene(const std::string& name) {
  Scenes::Load(name);
  Scenes::EndFrame();
}

void EngineTest::RunFrames(int count, bool draw) {
  for (int i = 0; i < count; ++i) engine_->Step(draw);
}

void EngineTest::RunSeconds(float seconds) {
  RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
  for (float frames = limitSeconds * Time::kFramesPerSecond; frames > 0 && !condition(); --frames)
    RunFrames();
  return condition();
}

int EngineTest::Logged(LogLevel level, std::string_view text) {
  return static_cast<int>(std::erase_if(lines_, [&](const auto& line) {
    return line.first == level && line.second.find(text) != std::string::npos;
  }));
}

}  // namespace fb::test
