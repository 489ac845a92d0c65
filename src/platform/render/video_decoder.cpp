/*
 * Decodes the Theora stream of an Ogg file in memory into RGBA pictures. Stream feeds the bytes to
 * libogg, which gives pages and from them packets, and libtheora turns the packets into pictures.
 * The constructor finds the stream and reads its headers, which has to happen before any picture.
 * DecodeNext and SkipToEnd use up the same packets, so playing again takes a new decoder.
 */
#include "platform/render/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>

namespace fb {
namespace {

// Converting a float outside a byte's range is undefined, so it is clamped first.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f)); }

/// The colour planes may be smaller than the first.
float SampleAt(const th_ycbcr_buffer planes, int plane, int x, int y) {
  const th_img_plane& own = planes[plane];
  // Each comparison gives a shift of 0 or 1: with both sides halved, pixel (7, 5) reads sample (3,
  // 2).
  return own.data[(y >> (own.height < planes[0].height)) * own.stride + (x >> (own.width < planes[0].width))];
}

}  // namespace

struct VideoDecoder::Stream {
  explicit Stream(std::string_view bytes) : unread(bytes) {
    ogg_sync_init(&pages);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // Also runs when the headers could not be read; the decoder is then still null, which the free
  // calls accept.
  ~Stream() {
    th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&packets);
    ogg_sync_clear(&pages);
  }

  bool NextPage(ogg_page& page) {
    // Anything but 1 means that no whole page is ready, so up to 65536 more bytes go in. A page
    // points into the buffer of `pages` and holds only until the next call on it.
    while (ogg_sync_pageout(&pages, &page) != 1) {
      if (unread.empty()) return false;
      const auto count = static_cast<long>(std::min<std::size_t>(unread.size(), 1 << 16));
      unread.remove_prefix(unread.copy(ogg_sync_buffer(&pages, count), count));
      ogg_sync_wrote(&pages, count);
    }
    return true;
  }

  bool FindPictures() {
    for (ogg_page page; NextPage(page);) {
      if (!std::string_view(reinterpret_cast<const char*>(page.body), page.body_len)
               .starts_with("\x80theora"))
        continue;
      // This page carries the first header and will not be read again, so it has to go into the
      // packets here.
      ogg_stream_init(&packets, ogg_page_serialno(&page));
      return ogg_stream_pagein(&packets, &page) == 0;
    }
    return false;
  }

  /// Pages of other streams are refused by `ogg_stream_pagein`.
  bool NextPacket() {
    // A packet may span several pages, so pages are added until one is complete.
    for (ogg_page page; ogg_stream_packetout(&packets, &packet) != 1; ogg_stream_pagein(&packets, &page)) {
      if (!NextPage(page)) return false;
    }
    return true;
  }

  bool ReadHeaders() {
    for (int header = 0; header < 3; ++header) {
      // Zero means picture data where a header was due, and a negative number a bad header.
      if (!NextPacket() || th_decode_headerin(&info, &comment, &setup, &packet) <= 0) return false;
    }
    decoder = th_decode_alloc(&info, setup);
    return decoder != nullptr;
  }

  std::string_view unread;
  ogg_sync_state pages{};
  ogg_stream_state packets{};
  ogg_packet packet{};
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
};

VideoDecoder::VideoDecoder(std::string_view bytes, const std::string& name)
    : stream_(std::make_unique<Stream>(bytes)) {
  if (!stream_->FindPictures() || !stream_->ReadHeaders()) throw ContentError(name + ": is no Theora video");
}

VideoDecoder::~VideoDecoder() = default;

// The visible part, not the coded frame, whose sides are multiples of 16.
IVec2 VideoDecoder::Size() const { return {stream_->info.pic_width, stream_->info.pic_height}; }

float VideoDecoder::FramesPerSecond() const {
  return static_cast<float>(stream_->info.fps_numerator) / static_cast<float>(stream_->info.fps_denominator);
}

bool VideoDecoder::DecodeNext(Texture& picture) {
  if (!stream_->NextPacket()) return false;
  // A repeated or damaged picture leaves the last one standing.
  if (th_decode_packetin(stream_->decoder, &stream_->packet, nullptr) != 0) return true;
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(stream_->decoder, planes);
  const IVec2 first{stream_->info.pic_x, stream_->info.pic_y}, end = first + Size();
  pixels_.clear();
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Video range: luma runs from 16 to 235 and colour is centred on 128. Luma 235 without
      // colour gives 1.164 * 219, cut to 254; luma 16 gives 0.
      const float luma = 1.164f * (SampleAt(planes, 0, x, y) - 16);
      const float blue = SampleAt(planes, 1, x, y) - 128, red = SampleAt(planes, 2, x, y) - 128;
      pixels_.insert(pixels_.end(), {ToByte(luma + 1.596f * red), ToByte(luma - 0.392f * blue - 0.813f * red),
                                     ToByte(luma + 2.017f * blue), 255});
    }
  }
  // Throws when the texture is smaller than the video.
  picture.Update({}, Size(), pixels_);
  return true;
}

int VideoDecoder::SkipToEnd() {
  // Counts packets without decoding them. Repeated pictures count too, just as DecodeNext returns
  // true for them.
  int count = 0;
  while (stream_->NextPacket()) ++count;
  return count;
}

}  // namespace fb
