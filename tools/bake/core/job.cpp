/*
 * Gives a recipe its access to files and records on the way what is read and written. Yaml passes
 * `inputs_` to an Expander, so the templates that a document uses count as inputs too.
 */
#include "bake/core/job.h"

#include "bake/core/expander.h"
#include "bake/core/files.h"

namespace fb::bake {

// `source_` is declared before `stem_` and `inputs_` and so is ready when they read it. The source
// must end with `ending`, which is cut off by length alone.
Job::Job(Sources& sources, std::string source, std::string_view ending, std::filesystem::path outputFolder)
    : sources_(sources),
      source_(std::move(source)),
      stem_(source_.substr(0, source_.size() - ending.size())),
      outputFolder_(std::move(outputFolder)),
      inputs_{source_} {}

Data Job::Yaml(const std::string& file) { return Expander(sources_, inputs_).ExpandFile(file); }

std::string Job::ReadFile(const std::string& file) {
  inputs_.insert(file);
  return ReadWholeFile(sources_.Folder() / file);
}

void Job::Write(const std::string& bakedFile, std::string_view bytes) {
  outputs_.insert(bakedFile);
  WriteWholeFile(outputFolder_ / bakedFile, bytes);
}

}  // namespace fb::bake
