#pragma once

#include <string>

#include "platform/content/data.h"

namespace fb::bake {

/// Every value remembers its line. Throws ContentError for bad YAML and for a key that stands twice.
Data ParseYaml(const std::string& text, const std::string& fileName);

}  // namespace fb::bake
