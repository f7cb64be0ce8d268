/*
 * Decodes a local movie through FFmpeg along two separate routes that share the same helpers:
 * OpenContainer checks and opens the file, OpenStream picks one stream and its decoder, and
 * FrameReader turns packets into frames. For pictures, Open already decodes the first frame, so
 * success means something can be shown; NextFrame hands that one out and then decodes on demand.
 * For sound, DecodeMovieSound opens the file again and runs to the end in one go, so neither route
 * moves the other's read position.
 */
#include "moviedecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace reviva {
namespace {

namespace fs = std::filesystem;

// FFmpeg's close and free calls mostly take the address of a pointer and null it. Here that is the
// deleter's own by-value copy, which is enough because unique_ptr forgets its pointer itself.
struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;

// The error is optional: DecodeMovieSound passes nullptr and tells failure only by an empty
// result.
void Report(MovieError* error, MovieError what) {
  if (error) *error = what;
}

// The intro is skipped without a word when it cannot play; FFmpeg's own complaints would only
// clutter the terminal.
void QuietLibraries() {
  // The log level is one setting for the whole process, so it is set once, before the first FFmpeg
  // call that could print.
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

// Only the QuickTime reader, only local files, and no references to other files: whatever a
// file says, nothing but its own bytes is read.
Format OpenContainer(const std::string& path, const MovieLimits& limits, MovieError* error) {
  QuietLibraries();
  std::error_code code;
  if (path.empty() || !fs::is_regular_file(path, code)) {
    Report(error, MovieError::kNoFile);
    return nullptr;
  }
  // On failure file_size returns the largest uintmax_t, so the code must be checked before the
  // size is compared; otherwise an unreadable file would be reported as too large.
  const uintmax_t size = fs::file_size(path, code);
  if (code) {
    Report(error, MovieError::kNoFile);
    return nullptr;
  }
  if (size == 0) {
    Report(error, MovieError::kEmpty);
    return nullptr;
  }
  if (size > limits.maxFileBytes) {
    Report(error, MovieError::kTooLarge);
    return nullptr;
  }
  // Null when the FFmpeg in use has no such reader. Passing null on would make FFmpeg guess the
  // format from the content, so that case counts as a failed open instead.
  const AVInputFormat* quickTime = av_find_input_format("mov");
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "enable_drefs", "0", 0);
  av_dict_set(&options, "use_absolute_path", "0", 0);
  AVFormatContext* context = nullptr;
  // With the explicit prefix a colon in the path cannot be taken for the name of another protocol.
  const std::string url = "file:" + path;
  const int opened = quickTime ? avformat_open_input(&context, url.c_str(), quickTime, &options) : -1;
  // avformat_open_input leaves the options it did not use in the dictionary, so it is freed on
  // success and failure alike. A failed open has already freed the context, hence nothing is owned
  // before the check below.
  av_dict_free(&options);
  if (opened < 0) {
    Report(error, MovieError::kNotAMovie);
    return nullptr;
  }
  Format format(context);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) {
    Report(error, MovieError::kNotAMovie);
    return nullptr;
  }
  return format;
}

// The best stream of the kind with its decoder open; every other stream is skipped unread.
Codec OpenStream(AVFormatContext& format, AVMediaType kind, int& stream) {
  const AVCodec* decoder = nullptr;
  stream = av_find_best_stream(&format, kind, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) return nullptr;
  for (unsigned i = 0; i < format.nb_streams; ++i)
    format.streams[i]->discard = int(i) == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  Codec codec(avcodec_alloc_context3(decoder));
  // The order is fixed: the decoder needs the stream's parameters, such as size and codec setup
  // data, before avcodec_open2.
  if (!codec || avcodec_parameters_to_context(codec.get(), format.streams[stream]->codecpar) < 0) return nullptr;
  codec->thread_count = 1;
  if (avcodec_open2(codec.get(), decoder, nullptr) < 0) return nullptr;
  return codec;
}

// Decoded frames of one stream in order, until the end or the first damaged packet.
class FrameReader {
 public:
  // Keeps references only, so the container and decoder must outlive the reader. A failed packet
  // or frame allocation shows up in Next as an immediate end.
  FrameReader(AVFormatContext& format, AVCodecContext& codec, int stream)
      : format_(format), codec_(codec), stream_(stream), packet_(av_packet_alloc()), frame_(av_frame_alloc()) {}

  // The next frame, valid until the next call; nullptr at the end.
  AVFrame* Next() {
    if (!packet_ || !frame_) return nullptr;
    av_frame_unref(frame_.get());
    for (;;) {
      // The decoder is asked for a frame before it is fed, because one packet may give no frame or
      // several. EAGAIN means it needs more input; any other failure ends the stream.
      const int received = avcodec_receive_frame(&codec_, frame_.get());
      if (received == 0) return frame_.get();
      if (received != AVERROR(EAGAIN) || flushed_) return nullptr;
      if (av_read_frame(&format_, packet_.get()) < 0) {
        // A read error is treated like the end of the file. The null packet makes the decoder give
        // up the frames it still holds back for reordering; without it the last ones would be
        // lost.
        flushed_ = true;
        avcodec_send_packet(&codec_, nullptr);
        continue;
      }
      const bool ours = packet_->stream_index == stream_;
      const int sent = ours ? avcodec_send_packet(&codec_, packet_.get()) : 0;
      // av_read_frame hands over a reference with each packet, so packets of other streams are
      // released here too.
      av_packet_unref(packet_.get());
      if (sent < 0 && sent != AVERROR(EAGAIN)) return nullptr;
    }
  }

 private:
  AVFormatContext& format_;
  AVCodecContext& codec_;
  int stream_;
  Packet packet_;
  Frame frame_;
  bool flushed_ = false;
};

}  // namespace

// Members are destroyed in reverse order, so the reader goes before the codec and format it refers
// to.
struct MovieDecoder::Impl {
  MovieLimits limits;
  Format format;
  Codec codec;
  int stream = -1;
  std::unique_ptr<FrameReader> reader;
  std::unique_ptr<SwsContext, ScalerFreer> scaler;
  int width = 0;
  int height = 0;
  int64_t firstMs = AV_NOPTS_VALUE;
  int64_t lastMs = 0;
  MovieFrame first;
  bool firstTaken = false;

  bool Read(MovieFrame& out) {
    AVFrame* frame = reader->Next();
    if (!frame) return false;
    const int w = frame->width;
    const int h = frame->height;
    // Checked for every frame, since the size can change in mid-stream and differ from what the
    // container declared.
    if (w <= 0 || h <= 0 || w > limits.maxWidth || h > limits.maxHeight) return false;
    // sws_getCachedContext returns the old scaler if it still fits, or frees it and makes a new
    // one. Ownership is therefore released to it first; keeping it here would free the old scaler
    // twice.
    scaler.reset(sws_getCachedContext(scaler.release(), w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_RGB32,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return false;
    out.width = w;
    out.height = h;
    out.pixels.assign(size_t(w) * size_t(h), 0);
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.pixels.data())};
    // Bytes per row at 4 per pixel: a picture 320 wide has a stride of 1280.
    const int strides[1] = {w * 4};
    if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, h, planes, strides) != h) return false;
    // Makes each pixel opaque whatever alpha the source had: 0x00123456 becomes 0xff123456.
    for (uint32_t& pixel : out.pixels) pixel |= 0xff000000u;

    const AVRational base = format->streams[stream]->time_base;
    const int64_t stamp = frame->best_effort_timestamp;
    // With a time base of 1/600, a first stamp of 1200 is 2000 ms and becomes time 0; a stamp of
    // 1260 is 2100 ms and gives 100. A later 1230 would give 50, but the maximum holds it at 100,
    // so times never run backwards.
    int64_t ms = stamp == AV_NOPTS_VALUE ? lastMs : av_rescale_q(stamp, base, AVRational{1, 1000});
    if (firstMs == AV_NOPTS_VALUE) firstMs = ms;
    ms = std::max(lastMs, ms - firstMs);
    lastMs = ms;
    out.milliseconds = ms;
    return true;
  }
};

MovieDecoder::MovieDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
MovieDecoder::~MovieDecoder() = default;

std::unique_ptr<MovieDecoder> MovieDecoder::Open(const std::string& path, MovieError* error,
                                                 const MovieLimits& limits) {
  Report(error, MovieError::kNone);
  auto impl = std::make_unique<Impl>();
  impl->limits = limits;
  impl->format = OpenContainer(path, limits, error);
  if (!impl->format) return nullptr;
  impl->codec = OpenStream(*impl->format, AVMEDIA_TYPE_VIDEO, impl->stream);
  if (!impl->codec) {
    Report(error, MovieError::kNoPicture);
    return nullptr;
  }
  // The declared size is refused before anything is decoded. If only the decoded frame is out of
  // range, Read fails and the error is kNoFirstFrame instead.
  const AVCodecParameters& picture = *impl->format->streams[impl->stream]->codecpar;
  if (picture.width <= 0 || picture.height <= 0 || picture.width > limits.maxWidth ||
      picture.height > limits.maxHeight) {
    Report(error, MovieError::kBadSize);
    return nullptr;
  }
  impl->reader = std::make_unique<FrameReader>(*impl->format, *impl->codec, impl->stream);
  // A movie that cannot show its first picture is not played at all.
  if (!impl->Read(impl->first)) {
    Report(error, MovieError::kNoFirstFrame);
    return nullptr;
  }
  impl->width = impl->first.width;
  impl->height = impl->first.height;
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<MovieDecoder>(new MovieDecoder(std::move(impl)));
}

int MovieDecoder::Width() const { return impl_->width; }
int MovieDecoder::Height() const { return impl_->height; }

// The picture decoded by Open is moved out, not copied, so the flag must keep it from being handed
// out twice. After false the caller's frame may be partly overwritten.
bool MovieDecoder::NextFrame(MovieFrame& frame) {
  if (!impl_->firstTaken) {
    impl_->firstTaken = true;
    frame = std::move(impl_->first);
    return true;
  }
  return impl_->Read(frame);
}

// Damage midway keeps the sound decoded so far; only a resampler that cannot be set up gives an
// empty result after decoding has begun.
std::vector<int16_t> DecodeMovieSound(const std::string& path, int rate, int channels, const MovieLimits& limits) {
  std::vector<int16_t> out;
  if (rate <= 0 || rate > 384000 || channels < 1 || channels > 8) return out;
  Format format = OpenContainer(path, limits, nullptr);
  if (!format) return out;
  int stream = -1;
  Codec codec = OpenStream(*format, AVMEDIA_TYPE_AUDIO, stream);
  if (!codec) return out;
  FrameReader reader(*format, *codec, stream);
  std::unique_ptr<SwrContext, ResamplerFreer> resampler;
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, channels);
  int inRate = 0;
  int inFormat = -1;
  int inChannels = 0;
  // Counts single values, not moments in time: 44100 Hz, 120 seconds and 2 channels give
  // 10,584,000. A negative limit counts as zero, and then nothing is decoded.
  const size_t most = size_t(rate) * size_t(std::max(0, limits.maxSoundSeconds)) * size_t(channels);
  std::vector<int16_t> block;

  const auto convert = [&](const uint8_t** source, int count) {
    // An upper bound that includes samples still waiting in the resampler. Like count and made it
    // is per channel, so 1000 made in stereo append 2000 values.
    const int room = swr_get_out_samples(resampler.get(), count);
    if (room <= 0) return false;
    block.resize(size_t(room) * size_t(channels));
    uint8_t* target[1] = {reinterpret_cast<uint8_t*>(block.data())};
    const int made = swr_convert(resampler.get(), target, room, source, count);
    if (made < 0) return false;
    out.insert(out.end(), block.begin(), block.begin() + ptrdiff_t(made) * channels);
    return true;
  };

  while (out.size() < most) {
    AVFrame* frame = reader.Next();
    if (!frame) break;
    const int frameChannels = frame->ch_layout.nb_channels;
    if (frame->nb_samples <= 0 || frameChannels <= 0 || frame->sample_rate <= 0) break;
    if (!resampler) {
      AVChannelLayout inLayout;
      // Such a frame knows its channel count but not their positions, so the usual layout for that
      // count is assumed, stereo for 2.
      if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, frameChannels);
      else if (av_channel_layout_copy(&inLayout, &frame->ch_layout) < 0)
        break;
      SwrContext* made = nullptr;
      const int set = swr_alloc_set_opts2(&made, &outLayout, AV_SAMPLE_FMT_S16, rate, &inLayout,
                                          AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
      av_channel_layout_uninit(&inLayout);
      // Owned before the result is checked, so the early return frees it as well.
      resampler.reset(made);
      if (set < 0 || !resampler || swr_init(resampler.get()) < 0) return {};
      inRate = frame->sample_rate;
      inFormat = frame->format;
      inChannels = frameChannels;
    } else if (frame->sample_rate != inRate || frame->format != inFormat || frameChannels != inChannels) {
      break;  // a change of format midway: the sound ends there
    }
    if (!convert(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples)) break;
  }
  // The resampler holds back some samples while converting rates; a null source drains them,
  // otherwise the very end would be cut off.
  if (resampler) convert(nullptr, 0);
  av_channel_layout_uninit(&outLayout);
  // The loop tests the limit only between frames, so the last frame or the drained rest can
  // overshoot it.
  if (out.size() > most) out.resize(most);
  return out;
}

}  // namespace reviva
