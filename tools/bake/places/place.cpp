/*
 * Turns one place plan into its models and object files. The terrain comes first, since walls,
 * floors and shadows are worked out from it; land, floors and props then gather in one list of
 * faces. The dresser, which is handed the shadows, dresses the walls before its sight boxes are
 * read and the shadows outlined. Water and shadow become models of their own, in patches twice as
 * wide as those of the scenery.
 */
#include "bake/places/place.h"

#include <fmt/core.h>

#include "bake/models/glb_writer.h"
#include "bake/places/dresser.h"
#include "bake/places/floors.h"
#include "bake/places/views.h"

namespace fb::bake {
namespace {

// A face goes whole to the square that holds its centre, so it may hang over the edge. Rounding is
// downwards: at size 7 a centre at x = -1 falls in patch -1, not in patch 0.
ModelData InPatches(const Triangles& triangles, float size) {
  std::map<std::string, Triangles> patches;
  for (const Triangle& triangle : triangles) {
    const IVec2 patch = glm::floor(OnMap(triangle.Center()) / size);
    patches[fmt::format("{},{}", patch.x, patch.y)].push_back(triangle);
  }
  ModelData model;
  for (auto& [name, patch] : patches) model.meshes.push_back({name, std::move(patch)});
  return model;
}

void AddModel(Job& job, Data& objects, const std::string& material, const Triangles& triangles,
              float patchSize) {
  // Without faces there is neither a file nor a child object.
  if (triangles.empty()) return;
  const std::string path = job.Stem() + '_' + material;
  job.Write(path + ".glb", WriteGlb(InPatches(triangles, patchSize)));
  Data& renderer = objects.Set(material, Data()).Set("MeshRenderer", Data());
  renderer.Set("model", Data(path));
  renderer.Set("material", Data("materials/" + material));
}

void WriteApart(Job& job, const std::string& name, const std::vector<SightBox>& sight) {
  Data apart;
  AddSightBoxes(apart.Set("children", Data(Data::Kind::Map)), sight);
  job.Write(job.Stem() + '_' + name + ".object.json", apart.ToJson());
}

}  // namespace

void BakePlace(Job& job) {
  const auto plan = ReadAs<Plan>(job.Yaml());
  const Terrain terrain(plan);
  const std::vector<Wall> walls = FindWalls(plan, terrain);
  Shadows shadows(plan, terrain);
  Triangles scenery = terrain.Land();
  Append(scenery, LayFloors(plan, terrain));
  const SightBand band = SightBand::Of(CameraViewsOf(job));
  Dresser dresser(plan, terrain, shadows, band);
  Append(scenery, dresser.Dress(walls));
  // Waits until land, floors and props are all in the list, so that it tests every one of their
  // faces.
  std::erase_if(scenery, [&](const Triangle& face) { return IsUnderFloor(plan, face); });

  Data place;
  Data& objects = place.Set("children", BuildColliders(plan, terrain, walls, dresser.SightBoxes()));
  AddModel(job, objects, "scenery", scenery, plan.patch);
  AddModel(job, objects, "water", terrain.Water(), 2 * plan.patch);
  AddModel(job, objects, "shadow", shadows.Outline(), 2 * plan.patch);
  job.Write(job.Stem() + ".object.json", place.ToJson());
  for (const auto& [name, sight] : dresser.ApartSightBoxes()) WriteApart(job, name, sight);
}

}  // namespace fb::bake
