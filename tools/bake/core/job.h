#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/core/sources.h"

namespace fb::bake {

/// The baking of one source file. Whatever it reads is remembered, so that it runs again only when one of
/// those files, or its recipe's code, has changed. Jobs run side by side, each on one thread.
class Job {
 public:
  Job(Sources& sources, std::string source, std::string_view ending, std::filesystem::path outputFolder);

  /// "models/samurai.model.yaml".
  const std::string& Source() const { return source_; }
  /// The source without its recipe's ending: "models/samurai".
  const std::string& Stem() const { return stem_; }

  /// With its templates expanded.
  Data Yaml() { return Yaml(source_); }
  Data Yaml(const std::string& file);
  std::string ReadFile(const std::string& file);
  void Write(const std::string& bakedFile, std::string_view bytes);

  const FileSet& Inputs() const { return inputs_; }
  const FileSet& Outputs() const { return outputs_; }

 private:
  Sources& sources_;
  std::string source_;
  std::string stem_;
  std::filesystem::path outputFolder_;
  FileSet inputs_;
  FileSet outputs_;
};

/// How the sources with one file ending are baked.
struct Recipe {
  std::string_view ending;
  /// The folder of tools/bake that holds its code.
  std::string_view codeFolder;
  void (*bake)(Job&);
};

}  // namespace fb::bake
