/*
 * Turns a content map into objects in two passes. Build walks the map and makes each object with
 * its components, noting beside every component the data that belongs to it; ReadFields then fills
 * those components in the same order, in as many portions as the caller likes. Finish reads what
 * is left and gives the objects to the world.
 */
#include "platform/scene/scene_builder.h"

#include <cctype>

#include "platform/scene/component_registry.h"
#include "platform/scene/content_check.h"
#include "platform/scene/world.h"

namespace fb {
namespace {

// An empty key gives the terminating null character, which is not upper case.
bool NamesComponent(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])) != 0; }

void ReadComponent(Component& component, const Data& fields) {
  Description description = Description::Reading(fields, {&component.Object()});
  bool enabled = component.IsEnabled();
  description.Field("enabled", enabled);
  component.SetEnabled(enabled);
  component.Describe(description);
  description.RejectUnknownKeys(component.Type().name);
  // Overrides come last, so that they win over the values from content.
  ComponentRegistry::ApplyOverrides(component);
}

}  // namespace

SceneBuilder SceneBuilder::ForScene(const Data& objects) {
  SceneBuilder builder;
  builder.isScene_ = true;
  builder.BuildChildren(objects, *builder.objects_.emplace_back(std::make_unique<SceneObject>("")));
  return builder;
}

SceneBuilder SceneBuilder::ForObject(const std::string& name, const Data& object) {
  SceneBuilder builder;
  builder.Build(name, object, nullptr);
  return builder;
}

void SceneBuilder::Build(const std::string& name, const Data& description, SceneObject* parent) {
  SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>(name));
  if (!description.IsMap() && !description.IsNull()) description.Fail("expected an object");
  // Collects only the object's own keys: components are added on the way, and children wait until
  // this object has its place under its parent.
  Data own(Data::Kind::Map, description.Place());
  for (const Data& entry : description.Items()) {
    if (NamesComponent(entry.Key())) {
      AddComponent(object, entry);
    } else if (entry.Key() != "children") {
      own.Set(entry.Key(), entry);
    }
  }
  Read(own, object, {});
  object.SetParent(parent, false);
  if (const Data* children = description.Find("children")) BuildChildren(*children, object);
}

void SceneBuilder::BuildChildren(const Data& children, SceneObject& parent) {
  if (!children.IsMap() && !children.IsNull()) children.Fail("expected a map of named objects");
  for (const Data& child : children.Items()) Build(child.Key(), child, &parent);
}

void SceneBuilder::AddComponent(SceneObject& object, const Data& fields) {
  // "BoxCollider#2" is a second component of the type.
  const ComponentType* type = ComponentRegistry::Find(fields.Key().substr(0, fields.Key().find('#')));
  if (!type) fields.Fail("there is no such component type");
  components_.emplace_back(&object.Add(*type), &fields);
}

void SceneBuilder::ReadFields(float share) {
  // Rounds down: half of five components is two. A share lower than an earlier one reads nothing,
  // because componentsRead_ only moves forward.
  const auto end = static_cast<std::size_t>(Clamp01(share) * static_cast<float>(components_.size()));
  for (; componentsRead_ < end; ++componentsRead_) {
    ReadComponent(*components_[componentsRead_].first, *components_[componentsRead_].second);
  }
}

std::vector<std::string> SceneBuilder::Check() const {
  std::vector<std::string> complaints;
  for (const auto& [component, fields] : components_) {
    ContentCheck check;
    try {
      component->Check(check);
    } catch (const std::exception& error) {
      // An exception becomes one more complaint, so the remaining components are still checked.
      check.Require(false, error.what());
    }
    for (const std::string& complaint : check.complaints) {
      complaints.push_back(
          fields->Locate(fmt::format("{} (on \"{}\")", complaint, component->Object().Path())));
    }
  }
  return complaints;
}

void SceneBuilder::Finish() {
  ReadFields();
  while (isScene_ && !Root().Children().empty()) Root().Children().front()->SetParent(nullptr, false);
  // For a scene, the loop above has emptied the nameless root, which is skipped here and dies with
  // the clear below.
  World::Current().Adopt(std::span(objects_).subspan(isScene_ ? 1 : 0));
  objects_.clear();
}

}  // namespace fb
