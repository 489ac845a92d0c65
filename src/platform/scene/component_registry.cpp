/*
 * Keeps two global tables: component types by name, and field values to be read over a component's
 * own. Override parses an assignment, tries it on a throwaway component and stores it;
 * ApplyOverrides later reads the stored entries into a real component of the same type. Both go
 * through ReadInto, so the component's Describe decides which fields exist.
 */
#include "platform/scene/component_registry.h"

#include <map>

namespace fb {
namespace {

struct FieldOverride {
  const ComponentType* type;
  Data fields;
};

// Keys and pointers refer to the ComponentType given to Add, which must therefore outlive its
// entry; those from TypeOf are static.
std::map<std::string_view, const ComponentType*> types;
std::vector<FieldOverride> overrides;

Data ParseValue(const std::string& text, const SourcePlace& place) {
  return text.starts_with('[') || text.starts_with('{') ? Data::FromJson(text, *place.file)
                                                        : Data(text, place);
}

/// Turns "a.b" and a value into {a: {b: value}}.
Data Nest(const std::string& path, Data value, const SourcePlace& place) {
  const std::size_t dot = path.find('.');
  if (dot != std::string::npos) value = Nest(path.substr(dot + 1), std::move(value), place);
  Data map(Data::Kind::Map, place);
  map.Set(path.substr(0, dot), std::move(value));
  return map;
}

void ReadInto(Component& component, const FieldOverride& entry, SceneObject* origin) {
  Description description = Description::Reading(entry.fields, {origin});
  component.Describe(description);
  description.RejectUnknownKeys(entry.type->name);
}

}  // namespace

void ComponentRegistry::Add(const ComponentType& type) { types[type.name] = &type; }

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

void ComponentRegistry::Override(const std::string& assignment) {
  const SourcePlace place{std::make_shared<const std::string>("--set " + assignment)};
  const Data whole(assignment, place);
  const std::size_t dot = assignment.find('.'), equals = assignment.find('=');
  // A missing dot is npos, which is greater than the position of the equals sign, so it is refused
  // here too, as is a dot that occurs only in the value: "Door=1.5".
  if (equals == std::string::npos || dot > equals) whole.Fail("write it as Type.field=value");
  const ComponentType* type = Find(assignment.substr(0, dot));
  if (!type) whole.Fail("there is no such component type");
  // For "Door.speed=2.5" the dot is at 4 and the equals sign at 10, so five characters from 5 on
  // give "speed".
  const std::string field = assignment.substr(dot + 1, equals - dot - 1);
  FieldOverride entry{type, Nest(field, ParseValue(assignment.substr(equals + 1), place), place)};
  // A trial run: a field or value that cannot be read throws before the entry is stored. There is
  // no origin, so a field that needs ResolveObject is refused as well.
  ReadInto(*type->make(), entry, nullptr);
  overrides.push_back(std::move(entry));
}

void ComponentRegistry::ApplyOverrides(Component& component) {
  // Entries are read in the order they were added, so of two for one field the later comes last.
  for (const FieldOverride& entry : overrides) {
    if (entry.type == &component.Type()) ReadInto(component, entry, &component.Object());
  }
}

void ComponentRegistry::ClearOverrides() { overrides.clear(); }

}  // namespace fb
