#include "bake/baker.h"
#include "bake/documents/documents.h"
#include "bake/sound/music.h"
#include "bake/sound/sound_bank.h"

namespace fb::bake {

std::span<const Recipe> Recipes() {
  static constexpr Recipe kRecipes[] = {
      {".sounds.yaml", "sound", BakeSoundBank},   {".music.yaml", "sound", BakeMusic},
      {".scene.yaml", "documents", BakeDocument}, {".object.yaml", "documents", BakeDocument},
      {".data.yaml", "documents", BakeDocument},  {".clips.yaml", "documents", BakeDocument},
      {".glb", "documents", CopyReadyMade},       {".png", "documents", CopyReadyMade},
      {".ogg", "documents", CopyReadyMade},
  };
  return kRecipes;
}

}  // namespace fb::bake
