/*
 * Turns one command line into one PNG sheet of pictures. main hands the parsed options to Show,
 * which mounts the baked content and registers the platform types before it picks a subject. Each
 * subject then builds its own Stage, fills it, aims the camera, shoots picture by picture and
 * saves the sheet last. The order of the shots is the order of the cells, so the loops over names,
 * views and frames decide the layout. An exception on the way ends the run with its message and
 * exit code 1.
 */
#include <algorithm>
#include <cstdio>

#include "platform/animation/animator.h"
#include "platform/content/packs.h"
#include "platform/render/mesh.h"
#include "preview/stage.h"

namespace fb::preview {
namespace {

constexpr Vec3 kPlayCameraOffset{0, 7.3f, -8.2f};

std::vector<std::string> Views(const Options& options, const char* usual) {
  return options.views.empty() ? std::vector<std::string>{usual} : options.views;
}

/// From left to right for someone who faces them.
Box LineUp(Stage& stage, const std::vector<std::string>& models) {
  // Each model goes to the -X side of those before it, with a gap of 0.25. If the first spans -0.5
  // to 0.5 and the second is 2 wide around its origin, the second moves to -0.5 - 1 - 0.25 = -1.75
  // and spans -2.75 to -0.75.
  std::vector<SceneObject*> row;
  Box all;
  for (const std::string& path : models) {
    SceneObject& object = *row.emplace_back(&stage.AddModel(path));
    if (row.size() > 1) object.SetPosition({all.Min().x - BoundsOf(object).Max().x - 0.25f, 0, 0});
    // Bounds are taken again here because the object has just moved. The first model encloses only
    // itself, so the initial value of the box never counts.
    all = Enclosing(row.size() > 1 ? all : BoundsOf(object), BoundsOf(object));
  }
  // Centres the row on x = 0; the returned box is shifted by the same amount to still fit it.
  for (SceneObject* object : row) object->SetPosition(object->Position() - kRight * all.center.x);
  return {all.center - kRight * all.center.x, all.size};
}

void ShowModels(const Options& options) {
  const bool alone = options.names.size() == 1;
  Stage stage(options, alone ? IVec2(640, 640) : IVec2(1600, 560));
  stage.AddStudio();
  const Box bounds = LineUp(stage, options.names);
  stage.Run(options.seconds);
  for (const std::string& view : Views(options, "quarter")) {
    stage.Frame(bounds, view);
    stage.Shoot("");
  }
  stage.SaveSheet(alone ? 3 : 1);
}

std::vector<std::string> ClipNames(const Options& options, const Animator& animator) {
  // The first name is the model. The command line requires at least one name, so begin() + 1 is
  // valid.
  std::vector<std::string> names(options.names.begin() + 1, options.names.end());
  for (const std::string& name : names) {
    if (!animator.Has(name)) throw ContentError("There is no clip \"" + name + "\".");
  }
  // Without names on the command line, every clip of every set gets its row, the model's own
  // first.
  if (!names.empty()) return names;
  for (const Asset<ClipSet>& set : animator.clips) {
    for (const Clip& clip : set->clips) names.push_back(clip.name);
  }
  return names;
}

/// The frame nearest to an event is moved onto it, and names it.
void ShootClip(Stage& stage, Animator& animator, const Clip& clip, int frames) {
  // A loop ends where it starts, so its end is left out; other clips show it. With 8 frames, a
  // clip of 1.4 s steps by 0.175 and stops at 1.225 when it loops, else by 0.2 up to 1.4. The max
  // keeps a single frame from dividing by zero.
  const float step =
      clip.length / static_cast<float>(std::max(1, clip.wrap == WrapMode::Loop ? frames : frames - 1));
  for (int frame = 0; frame < frames; ++frame) {
    float time = step * static_cast<float>(frame);
    std::string events;
    for (const ClipEvent& event : clip.events) {
      // With a step of 0.2, an event at 0.45 gives 2.25 and belongs to frame 2, which is then
      // taken at 0.45 instead of 0.4. Further events of that frame add their names but leave the
      // time alone.
      if (std::lround(event.time / step) != frame) continue;
      if (events.empty()) time = event.time;
      events += " " + event.name;
    }
    animator.Sample(clip.name, time);
    stage.Shoot(fmt::format("{:.2f}{}\n{}", time, events, frame == 0 ? clip.name : ""));
  }
}

void ShowClips(const Options& options) {
  const int frames = options.frames > 0 ? options.frames : 8;
  Stage stage(options, {230, 230});
  stage.AddStudio();
  SceneObject& figure = stage.AddModel(options.names.front());
  Animator& animator = *figure.Get<Animator>();
  // Measured once, so all clips share one scale and can be compared. The box below reaches from
  // -0.125 to 1.225 times this height, which leaves room for movement.
  const float height = BoundsOf(figure).size.y;
  for (const std::string& name : ClipNames(options, animator)) {
    for (const std::string& view : Views(options, "play")) {
      stage.Frame({{0, height * 0.55f, 0}, Vec3(1, 1.35f, 1) * height}, view);
      ShootClip(stage, animator, *animator.State(name).clip, frames);
    }
  }
  stage.SaveSheet(frames);
}

void ShowObjects(const Options& options) {
  const int frames = std::max(options.frames, 1);
  const float step = options.seconds / static_cast<float>(frames);
  Stage stage(options, frames > 1 ? IVec2(300, 300) : IVec2(480, 480));
  stage.AddStudio();
  for (const std::string& path : options.names) {
    for (const std::string& view : Views(options, "play")) {
      // Built anew for each view, so that every row starts at the object's beginning, and
      // destroyed after it to stay out of the next row.
      const Ref<SceneObject> object = &stage.AddTemplate(path);
      stage.Frame(BoundsOf(*object), view);
      for (int frame = 1; frame <= frames; ++frame) {
        stage.Run(step);
        // The first picture bears the path instead of its time. With 2 seconds and 4 frames the
        // captions are the path, 1.00, 1.50 and 2.00.
        stage.Shoot(frame == 1 ? path : fmt::format("{:.2f}", step * static_cast<float>(frame)));
      }
      object->DestroyNow();
    }
  }
  stage.SaveSheet(frames > 1 ? frames : 4);
}

std::vector<Vec3> Targets(const Options& options) {
  std::vector<Vec3> targets;
  // Each name after the scene is a point such as 1,0,5; the brackets make it a JSON array that can
  // be read as a Vec3.
  for (auto text = options.names.begin() + 1; text != options.names.end(); ++text)
    targets.push_back(ReadAs<Vec3>(Data::FromJson('[' + *text + ']', "target")));
  if (targets.empty()) targets.push_back(options.target.value_or(kZero));
  return targets;
}

void ShowScene(const Options& options) {
  const std::vector<Vec3> targets = Targets(options);
  Stage stage(options, targets.size() > 1 ? IVec2(800, 450) : IVec2(1280, 720));
  stage.AddScene(options.names.front());
  std::vector<SceneObject*> figures;
  for (const std::string& path : options.figures) figures.push_back(&stage.AddModel(path));
  stage.Run(options.seconds);
  for (const Vec3& target : targets) {
    // The count restarts at each target, so the same figures move along from picture to picture:
    // the first stands on the target with yaw 150, the second 1.8 to the right with yaw 220.
    for (float place = 0; SceneObject * figure : figures) {
      figure->SetRotation(FromYaw(150 + 70 * place));
      figure->SetPosition(target + kRight * 1.8f * place++);
    }
    stage.LookFrom(target + kPlayCameraOffset / options.zoom, target + kForward * 0.7f, 45);
    stage.Shoot(targets.size() > 1 ? fmt::format("{},{},{}", target.x, target.y, target.z) : "");
  }
  stage.SaveSheet(2);
}

void Show(const Options& options) {
  if (!Packs::Mount(options.baked)) throw ContentError("There is no baked content in " + options.baked + '.');
  RegisterPlatformTypes();
  switch (options.subject) {
    case Options::Subject::Models: return ShowModels(options);
    case Options::Subject::Clips: return ShowClips(options);
    case Options::Subject::Objects: return ShowObjects(options);
    case Options::Subject::Scene: return ShowScene(options);
  }
}

}  // namespace
}  // namespace fb::preview

int main(int count, char** arguments) {
  try {
    fb::preview::Show(fb::preview::ParseOptions(count, arguments));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
