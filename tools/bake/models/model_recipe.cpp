/*
 * Turns model descriptions into binary glTF files, with one mesh per entry of `meshes` or a single
 * one named `body`. Skeleton and clips stay empty, so these files hold no skin or animation.
 */
#include "bake/models/model_recipe.h"

#include "bake/models/mesh_builder.h"

namespace fb::bake {

ModelData BuildModel(const Data& source) {
  ModelData model;
  MeshBuilder builder;
  if (const Data* meshes = source.Find("meshes")) {
    for (const Data& mesh : meshes->Items()) model.meshes.push_back({mesh.Key(), builder.Build(mesh)});
  } else {
    model.meshes.push_back({"body", builder.Build(source)});
  }
  return model;
}

void BakeModel(Job& job) { job.Write(job.Stem() + ".glb", WriteGlb(BuildModel(job.Yaml()))); }

void BakeModelSet(Job& job) {
  // Without a slash, `npos` + 1 wraps to 0 and the folder is empty; `a/b` gives `a/`.
  const std::string folder = job.Stem().substr(0, job.Stem().rfind('/') + 1);
  const Data models = job.Yaml();
  for (const Data& model : models.Items())
    job.Write(folder + model.Key() + ".glb", WriteGlb(BuildModel(model)));
}

}  // namespace fb::bake
