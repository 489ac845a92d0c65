#include "bake/pictures/picture_set.h"

#include <fmt/core.h>

#include "bake/pictures/raster.h"
#include "platform/content/description.h"

namespace fb::bake {
namespace {

/// A layer is SVG text, a list of layers, or a map whose `layers` stand in a group with its other keys as
/// attributes.
std::string Flatten(const Data& layer) {
  if (layer.IsScalar()) return layer.AsText();
  std::string text;
  for (const Data& item : layer.Items()) {
    if (layer.IsList()) text += Flatten(item);
    if (layer.IsMap() && item.IsScalar() && item.Key() != "layers")
      text += fmt::format(" {}=\"{}\"", item.Key(), item.AsText());
  }
  return layer.IsMap() ? fmt::format("<g{}>{}</g>", text, Flatten(layer["layers"])) : text;
}

}  // namespace

std::string ComposeSvg(const Data& picture) {
  const Vec2 size = ReadAs<Vec2>(picture["size"]), view = ReadAs<Vec2>(picture["view"]);
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
                     R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                     size.x, size.y, view.x, view.y, Flatten(picture["layers"]));
}

void BakePictureSet(Job& job) {
  const Data set = job.Yaml();
  for (const Data& picture : set.Items()) {
    job.Write(std::filesystem::path(job.Stem()).replace_filename(picture.Key() + ".png"),
              EncodePng(DrawSvg(ComposeSvg(picture))));
  }
}

}  // namespace fb::bake
