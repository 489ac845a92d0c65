/*
 * Turns an SVG source into a PNG of its own size with librsvg and cairo. The text is first
 * completed with its includes, then parsed, measured and painted, and at last streamed into a
 * string for the job to write. Failures detected here become a ContentError that starts with the
 * job's source.
 */
#include "bake/pictures/pictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace fb::bake {
namespace {

constexpr double kLongestSide = 4096;

// Carries the C release function in the deleter's type, so that an owner needs nothing but its
// pointer. A null pointer is not released.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;
using Drawing = Owned<RsvgHandle, g_object_unref>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

[[noreturn]] void Fail(const Job& job, const std::string& message) {
  throw ContentError(job.Source() + ": " + message);
}

// Takes over the error, where null means success. The message is copied into the exception before
// the owner frees it.
void FailOn(GError* error, const Job& job) {
  if (const Owned<GError, g_error_free> owned{error}) Fail(job, owned->message);
}

// The search goes on behind the inserted text, so an include within an included file stays as it
// is, and a file that includes itself cannot cause an endless loop.
std::string WithIncludes(Job& job) {
  constexpr std::string_view kOpening = "<?include ";
  std::string text = job.ReadFile(job.Source());
  for (std::size_t at = 0; (at = text.find(kOpening, at)) != std::string::npos;) {
    const std::size_t name = at + kOpening.size();
    const std::size_t end = text.find("?>", name);
    if (end == std::string::npos) Fail(job, "an include is not closed");
    const std::string included = job.ReadFile(text.substr(name, end - name));
    text.replace(at, end + 2 - at, included);
    at += included.size();
  }
  return text;
}

Drawing Parse(Job& job) {
  const std::string text = WithIncludes(job);
  GError* error = nullptr;
  Drawing drawing(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  FailOn(error, job);
  return drawing;
}

RsvgRectangle Extent(RsvgHandle& drawing, const Job& job) {
  RsvgRectangle extent{};
  // A size that cannot be expressed in pixels is replaced by that of the view box.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(&drawing, &extent.width, &extent.height)) {
    gboolean hasViewBox = false;
    rsvg_handle_get_intrinsic_dimensions(&drawing, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &extent);
  }
  if (std::min(extent.width, extent.height) < 1 || std::max(extent.width, extent.height) > kLongestSide)
    Fail(job, "needs a width and a height of 1 to 4096 pixels");
  // Rounded so that the surface and the area drawn into agree: 99.6 becomes 100 for both.
  return {0, 0, std::round(extent.width), std::round(extent.height)};
}

Surface Paint(RsvgHandle& drawing, const Job& job) {
  const RsvgRectangle extent = Extent(drawing, job);
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(extent.width),
                                             static_cast<int>(extent.height)));
  const Owned<cairo_t, cairo_destroy> brush(cairo_create(surface.get()));
  GError* error = nullptr;
  rsvg_handle_render_document(&drawing, brush.get(), &extent, &error);
  FailOn(error, job);
  return surface;
}

// Cairo delivers the PNG in pieces, so each call adds to the string.
cairo_status_t Append(void* text, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void BakePicture(Job& job) {
  // The parsed drawing is a temporary that lives until the end of this statement, long enough for
  // Paint.
  const Surface surface = Paint(*Parse(job), job);
  std::string png;
  if (cairo_surface_write_to_png_stream(surface.get(), Append, &png) != CAIRO_STATUS_SUCCESS)
    Fail(job, "cannot be written as PNG");
  job.Write(job.Stem() + ".png", png);
}

}  // namespace fb::bake
