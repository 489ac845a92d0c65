/*
 * Builds a small world from baked content, photographs it and joins the pictures into a sheet.
 * Scenes and templates are read as data and stripped of components that are not wanted before a
 * SceneBuilder makes objects of them, while models get a fresh object with an Animator and a
 * MeshRenderer. Frame works out a camera position and passes it to LookFrom, where the options
 * have the last word. Run advances the engine, Shoot adds a picture without advancing it, and
 * SaveSheet needs at least one picture.
 */
#include "preview/stage.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/immediate.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/world.h"

namespace fb::preview {

// Writes its text at the top of the picture, and nothing when the text is empty. It sits on the
// preview camera's object, and Stage::Shoot sets the text before each picture.
class Caption : public Component {
 public:
  void DrawImmediate() override {
    if (!text.empty()) Immediate::Label({4, 2, static_cast<float>(Screen::Width()), 44}, text);
  }

  std::string text;
};

namespace {

/// The pitch and yaw of the camera. Figures face +Z, and the play camera sees them run to the right and near.
const std::map<std::string, Vec3> kViews{{"play", {48, 235, 0}},    {"front", {6, 180, 0}},
                                         {"quarter", {18, 205, 0}}, {"side", {4, 270, 0}},
                                         {"back", {48, 0, 0}},      {"top", {89.9f, 0, 0}}};

// Turns a missing asset into an error that names it, so callers can use the result without a
// check.
template <class T>
Asset<T> Required(Asset<T> asset, const std::string& name) {
  if (!asset) throw ContentError("There is no baked \"" + name + "\". Check its path, and bake.");
  return asset;
}

Data Document(const std::string& name) { return *Required(Assets::Document(name), name); }
Data SceneDocument(const std::string& name) { return Document("scenes/" + name + ".scene"); }

/// Drops every component but those of the given types.
void Strip(Data& object, const std::set<std::string>& kept, bool allActive) {
  // Without the entry, an object no longer counts as switched off.
  if (allActive) object.Erase("active");
  // A key with a capital first letter is a component, and what follows a # is not part of its
  // type: MeshRenderer#2 is kept as MeshRenderer. Keys in lower case, such as children, stay. No
  // key may be empty, since its first character is read.
  std::erase_if(object.Items(), [&](const Data& entry) {
    return std::isupper(entry.Key().front()) && !kept.contains(entry.Key().substr(0, entry.Key().find('#')));
  });
  if (Data* children = object.Find("children")) {
    for (Data& child : children->Items()) Strip(child, kept, allActive);
  }
}

// The types that survive in templates and scenes. A new component that should appear in pictures
// needs its name here, or Strip drops it.
const std::set<std::string> kSeen{"MeshRenderer", "SpriteRenderer", "Animator",  "Particles",
                                  "Lighting",     "Glow",           "WorldText", "Insert"};

// Stripping comes before the builder sees the scene, so the dropped components are never created.
void Build(Data scene, const std::set<std::string>& kept, bool allActive) {
  for (Data& object : scene.Items()) Strip(object, kept, allActive);
  SceneBuilder builder = SceneBuilder::ForScene(scene);
  builder.ReadFields();
  builder.Finish();
}

// Each tile has four vertices of its own, because shared ones could not hold the colours of two
// tiles. The second tile starts at vertex 4 and adds the triangles 4, 5, 6 and 4, 6, 7.
void AddTile(Mesh& floor, const Vec3& corner, const Color& color) {
  const int first = static_cast<int>(floor.vertices.size());
  for (const Vec3& offset : {kZero, kForward, kForward + kRight, kRight})
    floor.vertices.push_back(corner + offset);
  // Only the four new entries get this colour; resize leaves the earlier ones as they are.
  floor.colors.resize(floor.vertices.size(), color);
  for (const int index : {0, 1, 2, 0, 2, 3}) floor.triangles.push_back(first + index);
}

}  // namespace

// Keeps a reference to the options, which must outlive the stage. The picture size is fixed here
// for the stage's whole life, from --size or else from the subject's usual size.
Stage::Stage(const Options& options, IVec2 usualSize)
    : options_(options),
      engine_({.device = {.screenSize = options.size.x > 0 ? options.size : usualSize,
                          .dataDirectory = options.baked + "/../preview-data"}}) {
  camera_ = &SceneObject::Create("Preview camera").Add<Camera>();
  camera_->farPlane = 400;
  caption_ = &camera_->Object().Add<Caption>();
}

void Stage::AddStudio() {
  constexpr int kReach = 24;
  MeshRenderer& renderer = SceneObject::Create("Floor").Add<MeshRenderer>();
  renderer.SetMaterial(std::make_shared<Material>());
  Mesh& floor = renderer.DynamicMesh();
  for (int x = -kReach; x < kReach; ++x) {
    // The tiles cover -24 to 24 both ways, slightly below zero so that surfaces at height 0 don't
    // flicker against them. An odd negative sum leaves -1, which also counts as true, so the
    // pattern runs on across the origin.
    for (int z = -kReach; z < kReach; ++z)
      AddTile(floor, {x, -0.01f, z}, (x + z) % 2 ? Color{0.6f, 0.6f, 0.53f} : Color{0.65f, 0.64f, 0.57f});
  }
  // Takes nothing but the Lighting from the other scene, and returns before the studio's own light
  // is made.
  if (!options_.light.empty()) return Build(SceneDocument(options_.light), {"Lighting"}, false);
  // Assigns only the Atmosphere part of the new Lighting; members not named here take their
  // defaults. The fog starts at 200, far behind the floor.
  static_cast<Atmosphere&>(SceneObject::Create("Light").Add<Lighting>()) = {
      .sunTurn = FromEuler({48, 160, 0}), .fog = {200, 400}, .clouds = 0, .vignette = 0};
}

SceneObject& Stage::AddModel(const std::string& path) {
  const Asset<Model> model = Required(Assets::Load<Model>(path), path);
  SceneObject& object = SceneObject::Create(path);
  Animator& animator = object.Add<Animator>();
  // A model is itself a set of clips. Its own come first, then those of the further files, and all
  // are in place before Play asks for one by name.
  animator.clips = {model};
  for (const std::string& file : options_.clipFiles)
    animator.clips.push_back(Required(Assets::Load<ClipSet>(file), file));
  if (!options_.clip.empty()) animator.Play(options_.clip);
  MeshRenderer& renderer = object.Add<MeshRenderer>();
  renderer.model = model;
  // Bones decide the default: a model without any counts as scenery.
  const std::string usual = model->bones.empty() ? "materials/scenery" : "materials/character";
  const std::string material = options_.material.empty() ? usual : options_.material;
  renderer.SetMaterial(Required(Assets::Load<Material>(material), material));
  std::size_t corners = 0;
  // Three indices make a triangle, hence the division by 3 in the printed line.
  for (const Model::Part& part : model->parts) corners += part.mesh.triangles.size();
  fmt::print("{}: {} triangles, {} parts, {} bones, {} clips\n", path, corners / 3, model->parts.size(),
             model->bones.size(), model->clips.size());
  return object;
}

SceneObject& Stage::AddTemplate(const std::string& path) {
  Data description = Document(path + ".object");
  // The root is shown even if the template starts switched off; its children keep their state
  // unless all are to be active.
  description.Erase("active");
  Strip(description, kSeen, options_.allActive);
  SceneBuilder builder = SceneBuilder::ForObject(path, description);
  builder.ReadFields();
  SceneObject& object = builder.Root();
  builder.Finish();
  return object;
}

void Stage::AddScene(const std::string& name) {
  std::set<std::string> kept = kSeen;
  // The scene's own camera is kept only if nothing on the command line says where to look: no eye,
  // no target and no name after the scene's.
  if (!options_.eye && !options_.target && options_.names.size() == 1) kept.insert("Camera");
  Build(SceneDocument(name), kept, options_.allActive);
  // Has to follow Build, which creates the scene's Lighting. The fog moves far beyond the preview
  // camera's far plane of 400.
  if (options_.noFog && Lighting::Current()) Lighting::Current()->fog = {1e6f, 2e6f};
  // Gives way to a camera that came with the scene; LookFrom then still moves the preview camera,
  // but it is switched off.
  camera_->SetEnabled(Camera::Live().size() == 1);
}

// Eye, target and field of view are overridden independently. The position is set first because
// LookAt turns the camera from where it stands.
void Stage::LookFrom(const Vec3& eye, const Vec3& target, float fieldOfView) {
  camera_->Object().SetPosition(options_.eye.value_or(eye));
  camera_->Object().LookAt(options_.target.value_or(target));
  camera_->fieldOfView = options_.fieldOfView > 0 ? options_.fieldOfView : fieldOfView;
}

void Stage::Frame(const Box& box, const std::string& view) {
  const float fieldOfView = options_.fieldOfView > 0 ? options_.fieldOfView : 25;
  const Quat turn = FromEuler(kViews.at(view));
  // The box as the camera sees it: x is its width, y its height and z its depth along the line of
  // sight.
  const Vec3 seen = box.Transformed(Compose(kZero, Inverse(turn), Vec3(1))).size;
  // The height that the picture must cover. In a picture of 1600 by 560, a width of 4 needs a
  // height of 1.4, so a box 2 high is limited by its height.
  const float height =
      std::max(seen.y, seen.x * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()));
  // Half the height would fill the picture exactly; 0.54 leaves a margin, and a quarter of the
  // depth moves the camera back for the near side. A height of 2 and a depth of 1 at 25 degrees
  // give about 4.87 + 0.25 = 5.12, and a zoom of 2 halves that.
  const float distance = (height * 0.54f / std::tan(Radians(fieldOfView) / 2) + seen.z / 4) / options_.zoom;
  const Vec3 target = options_.target.value_or(box.center);
  LookFrom(target - turn * kForward * distance, target, fieldOfView);
}

void Stage::Run(float seconds) {
  // At least one step is made, even for 0 seconds.
  for (int frame = std::max(1, static_cast<int>(std::lround(seconds * Time::kFramesPerSecond))); frame > 0;
       --frame)
    engine_.Step();
}

void Stage::Shoot(const std::string& caption) {
  caption_->text = caption;
  // Objects made since the last step get their start before the picture. Clips depend on this, as
  // ShowClips never calls Run.
  World::Current().RunStarts();
  pictures_.push_back(engine_.Screenshot());
  if (options_.subject != Options::Subject::Scene) return;
  fmt::print("{}: {} triangles, {} draw calls\n", caption, engine_.Statistics().triangles,
             engine_.Statistics().drawCalls);
}

void Stage::SaveSheet(int usualColumns) const {
  const int count = static_cast<int>(pictures_.size());
  if (count == 0) throw ContentError("There is nothing to show.");
  // Never more columns than pictures, so a short sheet has no empty cells at its side. The rows
  // are rounded up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows, and picture 4 goes to
  // column 1 of row 1, counted from 0.
  const int columns = std::min(count, options_.columns > 0 ? options_.columns : usualColumns);
  const IVec2 cell = pictures_.front()->Size();
  Texture sheet("sheet", cell * IVec2(columns, (count + columns - 1) / columns));
  for (int i = 0; i < count; ++i)
    sheet.Update(cell * IVec2(i % columns, i / columns), cell, pictures_[i]->Pixels());
  sheet.SaveAsPng(options_.out);
}

Box BoundsOf(const SceneObject& object) {
  // Starts empty so that the first model's box opens the union; a default box could draw in a
  // place where nothing stands. Each box is moved by its object's matrix, so the result follows
  // the object's position, which LineUp relies on.
  std::optional<Box> all;
  for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>()) {
    if (!renderer->model) continue;
    const Box own = renderer->model->Bounds().Transformed(renderer->Object().Matrix());
    all = Enclosing(all.value_or(own), own);
  }
  // Reached by objects without a model, such as those that consist of particles or sprites. The
  // box reaches from -0.5 to 1.9 in height.
  return all.value_or(Box{{0, 0.7f, 0}, {3, 2.4f, 3}});
}

}  // namespace fb::preview
