/*
 * Turns a set of features into a linked shader program and keeps it for the next request with
 * equal features. The features become #define lines ahead of the shared source and the source of
 * each stage, so a variant contains just the code it needs. Uniform locations are looked up once,
 * after linking, and a request leaves its program current, so that uniforms can be set straight
 * after it.
 */
#include "platform/render/gl/programs.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/render/gl/shader_source.h"

namespace fb::gl {
namespace {

std::string Preamble(const Features& f) {
  std::string text = "#version 300 es\n";
  // Features that are off are defined too, as 0, since the shader uses some names in plain
  // expressions such as `OUTLINE == 1 ? hull : normal`.
  for (const auto& [name, value] :
       std::initializer_list<std::pair<const char*, int>>{{"SKINNED", f.skinned},
                                                          {"SWAY", f.sway},
                                                          {"OUTLINE", f.outline},
                                                          {"SILHOUETTE", f.silhouette},
                                                          {"LIT", f.lit},
                                                          {"RIM", f.rim},
                                                          {"MOTTLED", f.mottled},
                                                          {"WATER", f.water},
                                                          {"TEXTURED", f.textured},
                                                          {"DISSOLVING", f.dissolving},
                                                          {"FOG", f.fog},
                                                          {"BLENDED", f.blended},
                                                          {"ADDITIVE", f.additive},
                                                          {"GLOWS", f.glows}})
    text += fmt::format("#define {} {}\n", name, value);
  return text + kSharedSource;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  // A failed compilation shows up as a failed link, which Link checks.
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader; it lives on while it is attached to the program.
  glDeleteShader(shader);
}

GLuint Link(const Features& features) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, Preamble(features) + kVertexSource);
  Attach(program, GL_FRAGMENT_SHADER, Preamble(features) + kFragmentSource);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char complaint[512] = "";
  glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
  throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", complaint));
}

Program Compile(const Features& features) {
  const GLuint name = Link(features);
  const auto at = [&](const char* uniform) { return glGetUniformLocation(name, uniform); };
  glUseProgram(name);
  // glUniform1i acts on the current program, hence the call before it. Unit 1 is where the
  // renderer keeps the noise; `picture` stays on its default, unit 0.
  glUniform1i(at("noise"), 1);
  return {name, at("model"), at("normalMatrix"), at("bones"), at("tint"), at("surface"), at("edgeColor")};
}

}  // namespace

const Program& Programs::Use(const Features& features) {
  auto found = programs_.find(features);
  // Compile runs before anything is inserted, so a refused variant leaves no entry. Map nodes do
  // not move, so references handed out earlier stay valid.
  if (found == programs_.end()) found = programs_.emplace(features, Compile(features)).first;
  glUseProgram(found->second.name);
  return found->second;
}

}  // namespace fb::gl
