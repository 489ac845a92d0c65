#include "platform/widgets/text.h"

#include "platform/widgets/paragraph.h"
#include "support/engine_test.h"

namespace fb {
namespace {

using TextTest = test::EngineTest;

/// Its lines, each ended by '|'.
std::string Joined(const Paragraph& paragraph) {
  std::string lines;
  for (const Paragraph::Line& line : paragraph.Lines()) {
    for (const Paragraph::Piece& piece : line.pieces) lines += piece.text;
    lines += '|';
  }
  return lines;
}

std::string Broken(std::string_view text, float width) {
  Paragraph paragraph;
  paragraph.Set(text, {.size = 20, .wrap = true}, {width, 1000});
  return Joined(paragraph);
}

TEST(Paragraph, BreaksAtSpacesAndBetweenChineseCharactersButNotBeforeTheirPunctuation) {
  EXPECT_EQ(Broken("one two 12345\n\nend", 90), "one two|12345||end|");
  EXPECT_EQ(Broken("一二三四。五六", 85), "一二三|四。五六|");
  EXPECT_EQ(Broken("a <size=80>b</size> 1<2", 70), "a b|1<2|");
}

float WidthOf(std::string_view line, Face face = Face::Body) {
  Paragraph paragraph;
  paragraph.Set(line, {.face = face, .size = 20}, {0, 0});
  return paragraph.Lines().front().width;
}

// Each box is as wide as `fits`, and the lines are weighed over the whole paragraph: a line of one word is
// left only where no break avoids it, a dash stays with the word before it, words tied by a no-break space
// stay on one line, and a break goes where the text pauses unless that costs a line.
TEST(Paragraph, BalancesItsLinesAndLeavesNoLoneWordThatABreakCanAvoid) {
  struct Case {
    std::string_view text, fits, lines;
  };
  const Case cases[] = {
      {"Play the round again?", "Play the round", "Play the|round again?|"},
      {"Тяните джойстик слева внизу. Чем дальше, тем быстрее.", "Тяните джойстик",
       "Тяните джойстик|слева внизу.|Чем дальше,|тем быстрее.|"},
      // Three lines or four cannot all hold two words; a number stays with the word before it.
      {"Клавиши 1, 2 и 3 применяют умения.", "Клавиши 1, 2 и 3", "Клавиши 1, 2|и 3 применяют|умения.|"},
      {"Наденьте все четыре вещи: каждая делает сильнее.", "делает сильнее.",
       "Наденьте все|четыре вещи:|каждая делает|сильнее.|"},
      {"Пробел — рычаги и сундуки. Esc — пауза.", "Пробел — рычаги",
       "Пробел — рычаги|и сундуки.|Esc — пауза.|"},
      {"Победы дают опыт, а каждый уровень — силу.", "Победы дают опыт,",
       "Победы дают опыт,|а каждый|уровень — силу.|"},
      {"Đều được trả bằng vàng.", "Đều được trả bằng", "Đều được trả|bằng vàng.|"},
      {"Giờ hãy chạm vào ô vũ khí.", "Giờ hãy chạm vào ô vũ", "Giờ hãy chạm|vào ô vũ khí.|"},
      // The word before a comma, and in Chinese the character before it, does not start a line by itself.
      {"Giữ các phím mũi tên, hoặc kéo cần bằng chuột.", "mũi tên, hoặc kéo",
       "Giữ các phím|mũi tên, hoặc kéo|cần bằng chuột.|"},
      {"金币可用于锻造装备，但可能失败。", "金币可用于锻造装备", "金币可用于锻造|装备，但可能失败。|"},
      {"माउस उंगली का काम करता है।", "माउस उंगली का काम करता", "माउस उंगली का|काम करता है।|"},
      {"看到敌人出招？翻滚躲开。", "看到敌人出招？翻滚", "看到敌人出招？|翻滚躲开。|"},
      {"很好！穿上其余装备，然后返回开始游戏。", "很好！穿上其余装备，然后返回开始游",
       "很好！穿上其余装备，|然后返回开始游戏。|"},
      {"one two three four\nfive six", "one two three", "one two|three four|five six|"},
      // The pause wins over even lines.
      {"站到拉杆旁，点击手形按钮或按空格键。", "点击手形按钮或按空格键。",
       "站到拉杆旁，|点击手形按钮或按空格键。|"},
      // No line starts with a dash, even where that leaves a word alone.
      {"Каждый уровень — силу.", "Каждый уровень —", "Каждый уровень —|силу.|"},
      {"Five blades – one.", "Five blades –", "Five blades –|one.|"},
      // Tied words part nowhere, beside Chinese characters too, and are not one word.
      {"Кувырок — кнопка со\u00a0стрелкой или\u00a0R.", "Кувырок — кнопка со",
       "Кувырок — кнопка|со\u00a0стрелкой или\u00a0R.|"},
      {"स्टिक खींचें। दौड़ने\u00a0के\u00a0लिए दूर तक ले जाएँ।", "स्टिक खींचें। दौड़ने के",
       "स्टिक खींचें।|दौड़ने\u00a0के\u00a0लिए|दूर तक ले जाएँ।|"},
      {"翻滚时按\u00a0R\u00a0键。", "翻滚时按 R", "翻滚时|按\u00a0R\u00a0键。|"},
      {"Bị bao vây? Dùng kỹ\u00a0năng hoặc phím 1, 2, 3.", "Bị bao vây? Dùng kỹ",
       "Bị bao vây?|Dùng kỹ\u00a0năng|hoặc phím 1, 2, 3.|"},
      {"Пробел — рычаги и\u00a0сундуки. Esc — пауза.", "Пробел — рычаги",
       "Пробел — рычаги|и\u00a0сундуки.|Esc — пауза.|"},
      // Nothing to give: one word above, words that will not share a line, a line after a break.
      {"Unbelievable unthinkable", "Unbelievable", "Unbelievable|unthinkable|"},
      {"a b unbelievable unthinkable", "a b unbelievable", "a b unbelievable|unthinkable|"},
      {"one two\nthree", "one two", "one two|three|"},
  };
  for (const Case& c : cases) EXPECT_EQ(Broken(c.text, WidthOf(c.fits) + 0.5f), c.lines) << c.text;
}

TEST(Font, ShrinksBeforeItOverflowsAndKnowsItsGlyphs) {
  EXPECT_TRUE(Font::Overflows("Upgrade", {.size = 40}, {120, 50}));
  EXPECT_FALSE(Font::Overflows("Upgrade", {.size = 40, .leastShrink = 0.6f}, {120, 50}));
  for (const Face face : {Face::Body, Face::Bold, Face::Title}) {
    EXPECT_FALSE(Font::LacksGlyph("Tiếng Việt\nРусский हिन्दी 中文，", face));
    EXPECT_TRUE(Font::LacksGlyph("ไทย", face));
  }
}

// Beside a word of each script, in each face.
TEST(Font, MeasuresANoBreakSpaceAsASpace) {
  for (const Face face : {Face::Body, Face::Bold, Face::Title}) {
    EXPECT_FALSE(Font::LacksGlyph("\u00a0", face));
    for (const auto& [spaced, tied] : {std::pair("kỹ năng", "kỹ\u00a0năng"), std::pair("के लिए", "के\u00a0लिए"),
                                       std::pair("按 R", "按\u00a0R")}) {
      EXPECT_NEAR(WidthOf(tied, face), WidthOf(spaced, face), 0.2f) << spaced;
    }
  }
}

TEST(Font, JoinsDevanagariConsonants) {
  const Typeface typeface{Face::Body, Script::Devanagari};
  EXPECT_LT(typeface.Advance("क्ष"), 0.8f * (typeface.Advance("क") + typeface.Advance("ष")));
}

TEST_F(TextTest, FollowsTheLanguageAndRefusesMissingWordings) {
  AddDocument("text/good.data", "go: {English: Go, VietName: Đi, Russian: Иди, Indian: चलो, Chinese: 走}");
  AddDocument("text/bad.data", "go: {English: Go, VietName: Đi, Russian: Иди, Chinese: 走}");
  LoadObjects("Label: {Text: {key: good/go}}");
  Localization::SetCurrentLanguage("Russian");
  Localization::SetCurrentLanguage("Latin");
  EXPECT_EQ(Get<Text>("Label").Shown(), "Иди");
  for (const char* key : {"good/stop", "bad/go", "none/go"}) {
    EXPECT_THROW(ReadAs<Phrase>(Data(key)), ContentError) << key;
  }
}

}  // namespace
}  // namespace fb
