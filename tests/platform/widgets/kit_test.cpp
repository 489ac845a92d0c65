/*
 * Loads a sheet of widgets and checks in each listed language that no text overflows or lacks a
 * glyph.
 */
#include "bake/core/files.h"
#include "platform/widgets/text.h"
#include "support/engine_test.h"

namespace fb {
namespace {

using KitTest = test::EngineTest;

TEST_F(KitTest, WritingFitsItsWidgetsInEveryLanguage) {
  LoadObjects(bake::ReadWholeFile(test::ProjectFolder() / "tests/fixtures/kit_sheet.yaml"));
  const auto texts = World::FindAll<Text>();
  // Without this, a sheet with no texts would pass with nothing checked.
  ASSERT_FALSE(texts.empty());
  for (const std::string_view language : Localization::kLanguages) {
    Localization::SetCurrentLanguage(language);
    for (const Ref<Text>& text : texts)
      EXPECT_FALSE(text->Overflows() || text->LacksGlyph()) << text->Shown();
  }
}

}  // namespace
}  // namespace fb
