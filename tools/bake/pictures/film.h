#pragma once

#include "bake/core/job.h"

namespace fb::bake {

/// `<path>.film.yaml` becomes the Theora film `<path>.ogv`. It is a picture as in a picture set, with
/// `seconds` and `rate`; in its layers `@(0.5 10, 2 80)` is a number that eases from 10 at half a second to
/// 80 at two.
void BakeFilm(Job& job);

}  // namespace fb::bake
