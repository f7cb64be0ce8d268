/*
 * Decodes and encodes JPEG pictures in memory through libjpeg, and reads files up to a size cap.
 * The public functions check their input, fill a session and pass it to RunDecode or RunEncode,
 * which call the library under setjmp. ErrorManager turns the library's errors and most warnings
 * into a jump back there, while refusal holds the reason when this code itself turns a picture
 * down. The session lives in the caller's frame, so messages survive the jump and destructors run
 * normally.
 */
#include "jpegcodec.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace reviva::jpeg {

namespace {

// A progressive file may hold any number of scans; real pictures have about ten.
constexpr int kMaxScans = 200;

// The library's fatal errors and its corrupt-data warnings both come back here by longjmp, with
// the message kept, instead of ending the program or printing.
struct ErrorManager {
  // Must stay the first member: the library knows only this part, and the handlers cast its
  // address back to the whole ErrorManager.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// The library requires that error_exit not return. The jump skips the frames in between, so a
// function that calls the library under setjmp must hold no local objects with destructors.
[[noreturn]] void Fail(j_common_ptr info) {
  auto* self = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, self->message);
  std::longjmp(self->jump, 1);
}

void EmitMessage(j_common_ptr info, int level) {
  // Negative levels are warnings; zero and above are trace messages.
  if (level >= 0) return;
  // Stray bytes before a marker are common in photographs and harm nothing; any other warning
  // means data the picture needs is missing or wrong.
  if (info->err->msg_code == JWRN_EXTRANEOUS_DATA) {
    ++info->err->num_warnings;
    return;
  }
  // When the data runs out, for instance, libjpeg's memory source only warns and supplies an end
  // marker. Failing here keeps a half-filled picture from passing as whole.
  Fail(info);
}

// The default handler would print to stderr.
void OutputMessage(j_common_ptr) {}

void WatchScans(j_common_ptr info) {
  if (!info->is_decompressor) return;
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  // Starting a multi-scan file takes in all its scans, so even a small file could keep the decoder
  // busy for long. Scan 201 stops it, through the same jump as a library error.
  if (decompress->input_scan_number > kMaxScans) {
    auto* self = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(self->message, sizeof self->message, "the picture has more than %d scans", kMaxScans);
    std::longjmp(self->jump, 1);
  }
}

void InstallErrors(ErrorManager& errors) {
  // Fills in all the default handlers, so the replacements must come after it.
  jpeg_std_error(&errors.pub);
  errors.pub.error_exit = Fail;
  errors.pub.emit_message = EmitMessage;
  errors.pub.output_message = OutputMessage;
  errors.message[0] = '\0';
}

// Everything the decoder changes lives here, outside the frame that calls setjmp, so nothing is
// lost or left half made when the library jumps back.
struct DecodeSession {
  jpeg_decompress_struct info;
  ErrorManager errors;
  jpeg_progress_mgr progress;
  const uint8_t* data = nullptr;
  unsigned long size = 0;
  Limits limits;
  bool headerOnly = false;
  Header header;
  RgbImage image;
  char refusal[160] = {0};
};

bool RunDecode(DecodeSession* s) {
  // Zeroing leaves the memory manager pointer null, so the destroy call after a jump is harmless
  // even when creation itself failed.
  std::memset(&s->info, 0, sizeof s->info);
  InstallErrors(s->errors);
  s->info.err = &s->errors.pub;
  // Gives 0 on the first pass and 1 after a longjmp. The pointer s is not changed after this
  // point, so it still holds its value then.
  if (setjmp(s->errors.jump)) {
    jpeg_destroy_decompress(&s->info);
    return false;
  }
  jpeg_create_decompress(&s->info);
  // Set after creation, which clears the structure except for a few fields such as err.
  s->progress.progress_monitor = WatchScans;
  s->info.progress = &s->progress;
  // The bytes are not copied, so the caller's span must last until the decode ends.
  jpeg_mem_src(&s->info, s->data, s->size);
  jpeg_read_header(&s->info, TRUE);
  s->header = Header{int(s->info.image_width), int(s->info.image_height), s->info.num_components};
  if (s->headerOnly) {
    jpeg_destroy_decompress(&s->info);
    return true;
  }
  // Checked before the pixel buffer is sized: a header claiming 65500 x 65500 would need about
  // 12.9 GB at three bytes a pixel.
  if (s->header.width <= 0 || s->header.height <= 0 || s->header.width > s->limits.maxWidth ||
      s->header.height > s->limits.maxHeight) {
    std::snprintf(s->refusal, sizeof s->refusal, "the picture is %d x %d, more than %d x %d", s->header.width,
                  s->header.height, s->limits.maxWidth, s->limits.maxHeight);
    jpeg_destroy_decompress(&s->info);
    return false;
  }
  const J_COLOR_SPACE space = s->info.jpeg_color_space;
  // CMYK and YCCK files stop here, as libjpeg has no conversion from them to RGB.
  if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB) {
    std::snprintf(s->refusal, sizeof s->refusal, "the picture's colour space (%d) is not RGB or grey", int(space));
    jpeg_destroy_decompress(&s->info);
    return false;
  }
  const bool bgrx = s->image.layout == PixelLayout::kBgrx;
  const int channels = bgrx ? 4 : 3;
  // Must stand between reading the header, which sets a default, and starting the decoder, which
  // fixes the output format.
  s->info.out_color_space = bgrx ? JCS_EXT_BGRX : JCS_RGB;
  jpeg_start_decompress(&s->info);
  // The library writes output_width times output_components bytes per row, so a mismatch would
  // overrun the rows sized below.
  if (int(s->info.output_width) != s->header.width || int(s->info.output_height) != s->header.height ||
      s->info.output_components != channels) {
    std::snprintf(s->refusal, sizeof s->refusal, "the decoder's output does not match the header");
    jpeg_destroy_decompress(&s->info);
    return false;
  }
  s->image.width = s->header.width;
  s->image.height = s->header.height;
  // Rows have no padding: a BGRX picture 10 wide and 2 high has a stride of 40 and 80 bytes in
  // all.
  const size_t stride = size_t(s->image.width) * size_t(channels);
  s->image.rgb.assign(stride * size_t(s->image.height), bgrx ? 0xFF : 0);
  while (s->info.output_scanline < s->info.output_height) {
    // output_scanline advances with each row read, so it also gives the place of the next one.
    JSAMPROW row = s->image.rgb.data() + size_t(s->info.output_scanline) * stride;
    if (jpeg_read_scanlines(&s->info, &row, 1) != 1) {
      std::snprintf(s->refusal, sizeof s->refusal, "the picture's data ends early");
      jpeg_destroy_decompress(&s->info);
      return false;
    }
  }
  jpeg_finish_decompress(&s->info);
  jpeg_destroy_decompress(&s->info);
  return true;
}

struct EncodeSession {
  jpeg_compress_struct info;
  ErrorManager errors;
  const RgbImage* image = nullptr;
  int quality = 75;
  // Null with size 0 makes jpeg_mem_dest allocate with malloc, hence std::free in EncodeJpeg
  // rather than delete.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

bool RunEncode(EncodeSession* s) {
  std::memset(&s->info, 0, sizeof s->info);
  InstallErrors(s->errors);
  s->info.err = &s->errors.pub;
  if (setjmp(s->errors.jump)) {
    jpeg_destroy_compress(&s->info);
    return false;
  }
  jpeg_create_compress(&s->info);
  jpeg_mem_dest(&s->info, &s->buffer, &s->size);
  s->info.image_width = JDIMENSION(s->image->width);
  s->info.image_height = JDIMENSION(s->image->height);
  s->info.input_components = 3;
  s->info.in_color_space = JCS_RGB;
  // Needs in_color_space set beforehand, and resets the quality, so jpeg_set_quality comes after
  // it.
  jpeg_set_defaults(&s->info);
  jpeg_set_quality(&s->info, s->quality, TRUE);
  jpeg_start_compress(&s->info, TRUE);
  while (s->info.next_scanline < s->info.image_height) {
    // The library only reads the row.
    JSAMPROW row =
        const_cast<JSAMPROW>(s->image->rgb.data()) + size_t(s->info.next_scanline) * size_t(s->image->width) * 3;
    jpeg_write_scanlines(&s->info, &row, 1);
  }
  // Writes out what is left and sets the final buffer and size, which are not valid before this.
  jpeg_finish_compress(&s->info);
  jpeg_destroy_compress(&s->info);
  return true;
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

std::optional<Header> ReadJpegHeader(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    SetError(error, "the file is empty");
    return std::nullopt;
  }
  DecodeSession session;
  session.data = bytes.data();
  session.size = static_cast<unsigned long>(bytes.size());
  session.headerOnly = true;
  if (!RunDecode(&session)) {
    // A header-only run ends before the limit checks, so the library's message is the only reason
    // it can have.
    SetError(error, session.errors.message);
    return std::nullopt;
  }
  return session.header;
}

std::optional<RgbImage> DecodeJpeg(std::span<const uint8_t> bytes, const Limits& limits, std::string* error,
                                   PixelLayout layout) {
  if (bytes.empty()) {
    SetError(error, "the file is empty");
    return std::nullopt;
  }
  if (bytes.size() > limits.maxBytes) {
    SetError(error,
             "the file has " + std::to_string(bytes.size()) + " bytes, more than " + std::to_string(limits.maxBytes));
    return std::nullopt;
  }
  DecodeSession session;
  session.data = bytes.data();
  session.size = static_cast<unsigned long>(bytes.size());
  session.limits = limits;
  session.image.layout = layout;
  if (!RunDecode(&session)) {
    // A filled refusal means this code turned the picture down; otherwise the library's message
    // tells why.
    SetError(error, session.refusal[0] != '\0' ? session.refusal : session.errors.message);
    return std::nullopt;
  }
  // A member is not moved from by a plain return, so without std::move the pixels would be copied.
  return std::move(session.image);
}

std::optional<std::vector<uint8_t>> EncodeJpeg(const RgbImage& image, int quality, std::string* error) {
  // RunEncode steps through the rows by width times 3 without checking, so the size must match
  // exactly: 2 x 2 needs 12 bytes.
  if (image.width <= 0 || image.height <= 0 || image.layout != PixelLayout::kRgb ||
      image.rgb.size() != size_t(image.width) * 3 * size_t(image.height)) {
    SetError(error, "there is no picture to write");
    return std::nullopt;
  }
  EncodeSession session;
  session.image = &image;
  // Clamped to 1 to 100: 0 becomes 1 and 150 becomes 100.
  session.quality = quality < 1 ? 1 : quality > 100 ? 100 : quality;
  const bool ok = RunEncode(&session);
  std::optional<std::vector<uint8_t>> out;
  if (ok) out.emplace(session.buffer, session.buffer + session.size);
  std::free(session.buffer);
  if (!ok) SetError(error, session.errors.message);
  return out;
}

std::optional<std::vector<uint8_t>> ReadFileCapped(const std::string& path, size_t maxBytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    SetError(error, "the file cannot be opened");
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  constexpr size_t kBlock = 64 * 1024;
  while (in) {
    const size_t had = bytes.size();
    // One byte past the cap is enough to know the file is too long.
    const size_t want = std::min(kBlock, maxBytes + 1 - had);
    bytes.resize(had + want);
    in.read(reinterpret_cast<char*>(bytes.data() + had), std::streamsize(want));
    // Trims a short read to what came. That read also sets the stream's end state, which stops the
    // loop.
    bytes.resize(had + size_t(in.gcount()));
    if (bytes.size() > maxBytes) {
      SetError(error, "the file is longer than " + std::to_string(maxBytes) + " bytes");
      return std::nullopt;
    }
  }
  // Reaching the end also stops the loop, so only bad() marks a read error. An empty file gives an
  // empty vector, not an error.
  if (in.bad()) {
    SetError(error, "the file cannot be read");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace reviva::jpeg
