/*
 * Holds the table that ties the ending of a source file's name to the function that bakes it. No
 * ending here is the tail of another, so the order of the rows does not affect which one fits a
 * name.
 */
#include "bake/baker.h"
#include "bake/documents/documents.h"
#include "bake/models/figures/figure.h"
#include "bake/models/model_recipe.h"
#include "bake/pictures/film.h"
#include "bake/pictures/picture_set.h"
#include "bake/pictures/raster.h"
#include "bake/places/place.h"
#include "bake/sound/music.h"
#include "bake/sound/sound_bank.h"

namespace fb::bake {

std::span<const Recipe> Recipes() {
  // Static, because the returned span only points at the rows and has to stay valid after the
  // call.
  static constexpr Recipe kRecipes[] = {
      {".place.yaml", "places", BakePlace},
      {".film.yaml", "pictures", BakeFilm},
      {".figure.yaml", "models", BakeFigure},
      {".model.yaml", "models", BakeModel},
      {".models.yaml", "models", BakeModelSet},
      {".sounds.yaml", "sound", BakeSoundBank},
      {".music.yaml", "sound", BakeMusic},
      {".scene.yaml", "documents", BakeDocument},
      {".object.yaml", "documents", BakeDocument},
      {".data.yaml", "documents", BakeDocument},
      {".clips.yaml", "documents", BakeDocument},
      {".glb", "documents", CopyReadyMade},
      {".png", "documents", CopyReadyMade},
      {".ogg", "documents", CopyReadyMade},
      {".pictures.yaml", "pictures", BakePictureSet},
      {".svg", "pictures", BakeSvg},
  };
  return kRecipes;
}

}  // namespace fb::bake
