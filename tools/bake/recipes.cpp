#include "bake/baker.h"
#include "bake/documents/documents.h"

namespace fb::bake {

std::span<const Recipe> Recipes() {
  static constexpr Recipe kRecipes[] = {
      {".scene.yaml", "documents", BakeDocument}, {".object.yaml", "documents", BakeDocument},
      {".data.yaml", "documents", BakeDocument},  {".clips.yaml", "documents", BakeDocument},
      {".glb", "documents", CopyReadyMade},       {".png", "documents", CopyReadyMade},
      {".ogg", "documents", CopyReadyMade},
  };
  return kRecipes;
}

}  // namespace fb::bake
