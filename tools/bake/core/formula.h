#pragma once

#include "platform/content/data.h"

namespace fb::bake {

/// The number that a text such as "= (2 + 1) * -0.5" comes to. Throws ContentError.
Data EvaluateFormula(const Data& formula);

}  // namespace fb::bake
