#pragma once

#include <initializer_list>

#include "platform/scene/sequence.h"
#include "ui/sprites/sprite_manager.h"

namespace fb {

/// An empty reference is passed over: some sprites exist only in some kinds of run.
void SetShown(const Ref<SpriteGameUI>& sprite, bool shown);
void SetShown(std::initializer_list<Ref<SpriteGameUI>> sprites, bool shown);
/// Keeps the size of the cell that it had.
void SetCell(SpriteGameUI& sprite, const AtlasCell& cell);

/// Both take `time` scaled seconds, from one end of the alpha to the other.
Sequence ShowSprite(Ref<SpriteGameUI> s, float time);
Sequence DisappearSprite(Ref<SpriteGameUI> s, float time);

}  // namespace fb
