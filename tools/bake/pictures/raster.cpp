/*
 * Draws SVG text into an array of bytes and encodes such an array as PNG. Cairo paints straight
 * into the raster's own memory, so the array must have its full size before the surface is made
 * and must not be resized while painting. The pixels are converted only after the flush.
 */
#include "bake/pictures/raster.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <memory>

namespace fb::bake {
namespace {

using Document = std::unique_ptr<RsvgHandle, void (*)(void*)>;

Document Parse(const std::string& svg) {
  GError* error = nullptr;
  Document document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  // Without a document the library has filled in the error, which is freed after the exception has
  // copied its message.
  if (document) return document;
  const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
  throw std::runtime_error(error->message);
}

/// The library paints blue first, and multiplied by alpha.
void Straighten(Raster& raster) {
  for (std::size_t i = 0; i < raster.pixels.size(); i += 4) {
    std::uint8_t* pixel = &raster.pixels[i];
    std::swap(pixel[0], pixel[2]);
    // Divides the alpha out again: 64 at alpha 128 becomes 127. Clear pixels are skipped, as there
    // is nothing to divide by, and the limit keeps a colour above its alpha within a byte.
    for (int c = 0; c < 3 && pixel[3] > 0; ++c)
      pixel[c] = static_cast<std::uint8_t>(std::min(255, pixel[c] * 255 / pixel[3]));
  }
}

}  // namespace

Raster DrawSvg(const std::string& svg) {
  const Document document = Parse(svg);
  RsvgRectangle view{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &view.width, &view.height)) {
    throw std::runtime_error("the picture needs a width and a height");
  }
  Raster raster{static_cast<int>(view.width), static_cast<int>(view.height)};
  // Resizing fills with zeros, so whatever the drawing leaves out stays transparent. Four bytes a
  // pixel leave no padding between rows.
  raster.pixels.resize(4ul * raster.width * raster.height);
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_image_surface_create_for_data(raster.pixels.data(), CAIRO_FORMAT_ARGB32, raster.width,
                                          raster.height, 4 * raster.width),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, void (*)(cairo_t*)> painter(cairo_create(surface.get()), cairo_destroy);
  if (!rsvg_handle_render_document(document.get(), painter.get(), &view, nullptr))
    throw std::runtime_error("cannot be drawn");
  cairo_surface_flush(surface.get());
  Straighten(raster);
  return raster;
}

std::string EncodePng(const Raster& raster) {
  std::string bytes;
  // Captures nothing, so that it converts to the C callback; the string travels through `out`.
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
  };
  stbi_write_png_to_func(append, &bytes, raster.width, raster.height, 4, raster.pixels.data(),
                         4 * raster.width);
  return bytes;
}

void BakeSvg(Job& job) { job.Write(job.Stem() + ".png", EncodePng(DrawSvg(job.ReadFile(job.Source())))); }

}  // namespace fb::bake
