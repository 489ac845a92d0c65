/*
 * Reads tracks written as text and checks when each note starts and which key it has, and that
 * malformed lines throw.
 */
#include "bake/sound/score.h"

#include <gmock/gmock.h>

namespace fb::bake {
namespace {

std::vector<Note> Notes(const char* line, int bars) { return NotesOf(Track{.play = {Data(line)}}, bars); }

TEST(Score, ReadsChordsLengthsAndRestsAndRepeatsAShortTrack) {
  std::vector<std::pair<float, int>> played;
  // The chord's 1.5, C#4's 1.5 and the rest's 1 fill a bar of 4, so the repeat begins at 4 and its
  // C#4 falls on 5.5.
  for (const Note& note : Notes("A4+Bb3!/1.5 C#4~ r/1", 2)) played.emplace_back(note.start, note.key);
  EXPECT_EQ(played, (decltype(played){{0, 69}, {0, 58}, {1.5f, 61}, {4, 69}, {4, 58}, {5.5f, 61}}));
}

TEST(Score, RefusesWrongNotesAndBars) {
  for (const char* line : {"H4/4", "A4/3 | A4/1", "A4/12"})
    EXPECT_THROW(Notes(line, 2), ContentError) << line;
}

}  // namespace
}  // namespace fb::bake
