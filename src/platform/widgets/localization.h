#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace fb {

/// Switches the language of every text. The choice lasts for the run, across scenes.
class Localization : public Component {
 public:
  static constexpr std::array<std::string_view, 5> kLanguages{"English", "VietName", "Russian", "Indian",
                                                              "Chinese"};

  static std::string_view CurrentLanguage() { return kLanguages[current_]; }
  static std::size_t CurrentIndex() { return current_; }
  /// An unknown name is a warning and changes nothing.
  static void SetCurrentLanguage(std::string_view name);
  static void Reset() { current_ = 0; }

  void Describe(Description& d) override;
  void SetLanguage(const std::string& name) { SetCurrentLanguage(name); }

 private:
  static inline std::size_t current_ = 0;
};

/// One text in every language.
struct Phrase {
  const std::string& Current() const { return wordings[Localization::CurrentIndex()]; }

  std::array<std::string, Localization::kLanguages.size()> wordings;
};
/// By its key: "menu/play" is the entry `play` of `text/menu.data.yaml`.
void Read(const Data& key, Phrase& phrase, const ReadContext& context);

}  // namespace fb
