#pragma once

#include <string>

#include "bake/core/sources.h"

namespace fb::bake {

/// Resolves `use`, `with`, `without`, `params`, `foreach` and formulas (see docs/content.md). Throws
/// ContentError.
class Expander {
 public:
  /// Every file that is read is added to `used`.
  Expander(Sources& sources, FileSet& used) : sources_(sources), used_(used) {}

  Data ExpandFile(const std::string& file);
  /// `file` is where "#name" looks.
  Data Expand(const Data& data, const std::string& file);

 private:
  struct Scope {
    const std::string& file;
    const Data& arguments;
  };

  Data Expand(const Data& data, const Scope& scope);
  Data ExpandScalar(const Data& scalar, const Scope& scope);
  Data ExpandMap(const Data& map, const Scope& scope);
  Data Repeat(const Data& map, const Scope& scope);
  Data Use(const Data& name, const Data& given, FileSet& taken, const Scope& scope);
  Data Instantiate(const Data& body, const std::string& file, const Data& given, FileSet& taken);

  Sources& sources_;
  FileSet& used_;
  int depth_ = 0;
};

/// Maps are merged key by key, an empty value leaves a map as it is, and anything else replaces.
void Merge(Data& base, Data changes);

}  // namespace fb::bake
