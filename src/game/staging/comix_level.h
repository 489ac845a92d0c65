/*
 * Declares the comic between two levels, and a list of scene objects that can be asked whether it
 * holds a given one. ComixLevel gets its next scene and click sounds through Describe, its page
 * names from the constructor and its music source when it starts.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace fb {

class AudioClip;
class AudioSource;

/// The picture between two levels: records the progress and moves on.
class ComixLevel : public Component {
 public:
  ComixLevel();

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  Asset<AudioClip> ClickSound() const;

  std::string NextLevel;
  int m_idCurrLevel = 0;
  Ref<AudioSource> Music;
  // Read by the constructor, so a later change does not rebuild the four lists.
  int MaxPages = 8;
  int CurrentPage = 0;
  // Starts with one empty entry, as ClickSound picks without checking for an empty list.
  std::vector<Asset<AudioClip>> NextPage{1};
  std::vector<std::string> AnimForward, AnimBackward, CountForward, CountBackward;

 private:
  void RecordProgress() const;
  Sequence LoadNextLevel();
  Sequence FadeInMusic(float speed);
  Sequence FadeOutMusic(float speed);
  Sequence FadeMusic(float from, float to, float speed);
};

class ComixLevelHD : public Component {};

class TriggerShowAssets : public Component {
 public:
  void Describe(Description& d) override;
  bool IsInList(const SceneObject& object) const;

  std::vector<Ref<SceneObject>> Assets;
};

}  // namespace fb
