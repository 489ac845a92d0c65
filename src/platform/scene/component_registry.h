#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

/// The component types that content can name.
namespace fb::ComponentRegistry {

void Add(const ComponentType& type);
template <class... Types>
void Add() {
  (Add(TypeOf<Types>()), ...);
}

/// Null for an unknown name.
const ComponentType* Find(std::string_view name);

/// Takes "Type.field=value" and gives that value to every such component built from now on. The value is
/// JSON or plain text, and "Type.record.field" reaches into a record. Throws ContentError for a wrong one.
void Override(const std::string& assignment);
void ApplyOverrides(Component& component);
void ClearOverrides();

}  // namespace fb::ComponentRegistry
