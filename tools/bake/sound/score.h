#pragma once

#include <vector>

#include "platform/content/description.h"

namespace fb::bake {

struct Note {
  /// Both in beats.
  float start = 0;
  float length = 1;
  /// MIDI numbers.
  int key = 60;
  int velocity = 85;
  /// Slides up into the pitch, as a bamboo flute does.
  bool scoop = false;
};

struct Track {
  void Describe(Description& d);

  /// General MIDI, counted from 0.
  int instrument = 0;
  float volume = 0.8f;
  /// -1 is left.
  float pan = 0;
  /// Beats that a note sounds beyond its length: a plucked string is not damped.
  float ring = 0;
  /// Lines of notes, played one after another (see docs/content/sound.md).
  std::vector<Data> play;
};

struct Score {
  void Describe(Description& d);

  /// Beats a minute.
  float tempo = 100;
  int bars = 1;
  /// What rings on past the end is laid over the beginning.
  bool loop = true;
  float level = 0.8f;
  std::vector<Track> tracks;
};

inline constexpr float kBeatsABar = 4;

/// A track shorter than the piece is repeated. Throws ContentError for a wrong note and a bar of the wrong
/// length.
std::vector<Note> NotesOf(const Track& track, int bars);

}  // namespace fb::bake
