/*
 * Bakes source files into an output folder, redoing only those whose result is out of date. Run
 * picks the stale sources, shares them among threads, then deletes outputs that no ledger entry
 * names and writes the ledger. The ledger holds inputs, outputs and a fingerprint for each source,
 * and IsCurrent compares these with the disk on the next run. While the threads run, the ledger,
 * the result and the stored hashes are touched only under the mutex.
 */
#include "bake/baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "bake/core/files.h"

namespace fb::bake {
namespace {

namespace fs = std::filesystem;

// The first recipe whose ending fits wins, so of two that both fit, the earlier in Recipes() is
// used. Null means the file is not baked on its own.
const Recipe* RecipeFor(const std::string& source) {
  const auto found =
      std::ranges::find_if(Recipes(), [&](const Recipe& r) { return source.ends_with(r.ending); });
  return found == Recipes().end() ? nullptr : &*found;
}

Data ToList(const FileSet& files) {
  Data list(Data::Kind::List);
  for (const std::string& file : files) list.Push(Data(file));
  return list;
}

FileSet ToSet(const Data& list) {
  FileSet files;
  for (const Data& file : list.Items()) files.insert(file.AsText());
  return files;
}

/// A lost or damaged ledger only means that everything is baked again.
Data ReadLedger(const fs::path& file) try {
  return Data::FromJson(ReadWholeFile(file), file);
} catch (const std::runtime_error&) {
  return Data(Data::Kind::Map);
}

}  // namespace

// The ledger lies beside the output folder, "out" giving "out.json", because RemoveOrphans would
// delete it inside.
Baker::Baker(Sources& sources, fs::path codeFolder, fs::path outputFolder)
    : sources_(sources),
      codeFolder_(std::move(codeFolder)),
      outputFolder_(std::move(outputFolder)),
      ledgerFile_(outputFolder_.string() + ".json"),
      ledger_(ReadLedger(ledgerFile_)) {}

Baker::Result Baker::Run(const std::string& filter) {
  const std::vector<Task> tasks = StaleTasks(filter);
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when the number is unknown; one worker is then still
  // started.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic counter hands out each index once, so no two workers bake the same task.
      for (std::size_t i; (i = next++) < tasks.size();) Bake(tasks[i], tasks.size());
    });
  }
  // Destroying the threads joins them. The steps below use the ledger without the lock and must
  // not start earlier.
  workers.clear();
  RemoveOrphans();
  WriteWholeFile(ledgerFile_, ledger_.ToJson());
  return std::exchange(result_, {});
}

std::vector<Baker::Task> Baker::StaleTasks(const std::string& filter) {
  std::vector<Task> tasks;
  for (const std::string& source : sources_.Files()) {
    const Task task{source, RecipeFor(source)};
    // An empty filter matches every path. IsCurrent comes last because it may have to read and
    // hash files.
    if (task.recipe && source.find(filter) != std::string::npos && !IsCurrent(task)) tasks.push_back(task);
  }
  return tasks;
}

bool Baker::IsCurrent(const Task& task) {
  const Data* entry = ledger_.Find(task.source);
  const auto exists = [this](const std::string& output) { return fs::exists(outputFolder_ / output); };
  // The inputs are those the last bake recorded. Outputs are looked for first, so a missing one
  // saves the hashing.
  return entry && std::ranges::all_of(ToSet((*entry)["outputs"]), exists) &&
         (*entry)["fingerprint"].AsText() == Fingerprint(*task.recipe, ToSet((*entry)["inputs"]));
}

void Baker::Bake(const Task& task, std::size_t total) {
  Job job(sources_, task.source, task.recipe->ending, outputFolder_);
  std::string error;
  try {
    task.recipe->bake(job);
  } catch (const ContentError& mistake) {
    // The text of a ContentError is reported as it is; other failures get the source's path in
    // front.
    error = mistake.what();
  } catch (const std::exception& failure) {
    error = task.source + ": " + failure.what();
  }
  // Baking itself runs unlocked, so jobs overlap; the lock covers the shared state from here on,
  // including the hashes Fingerprint stores.
  const std::scoped_lock lock(mutex_);
  fmt::print("[{}/{}] {}\n", ++result_.baked, total, task.source);
  std::fflush(stdout);
  if (!error.empty()) result_.errors.push_back(error);
  Data& entry = ledger_.Set(task.source, Data(Data::Kind::Map));
  entry.Set("inputs", ToList(job.Inputs()));
  entry.Set("outputs", ToList(job.Outputs()));
  // Real fingerprints begin with "x", so "failed" never matches one and the source is tried again
  // on the next run.
  entry.Set("fingerprint", Data(error.empty() ? Fingerprint(*task.recipe, job.Inputs()) : "failed"));
}

void Baker::RemoveOrphans() {
  std::erase_if(ledger_.Items(), [this](const Data& entry) {
    // The binary search needs sources_.Files() to be sorted.
    return !std::ranges::binary_search(sources_.Files(), entry.Key());
  });
  FileSet wanted;
  // Entries of vanished sources are gone by now, so their outputs are not wanted. Sources the
  // filter passed over keep their entries and thus their files.
  for (const Data& entry : ledger_.Items()) wanted.merge(ToSet(entry["outputs"]));
  for (const std::string& file : FilesBelow(outputFolder_)) {
    if (!wanted.contains(file)) result_.removed += fs::remove(outputFolder_ / file);
  }
}

std::string Baker::Fingerprint(const Recipe& recipe, const FileSet& inputs) {
  // A change in a recipe's own folder makes only its sources stale, a change in core makes all of
  // them stale.
  std::size_t hash = HashOf(codeFolder_ / recipe.codeFolder) * 31 + HashOf(codeFolder_ / "core");
  for (const std::string& input : inputs) hash = hash * 31 + HashOf(sources_.Folder() / input);
  return fmt::format("x{:x}", hash);
}

std::size_t Baker::HashOf(const fs::path& path) {
  if (const auto known = hashes_.find(path); known != hashes_.end()) return known->second;
  std::size_t hash = fs::is_regular_file(path) ? std::hash<std::string>{}(ReadWholeFile(path)) : 0;
  // A folder starts from 0 and mixes in its files in order: hashes 5 and 7 give (0 * 31 + 5) * 31
  // + 7 = 162. Each result is stored, so shared inputs are read once.
  for (const std::string& file : FilesBelow(path)) hash = hash * 31 + HashOf(path / file);
  return hashes_[path] = hash;
}

}  // namespace fb::bake
