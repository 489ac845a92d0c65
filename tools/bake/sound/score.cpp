/*
 * Reads the written lines of a track into notes timed in beats. NoteReader keeps the running beat
 * and the last length across words, lines and repeats, and NotesOf feeds it the track until the
 * piece is filled.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <regex>
#include <sstream>

namespace fb::bake {
namespace {

// A letter's place in the string is its distance from C in semitones. C4 gives 12 * 5 + 0 = 60,
// and Bb3 gives 12 * 4 + 11 - 1 = 58.
int KeyOf(char letter, const std::string& accidental, int octave) {
  const auto semitone = static_cast<int>(std::string_view("C.D.EF.G.A.B").find(letter));
  return 12 * (octave + 1) + semitone + (accidental == "#") - (accidental == "b");
}

class NoteReader {
 public:
  void ReadLine(const Data& line) {
    std::istringstream words(line.AsText());
    for (std::string word; words >> word;) word == "|" ? EndBar(line) : ReadWord(word, line);
    EndBar(line);
  }

  std::vector<Note> notes;
  float beat = 0;

 private:
  void EndBar(const Data& line) const {
    // Measures to the nearest multiple of 4, so 7.9999 passes as well as 8.0001, and 5.5 fails.
    if (std::abs(std::remainder(beat, kBeatsABar)) > 1e-3f) {
      line.Fail("a bar ends after beat " + std::to_string(beat));
    }
  }

  void ReadWord(const std::string& word, const Data& line) {
    static const std::regex kWord(R"((r|[A-G][#b]?\d(?:\+[A-G][#b]?\d)*)([!'~]*)(?:/(\d*\.?\d+))?)");
    std::smatch match;
    if (!std::regex_match(word, match, kWord)) line.Fail('"' + word + "\" is no note");
    // A length holds until another is given: in "C4/0.5 D4" both last half a beat.
    if (match[3].matched) length_ = std::stof(match[3]);
    // A rest holds no key, so it adds no note and just moves the beat on.
    AddChord(match[1], match[2]);
    beat += length_;
  }

  void AddChord(const std::string& keys, const std::string& marks) {
    static const std::regex kKey(R"(([A-G])([#b]?)(\d))");
    const auto marked = [&marks](char mark) { return marks.find(mark) != std::string::npos; };
    const int velocity = marked('!') ? 118 : marked('\'') ? 58 : 88;
    for (std::sregex_iterator key(keys.begin(), keys.end(), kKey), end; key != end; ++key) {
      notes.push_back(
          {beat, length_, KeyOf(key->str(1)[0], key->str(2), std::stoi(key->str(3))), velocity, marked('~')});
    }
  }

  float length_ = 1;
};

}  // namespace

void Track::Describe(Description& d) {
  d.Field("instrument", instrument);
  d.Field("volume", volume);
  d.Field("pan", pan);
  d.Field("ring", ring);
  d.Field("play", play);
}

void Score::Describe(Description& d) {
  d.Field("tempo", tempo);
  d.Field("bars", bars);
  d.Field("loop", loop);
  d.Field("level", level);
  d.Field("tracks", tracks);
}

std::vector<Note> NotesOf(const Track& track, int bars) {
  const float beats = static_cast<float>(bars) * kBeatsABar;
  NoteReader reader;
  // Two bars in a piece of eight are read four times; three bars reach 36 beats, past the 33
  // allowed, and fail. A track without words stays at beat 0 and is read once.
  do {
    for (const Data& line : track.play) reader.ReadLine(line);
  } while (reader.beat > 0 && reader.beat < beats - 1);
  if (reader.beat > beats + 1) track.play.back().Fail("the track does not fit the piece's bars");
  return reader.notes;
}

}  // namespace fb::bake
