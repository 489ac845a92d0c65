/*
 * Bakes small content folders, written by each test into a scratch folder, and checks the files,
 * counts and errors that come out. Bake() can be called repeatedly in one test: the content and
 * the baked files stay in place between calls, and this is what the tests of rebuilding build on.
 * The scene check runs only after a bake without errors, so a result holds the errors of one stage
 * or the other, never of both.
 */
#include "bake/baker.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/component_types.h"
#include "bake/check/scene_check.h"
#include "bake/core/files.h"
#include "support/folders.h"

namespace fb::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Baking : public testing::Test {
 protected:
  void Write(const std::string& file, const std::string& text) { WriteWholeFile(content_ / file, text); }
  void Remove(const std::string& file) { std::filesystem::remove(content_ / file); }
  std::string Baked(const std::string& file) const { return ReadWholeFile(baked_ / file); }

  Baker::Result Bake() {
    // Made anew for each bake, so files that a test has changed since the last one are read again.
    Sources sources(content_);
    Baker::Result result = Baker(sources, test::ProjectFolder() / "tools/bake", baked_).Run();
    RegisterComponentTypes();
    if (result.errors.empty()) result.errors = SceneCheck(sources, baked_).CheckAll();
    return result;
  }

 private:
  // Has to stay ahead of the two paths, whose initialisers use it.
  test::ScratchFolder scratch_;
  std::filesystem::path content_ = scratch_.Path() / "content";
  std::filesystem::path baked_ = scratch_.Path() / "baked";
};

TEST_F(Baking, TemplatesTakeParametersFormulasAndChanges) {
  // Traced with height 5: half becomes 2.5, while name keeps its default and gives "oak_bark". The
  // user's file then drops moss and replaces paint, whose quotes keep 007700 a text rather than a
  // number.
  Write("kit.yaml", R"(
post:
  params: {height: 2, half: = $height / 2, name: oak}
  at: [0, $half, 0]
  look: {wood: "${name}_bark", paint: red, moss: true}
)");
  Write("a.data.yaml", "{use: 'kit#post', with: {height: 5}, without: look/moss, look: {paint: '007700'}}");
  ASSERT_THAT(Bake().errors, ElementsAre());
  EXPECT_EQ(Baked("a.data.json"), R"({"at":[0,2.5,0],"look":{"wood":"oak_bark","paint":"007700"}})");
}

TEST_F(Baking, RebuildsOnlyWhatChangedAndDropsWhatIsGone) {
  Write("kit.yaml", "size: 1");
  Write("a.data.yaml", "use: kit");
  Write("ready.png", "a picture from elsewhere");
  // Two files: the data file and the picture, which is copied as it is. The kit has no output of
  // its own.
  EXPECT_EQ(Bake().baked, 2);
  EXPECT_EQ(Baked("ready.png"), "a picture from elsewhere");
  EXPECT_EQ(Bake().baked, 0);
  Write("kit.yaml", "size: 2");
  // Only the kit was edited, yet a.data is baked again because it uses the kit. The picture is
  // left alone.
  EXPECT_EQ(Bake().baked, 1);
  EXPECT_EQ(Baked("a.data.json"), R"({"size":2})");
  Remove("ready.png");
  EXPECT_EQ(Bake().removed, 1);
}

TEST_F(Baking, AMistakeIsReportedWithFileLineAndName) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"Lanturn: {}", "Lanturn"},
      {"colour: red", "colour"},
      {"at: [1, up, 3]", "up"},
      {"use: nothing", "nothing"},
      {"tag: twice", "tag"},
      {"SelfDestruct: {fuse: 1}", "fuse"},
      {"ScaleAnimationOnObject: {Type: Wobble}", "Wobble"},
      {"GroupObject: {m_ObjectBoderNext: Nobody}", "Nobody"},
      {"Destructible: {destroyedVersion: things/none}", "things/none"},
      {"Button: {onClick: . Jump}", "Jump"},
      {"DragondMove: {}", "m_listTarget"}};
  for (const auto& [line, name] : mistakes) {
    // Overwrites the same file each time, so no earlier mistake remains. The mistake is on the
    // third line, hence the ":3", and the matcher allows exactly one error. With "tag: twice" the
    // mistake is the key itself, which the line above already has.
    Write("a.scene.yaml", std::string("Thing:\n  tag: fine\n  ") + line);
    EXPECT_THAT(Bake().errors,
                ElementsAre(testing::AllOf(HasSubstr("content/a.scene.yaml:3"), HasSubstr(name))));
  }
}

/// A beam 8 m up and 10.4 m behind the yard: only a camera that stands far back sees the yard past it.
TEST_F(Baking, SightBoxesTakeTheReachAndSlopeOfTheCamerasOfTheScenes) {
  // The beam is 0.4 deep and centred on z = -13.6, so its near side is at -13.4, which is 10.4
  // behind the yard's edge at -3.
  Write("places/yard.place.yaml", R"(
areas: [{at: [0, 0, 0], size: 6, floor: {colors: [d9bf8c]}}]
props: [{prop: {box: [2, 1, 0.4], at: [0, 8, 0]}, at: [0, -13.6]}])");
  Write("scenes/index.data.yaml", "[yard]");
  // Returns the number of sight boxes as text, or else the first error, so one helper serves both
  // kinds of expectation.
  const auto sightBoxesWith = [&](const std::string& view) {
    Write("scenes/yard.scene.yaml", R"(
Place: {Insert: {object: places/yard}}
Fighter: {CameraOffsetBehaviour: {DefaultOffset: [0, 8.1, -9.1]}}
View: {BoxCollider: {size: 4, trigger: true}, TriggerCamera: {CameraOffset: Offset}, children: {Offset: {at: )" +
                                        view + "}}}");
    const Baker::Result result = Bake();
    if (!result.errors.empty()) return result.errors.front();
    const std::string place = Baked("places/yard.object.json");
    std::size_t count = 0;
    for (std::size_t at = 0; (at = place.find(R"("queryOnly":true)", at)) != std::string::npos; ++at) ++count;
    return std::to_string(count);
  };
  // From the yard's edge at z = -3, a camera 9.1 back is at -12.1, still in front of the beam. One
  // that is 11.4 back is at -14.4, behind it, and so needs the sight box. Only the scene file
  // differs between the two bakes.
  EXPECT_EQ(sightBoxesWith("[0, 8.1, -9.1]"), "0");
  EXPECT_EQ(sightBoxesWith("[0, 10.4, -11.4]"), "1") << "the place is baked again for the wider view";
  EXPECT_THAT(sightBoxesWith("[6, 8, 0]"), HasSubstr("does not look along +Z"));
}

/// The kinds of the children of a baked object that stand somewhere, with where on the ground: "Prop at 2
/// -2".
std::vector<std::string> ChildrenOf(const std::string& json) {
  std::vector<std::string> children;
  const Data object = Data::FromJson(json, "baked");
  for (const Data& child : object["children"].Items()) {
    // The kind is the key up to its first digit, so the numbering of the children does not matter
    // to the tests.
    const std::string kind = child.Key().substr(0, child.Key().find_first_of("0123456789"));
    // Children without a place of their own are passed over.
    const Data* at = child.Find("at");
    if (!at) continue;
    children.push_back(
        fmt::format("{} at {:g} {:g}", kind, at->Items()[0].AsFloat(), at->Items()[2].AsFloat()));
  }
  return children;
}

// A prop that the scene stands apart and takes away leaves nothing of it in the place: no box that bars the
// way, nothing that it carries, no sight box; its sight boxes make an object of their own.
TEST_F(Baking, APropStandingApartLeavesNothingOfItInThePlace) {
  Write("places/yard.place.yaml", R"(
areas: [{at: [0, 0, 0], size: 6, floor: {colors: [d9bf8c]}}]
props:
  - {prop: {box: [2, 3, 0.4], at: [0, 1.5, 0]}, at: [0, 1], solid: [2, 0.4], carries: {Lamp: {}}, apart: gate}
  - {prop: {box: [1, 1, 1], at: [0, 0.5, 0]}, at: [2, -2], solid: [1, 1], carries: {Lamp: {}}})");
  Write("scenes/index.data.yaml", "[yard]");
  Write("scenes/yard.scene.yaml", R"(
Place: {Insert: {object: places/yard}}
Fighter: {CameraOffsetBehaviour: {DefaultOffset: [0, 8.1, -9.1]}})");
  ASSERT_THAT(Bake().errors, ElementsAre());
  const std::vector<std::string> place = ChildrenOf(Baked("places/yard.object.json"));
  // The ordinary prop is the control: it shows that a prop like this leaves all three kinds in the
  // place, so their absence at 0 1 is due to the other one standing apart.
  EXPECT_THAT(place, testing::IsSupersetOf({"Prop at 2 -2", "Carried at 2 -2", "Sight at 2 -2"}));
  for (const char* kind : {"Prop", "Carried", "Sight"})
    EXPECT_THAT(place, testing::Not(testing::Contains(fmt::format("{} at 0 1", kind))));
  // Named after the place and the "apart" value. The object holds the sight box and no other child
  // that has a place.
  EXPECT_THAT(ChildrenOf(Baked("places/yard_gate.object.json")), ElementsAre(HasSubstr("Sight at 0")));
}

}  // namespace
}  // namespace fb::bake
