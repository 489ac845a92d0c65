#pragma once

#include "platform/scene/object_template.h"

namespace fb {

/// Makes a copy of a template its child: how a scene takes in an object that the baker has made.
class Insert : public Component {
 public:
  void Describe(Description& d) override { d.Field("object", object); }
  void WhenCreated() override { object->Instantiate(&Object()); }

  Asset<ObjectTemplate> object;
};

}  // namespace fb
