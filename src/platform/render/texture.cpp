/*
 * Holds pictures as RGBA bytes and keeps a list of all textures that exist. Load decodes only the
 * size of a pack's picture; Pixels unpacks it when first needed, and DropPixels can free it since
 * the pack still has it. Update makes a texture keep its own pixels from then on, and gathers the
 * changed rows until TakeChangedRows hands them over and resets them.
 */
#include "platform/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "platform/content/packs.h"

namespace fb {
namespace {

constexpr int kChannels = 4;

int qualityLimit = 0;

std::vector<Texture*>& Textures() {
  // Static textures elsewhere may end after this file's statics have.
  static union Immortal {
    Immortal() : list() {}
    // A union does not destroy its members by itself, so this empty body is what keeps the list
    // usable for textures that end late.
    ~Immortal() {}
    std::vector<Texture*> list;
  } immortal;
  return immortal.list;
}

const stbi_uc* Unsigned(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

/// Zero for what is no picture.
IVec2 SizeOf(std::string_view file) {
  IVec2 size{};
  // stb_image reads more formats than these two, so the signature is checked first.
  const bool known = file.starts_with("\x89PNG") || file.starts_with("\xff\xd8");
  return known && stbi_info_from_memory(Unsigned(file), static_cast<int>(file.size()), &size.x, &size.y,
                                        nullptr)
             ? size
             : IVec2{};
}

/// Empty for a damaged file.
std::vector<std::uint8_t> Unpack(std::string_view file) {
  IVec2 size{};
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(Unsigned(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr,
                            kChannels),
      stbi_image_free);
  if (!pixels) return {};
  return {pixels.get(), pixels.get() + size.x * size.y * kChannels};
}

}  // namespace

Asset<Texture> Texture::Load(const std::string& path) {
  const std::string file = path + ".png";
  if (!Packs::Exists(file)) return nullptr;
  const IVec2 size = SizeOf(Packs::Read(file));
  if (size.x == 0) throw ContentError(file + ": is no picture");
  // The name must be the path without its ending, because Pixels adds .png to it to read the file.
  auto texture = std::make_shared<Texture>(path, size);
  texture->fromPack_ = true;
  return texture;
}

Asset<Texture> Texture::FromBytes(std::string name, std::string_view bytes, int mostPixels) {
  const IVec2 size = SizeOf(bytes);
  // Judges the size in the header before anything is unpacked. Dividing avoids an overflowing
  // product: with a limit of 100 and a height of 30, a width of 3 passes and 4 does not.
  if (size.x <= 0 || size.y <= 0 || size.x > mostPixels / size.y) return nullptr;
  std::vector<std::uint8_t> pixels = Unpack(bytes);
  return pixels.empty() ? nullptr : std::make_shared<Texture>(std::move(name), size, std::move(pixels));
}

std::span<Texture* const> Texture::All() { return Textures(); }
int Texture::QualityLimit() { return qualityLimit; }
void Texture::SetQualityLimit(int halvings) { qualityLimit = std::max(halvings, 0); }

Texture::Texture(std::string name, IVec2 size, std::vector<std::uint8_t> pixels)
    : name_(std::move(name)), size_(size), pixels_(std::move(pixels)) {
  Textures().push_back(this);
}

Texture::~Texture() { std::erase(Textures(), this); }

std::span<const std::uint8_t> Texture::Pixels() const {
  if (pixels_.empty() && fromPack_) pixels_ = Unpack(Packs::Read(name_ + ".png"));
  const auto count = static_cast<std::size_t>(size_.x) * size_.y * kChannels;
  // Fills up to the full count with transparent white, which gives a new texture its start and a
  // damaged pack file a picture of the right size.
  pixels_.reserve(count);
  while (pixels_.size() < count) pixels_.insert(pixels_.end(), {255, 255, 255, 0});
  return pixels_;
}

void Texture::Update(IVec2 corner, IVec2 size, std::span<const std::uint8_t> pixels) {
  const IVec2 end = corner + size;
  if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > size_.x || end.y > size_.y ||
      std::ssize(pixels) < size.x * size.y * kChannels)
    throw std::out_of_range("the pixels do not fit the texture " + name_);
  // Must come before the flag is cleared: afterwards Pixels would no longer read the pack, and all
  // outside the rectangle would turn transparent white.
  Pixels();
  fromPack_ = false;
  for (int row = 0; row < size.y; ++row) {
    std::copy_n(pixels.begin() + row * size.x * kChannels, size.x * kChannels,
                pixels_.begin() + ((corner.y + row) * size_.x + corner.x) * kChannels);
  }
  // Equal rows mean that no change is waiting; a plain minimum would then always give row 0. Rows
  // 5 to 8 followed by 2 to 4 become {2, 8}.
  const bool first = changedRows_.x == changedRows_.y;
  changedRows_ = {first ? corner.y : std::min(changedRows_.x, corner.y), std::max(changedRows_.y, end.y)};
}

void Texture::SaveAsPng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), size_.x, size_.y, kChannels, Pixels().data(), 0))
    throw std::runtime_error("Cannot write the picture " + file.string() + ". Check that its folder exists.");
}

IVec2 Texture::TakeChangedRows() const { return std::exchange(changedRows_, {}); }

void Texture::DropPixels() const {
  // A new vector gives the memory back, where clear() would keep the capacity.
  if (fromPack_) pixels_ = std::vector<std::uint8_t>();
}

}  // namespace fb
