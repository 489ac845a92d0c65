#pragma once

#include <GLES3/gl3.h>

namespace fb::gl {

/// Counts the contexts that have ended. Assets can outlive a context, and its names die with it.
inline unsigned contextsEnded = 0;

/// Owns one object of the current context.
template <void (*Make)(GLsizei, GLuint*), void (*Release)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { Make(1, &name_); }
  ~Name() {
    if (!IsStale()) Release(1, &name_);
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return name_; }
  bool IsStale() const { return context_ != contextsEnded; }

 private:
  GLuint name_ = 0;
  unsigned context_ = contextsEnded;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace fb::gl
