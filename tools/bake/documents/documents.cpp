/*
 * Bakes a source into one output of the same name, either as JSON with only the last ending
 * replaced or byte for byte.
 */
#include "bake/documents/documents.h"

namespace fb::bake {

void BakeDocument(Job& job) {
  job.Write(std::filesystem::path(job.Source()).replace_extension("json"), job.Yaml().ToJson());
}

void CopyReadyMade(Job& job) { job.Write(job.Source(), job.ReadFile(job.Source())); }

}  // namespace fb::bake
