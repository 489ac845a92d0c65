/*
 * Turns the node tree of yaml-cpp into Data, giving each value the file name and line that later
 * error messages need. Convert and ConvertMap call each other down the tree, and ParseYaml reports
 * the library's own exceptions in the same form as content errors.
 */
#include "bake/core/yaml.h"

#include <yaml-cpp/yaml.h>

namespace fb::bake {
namespace {

using FileName = std::shared_ptr<const std::string>;

Data Convert(const YAML::Node& node, const SourcePlace& place);

// yaml-cpp counts lines from 0.
SourcePlace PlaceOf(const YAML::Node& node, const FileName& file) { return {file, node.Mark().line + 1}; }

Data ConvertMap(const YAML::Node& node, const SourcePlace& place) {
  Data map(Data::Kind::Map, place);
  for (const auto& entry : node) {
    // A value gets the line of its key, which for a nested block is the line above its content.
    Data value = Convert(entry.second, PlaceOf(entry.first, place.file));
    // This has to come before Set, after which the earlier entry could no longer be noticed.
    if (map.Find(entry.first.Scalar())) value.Fail('"' + entry.first.Scalar() + "\" stands twice");
    map.Set(entry.first.Scalar(), std::move(value));
  }
  return map;
}

Data Convert(const YAML::Node& node, const SourcePlace& place) {
  if (node.IsScalar()) return Data(node.Scalar(), place);
  if (node.IsMap()) return ConvertMap(node, place);
  // What is neither scalar, map nor sequence becomes null, and the loop then finds no items.
  Data data(node.IsSequence() ? Data::Kind::List : Data::Kind::Null, place);
  for (const auto& item : node) data.Push(Convert(item, PlaceOf(item, place.file)));
  return data;
}

}  // namespace

Data ParseYaml(const std::string& text, const std::string& fileName) {
  const auto file = std::make_shared<const std::string>(fileName);
  try {
    return Convert(YAML::Load(text), {file, 1});
  } catch (const YAML::Exception& error) {
    Data(Data::Kind::Null, {file, error.mark.line + 1}).Fail(error.msg);
  }
}

}  // namespace fb::bake
