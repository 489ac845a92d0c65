#include "platform/widgets/text.h"

#include <fmt/format.h>

#include "platform/widgets/canvas.h"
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

/// The lines of the one wrapped text of the objects, as it lays them out in its box, with its no-break spaces
/// shown as '~'.
std::string LinesOfTheWrappedText() {
  std::vector<Ref<Text>> texts = World::FindAll<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) { return !text->wrap; });
  if (texts.size() != 1) return fmt::format("{} wrapped texts", texts.size());
  const std::optional<Placement> placement = Canvas::PlacementOf(texts.front()->Object());
  if (!placement) return "no box";
  Paragraph paragraph;
  paragraph.Set(texts.front()->Shown(), texts.front()->Style(),
                {placement->rect.width, placement->rect.height});
  std::string lines = Joined(paragraph);
  for (std::size_t tie; (tie = lines.find("\u00a0")) != lines.npos;) lines.replace(tie, 2, "~");
  return lines;
}

// The game's paragraphs in their boxes, where words that are read together once parted: the texts tie them
// with no-break spaces, and where that left a word alone on a line, the help cards are wider or reworded.
TEST_F(TextTest, TheGamesParagraphsKeepTogetherWhatIsReadTogether) {
  struct Case {
    std::string_view language, shown, lines;
  };
  const Case cases[] = {
      {"VietName", "play/lessons#sign, with: {key: skills}",
       "Bị bao~vây? Dùng kỹ~năng|hoặc phím~1, 2, 3.|Kỹ~năng tốn năng~lượng.|"},
      {"VietName", "menus/help#lesson, with: {topic: attack, sprite: icons/gold}",
       "Chạm nút đỏ để|chém kẻ~địch|gần nhất.|"},
      {"VietName", "play/lessons#sign, with: {key: move}",
       "Di~chuyển bằng cần~điều~khiển|hoặc các phím mũi~tên.|"},
      {"VietName", "play/lessons#sign, with: {key: roll}",
       "Lăn bằng nút mũi~tên|hoặc phím~R. Khi lăn, không|lưỡi~kiếm nào chạm được bạn.|"},
      {"VietName", "menus/help#lesson, with: {topic: barrier, sprite: icons/gold}",
       "Lối~đi mở ra|khi kẻ~địch|cuối~cùng gục~ngã.|"},
      {"VietName", "menus/walkthrough#note, with: {key: help/step_portrait}",
       "Chạm vào chân~dung|để xem võ~sĩ.|"},
      {"VietName", "widgets/kit#body, with: {key: menu/overwrite, size: 26}, Widget: {size: [540, 130]}",
       "Chơi mới sẽ ghi~đè hành~trình đã lưu.|Bắt~đầu lại?|"},
      {"VietName", "menus/help#lesson, with: {topic: experience, sprite: icons/gold}",
       "Chiến~thắng cho|kinh~nghiệm, lên~cấp|thêm sức~mạnh.|"},
      {"VietName", "menus/help#lesson, with: {topic: gems, sprite: icons/gold}",
       "Ngọc nâng~cấp|kỹ~năng và|mở~khóa võ~sĩ mới.|"},
      {"VietName", "menus/help#lesson, with: {topic: skills, sprite: icons/gold}",
       "Ba tuyệt~chiêu.|Mỗi chiêu tốn|nội~lực và cần hồi~lại.|"},
      {"VietName", "widgets/kit#body, with: {key: startup/unsupported, size: 26}, Widget: {size: [580, 110]}",
       "Menu này cần thiết~bị đồ~họa khác.|Trò~chơi sẽ đóng.|"},
      {"Russian", "play/lessons#sign, with: {key: roll}",
       "Кувырок — кнопка|со~стрелкой или~R. В~кувырке|клинок вас не~достанет.|"},
      {"Russian", "play/lessons#sign, with: {key: lever}",
       "Встаньте у~рычага|и~нажмите на~руку|или пробел.|"},
      {"Russian", "menus/help#lesson, with: {topic: roll, sprite: icons/gold}",
       "Видите замах?|Уйдите кувырком.|"},
      {"Russian", "menus/help#key_lesson, with: {topic: skills, sprite: icons/gold, how: help/skills_keys}",
       "Клавиши 1, 2 и~3|применяют умения.|"},
      {"Russian", "menus/help#lesson, with: {topic: gear, sprite: icons/gold}",
       "Наденьте все|четыре вещи:|каждая даёт силу.|"},
      {"Russian", "menus/help#lesson, with: {topic: guard, sprite: icons/gold}",
       "Мечники отражают|удары спереди.|Зайдите за~спину.|"},
      {"Indian", "menus/help#lesson, with: {topic: move, sprite: icons/gold}",
       "नीचे बाईं ओर~की|स्टिक खींचें। दौड़ने~के~लिए|दूर~तक ले जाएँ।|"},
      {"Indian", "menus/walkthrough#note, with: {key: help/step_portrait}",
       "योद्धा~को देखने~के~लिए|उसका चित्र छुएँ।|"},
      {"Indian", "menus/walkthrough#note, with: {key: help/step_skill}", "कौशल देखने~के~लिए|उसे छुएँ।|"},
      {"Indian", "menus/walkthrough#note, with: {key: help/step_equip}", "ज़ोरदार वार~के~लिए|हथियार लें।|"},
      {"English", "play/lessons#sign, with: {key: roll}",
       "Roll with the|arrow button, or~R.|No blade finds you in a roll.|"},
      {"Chinese", "play/lessons#sign, with: {key: lever}", "站到拉杆旁，|点击手形按钮或按空格键。|"},
  };
  for (const Case& c : cases) {
    Localization::SetCurrentLanguage(c.language);
    LoadObjects(fmt::format("Screen: {{Canvas: {{}}, children: {{Shown: {{use: {}}}}}}}", c.shown));
    Find("Screen").SetActiveWithChildren(true);
    EXPECT_EQ(LinesOfTheWrappedText(), c.lines) << c.language << " " << c.shown;
  }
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
