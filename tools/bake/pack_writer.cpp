/*
 * Writes the listed files of a folder into a zip archive, replacing what was there. libzip reads
 * the sources when the archive is closed, so the files must stay in place until then.
 */
#include "bake/pack_writer.h"

#include <zip.h>

#include <memory>

namespace fb::bake {
namespace {

bool AddFile(zip_t* archive, const std::filesystem::path& file, const std::string& name) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // The archive owns the source only once adding has succeeded; before that it must be freed here.
  if (index < 0) zip_source_free(source);
  const bool compressible = name.ends_with(".json") || name.ends_with(".glb");
  return index >= 0 &&
         zip_set_file_compression(archive, index, compressible ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1) == 0;
}

}  // namespace

void WritePack(const std::filesystem::path& pack, const std::filesystem::path& bakedFolder,
               const FileSet& files) {
  std::filesystem::create_directories(pack.parent_path());
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(pack.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                   zip_discard);
  bool written = archive != nullptr;
  for (const std::string& file : files) written = written && AddFile(archive.get(), bakedFolder / file, file);
  // A failed close leaves the archive open, so its owner still discards it as the exception
  // passes.
  if (!written || zip_close(archive.get()) != 0)
    throw std::runtime_error(pack.string() + ": cannot be written");
  // Closing has freed it.
  static_cast<void>(archive.release());
}

}  // namespace fb::bake
