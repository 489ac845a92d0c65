#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/core/job.h"

namespace fb::bake {

/// Rows from the top; red, green, blue and straight alpha.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// At the document's own size. Throws std::runtime_error for a wrong one.
Raster DrawSvg(const std::string& svg);
std::string EncodePng(const Raster& raster);

/// "a/b.svg" becomes "a/b.png".
void BakeSvg(Job& job);

}  // namespace fb::bake
