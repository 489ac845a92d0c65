#pragma once

#include <string>
#include <vector>

#include "platform/widgets/font.h"
#include "platform/widgets/localization.h"
#include "platform/widgets/widget.h"

namespace fb {

/// Writing in its object's rectangle. It is laid out only when it is drawn, so changing it costs nothing.
class Text : public WidgetPart {
 public:
  void Describe(Description& d) override;
  void Paint(CanvasBatch& batch, const Placement& placement) override;

  /// `text`, or while that is empty the wording of `key`.
  const std::string& Shown() const { return text.empty() ? key.Current() : text; }
  /// False while it is not on a live canvas.
  bool Overflows() const;
  bool LacksGlyph() const { return Font::LacksGlyph(Shown(), face); }
  TextStyle Style() const;

  std::string text;
  Phrase key;
  Color color;
  Face face = Face::Body;
  float size = 24;
  /// The share of `size` down to which it shrinks to fit; 1 never shrinks.
  float shrink = 0.6f;
  float lineHeight = 1.25f;
  Anchor align;
  bool wrap = false;
  float outline = 0;
  Color outlineColor{0.11f, 0.1f, 0.13f};
  /// The shadow's offset; zero has none.
  Vec2 shadow{};
  Color shadowColor{0, 0, 0, 0.5f};

 private:
  /// All that the quads depend on, but for the text.
  struct Setting {
    TextStyle style;
    Vec4 box{};
    float pixelsPerUnit = 0;
    unsigned generation = 0;

    bool operator==(const Setting&) const = default;
  };

  void LayOut(const Placement& placement);

  std::string laidText_;
  Setting laidSetting_;
  std::vector<TextQuad> quads_;
};

}  // namespace fb
