/*
 * Read splits a key into a book and an entry and copies the wordings of every language into the
 * phrase. Switching the language therefore only changes the shared index by which phrases choose,
 * and loads nothing.
 */
#include "platform/widgets/localization.h"

#include <algorithm>

namespace fb {
namespace {

/// The phrases of one area. Every one of them has every language.
struct PhraseBook {
  static Asset<PhraseBook> Load(const std::string& path) {
    const auto document = Assets::Document(path + ".data");
    if (!document) return nullptr;
    // The results are dropped: this checks the whole book on loading, not just the entries in use.
    for (const Data& entry : document->Items()) PhraseOf(entry);
    return std::make_shared<PhraseBook>(PhraseBook{document});
  }

  static Phrase PhraseOf(const Data& entry) {
    Phrase phrase;
    // Keeps the order of `kLanguages`, since the current index counts into both.
    std::ranges::transform(Localization::kLanguages, phrase.wordings.begin(),
                           [&](std::string_view language) { return entry[language].AsText(); });
    if (entry.Items().size() > phrase.wordings.size())
      entry.Fail("unknown language, or a comma outside quotes");
    return phrase;
  }

  std::shared_ptr<const Data> entries;
};

}  // namespace

void Localization::SetCurrentLanguage(std::string_view name) {
  const auto found = std::ranges::find(kLanguages, name);
  if (found == kLanguages.end()) return Log::Warning("There is no language \"{}\"", name);
  current_ = found - kLanguages.begin();
}

void Localization::Describe(Description& d) { d.Method("SetLanguage", this, &Localization::SetLanguage); }

void Read(const Data& key, Phrase& phrase, const ReadContext&) {
  phrase = {};
  if (key.IsNull() || key.AsText().empty()) return;
  const std::string& path = key.AsText();
  // The last slash counts: "a/b/c" is entry `c` of `text/a/b`. Without a slash, `npos` makes both
  // halves the whole key.
  const std::size_t slash = path.rfind('/');
  const auto book = Assets::Load<PhraseBook>("text/" + path.substr(0, slash));
  const Data* entry = book ? book->entries->Find(path.substr(slash + 1)) : nullptr;
  if (!entry) key.Fail("there is no text \"" + path + '"');
  phrase = PhraseBook::PhraseOf(*entry);
}

}  // namespace fb
