/*
 * Keeps the device's copies of meshes and textures in step with their owners, and holds the vertex
 * buffer of the flat layer. An owner carries its copy in `deviceCopy`; binding creates it when it
 * is absent or stale, uploads what has changed, and leaves it bound for the next draw. A mesh is
 * compared by version, a texture by its changed rows. The static buffers used to prepare data are
 * shared by all calls, so this work belongs on one thread.
 */
#include "platform/render/gl/uploads.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace fb::gl {
namespace {

/// As the vertex shader numbers them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kJoints, kWeights, kHull, kAttributeCount };

// Values are not normalized, so joint bytes reach the shader as whole numbers such as 7.0. The
// call records the buffer bound at that moment in the current vertex array.
void Point(Attribute attribute, int numbers, GLenum type, int stride = 0, std::size_t offset = 0) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, numbers, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

template <class List>
void Fill(GLenum target, GLuint buffer, const List& list, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

template <class Copy, class Owner>
Copy& CopyOf(const Owner& owner) {
  // A new copy starts out empty, so the caller's own checks then upload everything. The cast is
  // unchecked: an owner type must be used with one Copy type only.
  if (!owner.deviceCopy || static_cast<Copy&>(*owner.deviceCopy).name.IsStale())
    owner.deviceCopy = std::make_unique<Copy>();
  return static_cast<Copy&>(*owner.deviceCopy);
}

/// One direction for all the vertices at a place, so that the outline does not crack at sharp edges.
std::vector<Vec3> HullNormals(const Mesh& mesh) {
  std::map<std::array<long, 3>, Vec3> sums;
  const auto sumAt = [&](const Vec3& p) -> Vec3& {
    // Rounds to a grid of 1/2000 unit, so 0.1001 and 0.1002 both give 200 and share a sum.
    return sums[{std::lround(p.x * 2000), std::lround(p.y * 2000), std::lround(p.z * 2000)}];
  };
  for (std::size_t i = 0; i < mesh.triangles.size() / 3 * 3; ++i) {
    // Turns the triangle so that corner 0 is index i. For i = 4 the corners are 4, 5 and 3.
    const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.triangles[i - i % 3 + (i + n) % 3]]; };
    const Vec3 a = corner(1) - corner(0), b = corner(2) - corner(0);
    // Weighted by the angle at the corner, so that cutting a flat face into more triangles does
    // not tilt the sum.
    sumAt(corner(0)) += Normalized(Cross(Normalized(a), Normalized(b))) * Angle(a, b);
  }
  std::vector<Vec3> normals;
  for (const Vec3& vertex : mesh.vertices) normals.push_back(Normalized(sumAt(vertex)));
  return normals;
}

// Six indices make a quad. The result is a static list that the next call overwrites, so it must
// be uploaded at once.
const std::vector<int>& QuadsFarToNear(const Mesh& mesh) {
  static std::vector<int> quads, triangles;
  quads.resize(mesh.triangles.size() / 6);
  std::iota(quads.begin(), quads.end(), 0);
  // Larger z comes first, and ties go by index, so the order is repeatable: first corners at z 1,
  // 3 and 3 give quads 1, 2, 0.
  std::ranges::sort(quads, {},
                    [&](int quad) { return std::pair(-mesh.vertices[mesh.triangles[quad * 6]].z, quad); });
  triangles.clear();
  for (const int quad : quads)
    std::copy_n(mesh.triangles.begin() + quad * 6, 6, std::back_inserter(triangles));
  return triangles;
}

struct MeshCopy : DeviceCopy {
  template <class List>
  void Upload(Attribute attribute, const List& list, int numbers, GLenum type = GL_FLOAT) {
    // A list shorter than the vertices would be read past its end. With the array off, the shader
    // gets the constant value that Bind sets for colours and normals.
    if (list.size() < vertexCount) return glDisableVertexAttribArray(attribute);
    Fill(GL_ARRAY_BUFFER, attributes[attribute], list, usage);
    Point(attribute, numbers, type);
  }

  void Upload(const Mesh& mesh, bool sortQuads) {
    // A mesh uploaded a second time is taken to be one that keeps changing.
    usage = version == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    vertexCount = mesh.vertices.size();
    Upload(kPosition, mesh.vertices, 3);
    Upload(kNormal, mesh.normals, 3);
    Upload(kUv, mesh.uvs, 2);
    Upload(kColor, mesh.colors, 4);
    Upload(kJoints, mesh.joints, 4, GL_UNSIGNED_BYTE);
    Upload(kWeights, mesh.weights, 4);
    Fill(GL_ELEMENT_ARRAY_BUFFER, triangles, sortQuads ? QuadsFarToNear(mesh) : mesh.triangles, usage);
    version = mesh.version;
    // Hull normals follow from the positions, so they are worked out again when an outline next
    // needs them.
    hasHull = false;
  }

  VertexArray name;
  std::array<Buffer, kAttributeCount> attributes;
  Buffer triangles;
  std::size_t vertexCount = 0;
  GLenum usage = GL_STATIC_DRAW;
  // 0 means not uploaded yet, so a mesh must carry another version to be uploaded at all.
  unsigned version = 0;
  bool hasHull = false;
};

// The pointer leads into a static buffer and holds until the next call; GL copies the pixels
// during the upload.
const std::uint8_t* Premultiplied(std::span<const std::uint8_t> pixels) {
  static std::vector<std::uint8_t> result;
  result.assign(pixels.begin(), pixels.end());
  for (std::size_t i = 0; i < result.size(); i += 4) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 is 25727 / 255, which gives 100. Alpha
    // itself is left as it is.
    for (std::size_t c = i; c < i + 3; ++c)
      result[c] = static_cast<std::uint8_t>((result[c] * result[i + 3] + 127) / 255);
  }
  return result.data();
}

struct TextureCopy : DeviceCopy {
  void UploadAll(const Texture& texture) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Premultiplied(texture.Pixels()));
    if (texture.IsFromPack()) glGenerateMipmap(GL_TEXTURE_2D);
    texture.DropPixels();
    filled = true;
  }

  static void UploadRows(const Texture& texture, IVec2 rows) {
    const std::size_t pitch = static_cast<std::size_t>(texture.Width()) * 4;
    // `rows` runs from x up to but not including y.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, texture.Width(), rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(texture.Pixels().subspan(rows.x * pitch, (rows.y - rows.x) * pitch)));
  }

  static void SetSampling(const Texture& texture, bool repeat) {
    // The index of the last mipmap, 10 for 1024 by 256. The quality limit is held to it, so the
    // base level exists even for small textures.
    const int smallest = std::ilogb(std::max(texture.Width(), texture.Height()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL,
                    texture.IsFromPack() ? std::min(Texture::QualityLimit(), smallest) : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.IsFromPack() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }

  TextureName name;
  bool filled = false;
};

}  // namespace

void Bind(const Texture& texture, bool repeat) {
  TextureCopy& copy = CopyOf<TextureCopy>(texture);
  glBindTexture(GL_TEXTURE_2D, copy.name);
  const IVec2 rows = texture.TakeChangedRows();
  if (!copy.filled) {
    copy.UploadAll(texture);
  } else if (rows.x < rows.y) {
    TextureCopy::UploadRows(texture, rows);
  }
  // Sampling belongs to the texture and callers differ in `repeat`, so it is set on each bind.
  TextureCopy::SetSampling(texture, repeat);
}

void Bind(const Mesh& mesh, const Material& material) {
  MeshCopy& copy = CopyOf<MeshCopy>(mesh);
  // Comes before any upload, because the vertex array records the attribute pointers and the index
  // buffer.
  glBindVertexArray(copy.name);
  if (copy.version != mesh.version) copy.Upload(mesh, material.sortQuads);
  // The exchange raises the flag as it reads it, so hulls are built once per upload and only for
  // outlined materials.
  if (material.outline > 0 && !std::exchange(copy.hasHull, true)) copy.Upload(kHull, HullNormals(mesh), 3);
  // What a mesh without these lists gets.
  glVertexAttrib4f(kColor, 1, 1, 1, 1);
  glVertexAttrib3f(kNormal, 0, 1, 0);
}

void CanvasBuffer::Fill(std::span<const CanvasBatch::Vertex> vertices) {
  using Vertex = CanvasBatch::Vertex;
  Bind();
  // The member of the same name hides the free function, hence the qualifier.
  gl::Fill(GL_ARRAY_BUFFER, vertices_, vertices, GL_STREAM_DRAW);
  // Two numbers suffice; GL fills in 0 for the z of the shader's position.
  Point(kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Point(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Point(kColor, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void CanvasBuffer::Bind() const { glBindVertexArray(layout_); }

}  // namespace fb::gl
