/*
 * Renders an SVG template once for each frame and encodes the pictures as a Theora stream in Ogg
 * pages. A frame goes from text with its timed numbers filled in, through the rasterizer, to three
 * colour planes and on to packets collected in one string. The encoder writes its headers when
 * constructed, and the last frame must be marked so that the stream ends properly.
 */
#include "bake/pictures/film.h"

#include <fmt/core.h>
#include <theora/theoraenc.h>

#include <array>
#include <memory>
#include <sstream>

#include "bake/pictures/picture_set.h"
#include "bake/pictures/raster.h"
#include "platform/content/description.h"

namespace fb::bake {
namespace {

// Finds the first key not yet passed and blends towards it from the one before. The first value
// holds before its key and the last value after its own. With keys "0.5 10, 2 80", time 1.25 is
// halfway and gives 45.
float EasedValue(const std::string& keys, float time) {
  // The added comma lets the last pair be read like the others.
  std::istringstream stream(keys + ',');
  float lastTime = 0, lastValue = 0, keyTime = 0, keyValue = 0;
  char comma = 0;
  for (bool first = true; stream >> keyTime >> keyValue >> comma; first = false) {
    if (time <= keyTime)
      return first ? keyValue : Lerp(lastValue, keyValue, glm::smoothstep(lastTime, keyTime, time));
    lastTime = keyTime;
    lastValue = keyValue;
  }
  return lastValue;
}

std::string AtTime(std::string svg, float time) {
  for (std::size_t at = 0; (at = svg.find("@(", at)) != std::string::npos;) {
    // The length leaves out the closing bracket: for "@(0 1)" it is 5, and the keys are the 3
    // characters from the third on.
    const std::size_t length = svg.find(')', at) - at;
    svg.replace(at, length + 1, fmt::format("{:.4f}", EasedValue(svg.substr(at + 2, length - 2), time)));
  }
  return svg;
}

class Encoder {
 public:
  Encoder(IVec2 size, int rate) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = size.x;
    info.frame_height = info.pic_height = size.y;
    info.fps_numerator = rate;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 52;
    context_.reset(th_encode_alloc(&info));
    if (!context_) throw std::runtime_error("a film's sides must be multiples of 16");
    ogg_stream_init(&stream_, 1);
    WriteHeaders();
  }
  ~Encoder() { ogg_stream_clear(&stream_); }

  void AddFrame(const Raster& raster, bool last) {
    // Weights and offset of red, green and blue for each plane, as in BT.601.
    constexpr Vec4 kWeights[] = {
        {0.257f, 0.504f, 0.098f, 16}, {-0.148f, -0.291f, 0.439f, 128}, {0.439f, -0.368f, -0.071f, 128}};
    std::array<std::vector<unsigned char>, 3> planes;
    th_ycbcr_buffer frame;
    for (int i = 0; i < 3; ++i) {
      const int step = i == 0 ? 1 : 2;
      planes[i] = Plane(raster, kWeights[i], step);
      // The frame only points into the planes, so they must live until it has been submitted. The
      // two colour planes have half the width and height, as 4:2:0 demands.
      frame[i] = {raster.width / step, raster.height / step, raster.width / step, planes[i].data()};
    }
    th_encode_ycbcr_in(context_.get(), frame);
    for (ogg_packet packet; th_encode_packetout(context_.get(), last, &packet) > 0;) Write(packet);
  }

  std::string bytes;

 private:
  // With a step of 2, the top left pixel stands for its block of four; nothing is averaged. White
  // in the first plane gives 0.859 * 255 + 16, stored as 235.
  static std::vector<unsigned char> Plane(const Raster& raster, const Vec4& weights, int step) {
    std::vector<unsigned char> plane;
    for (int y = 0; y < raster.height; y += step) {
      for (int x = 0; x < raster.width; x += step) {
        const std::uint8_t* pixel = &raster.pixels[4ul * (y * raster.width + x)];
        plane.push_back(
            static_cast<unsigned char>(glm::dot(weights, Vec4(pixel[0], pixel[1], pixel[2], 1)) + 0.5f));
      }
    }
    return plane;
  }

  void WriteHeaders() {
    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(context_.get(), &comment, &packet) > 0;) Write(packet);
    th_comment_clear(&comment);
  }

  void Write(ogg_packet& packet) {
    ogg_stream_packetin(&stream_, &packet);
    // Flushing does not wait for a page to fill, so no packet shares a page with a later one. The
    // first header must stand alone on its page.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) > 0;) {
      bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> context_{nullptr, th_encode_free};
  ogg_stream_state stream_{};
};

}  // namespace

void BakeFilm(Job& job) {
  const Data film = job.Yaml();
  const std::string svg = ComposeSvg(film);
  const float rate = film["rate"].AsFloat();
  // A fraction is dropped: 2.5 seconds at a rate of 25 make 62 frames.
  const int frames = static_cast<int>(film["seconds"].AsFloat() * rate);
  Encoder encoder(ReadAs<Vec2>(film["size"]), film["rate"].AsInt());
  for (int i = 0; i < frames; ++i)
    encoder.AddFrame(DrawSvg(AtTime(svg, static_cast<float>(i) / rate)), i + 1 == frames);
  job.Write(job.Stem() + ".ogv", encoder.bytes);
}

}  // namespace fb::bake
