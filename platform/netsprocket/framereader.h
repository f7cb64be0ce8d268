#pragma once
// Cuts a byte stream into frames: a u32 little-endian length N, then N bytes. N is checked
// against the limits before anything is allocated, and each finished frame's header is checked
// before it is handed on; after a bad frame the reader stays failed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "wireformat.h"

namespace reviva::netsprocket {

class FrameReader {
 public:
  enum class Status { NeedMore, Frame, Bad };

  // Consumes bytes from data until a frame is complete, the bytes run out or the stream is
  // bad; *consumed says how many it took. After Status::Frame, TakeFrame hands the frame out.
  Status Feed(const uint8_t* data, size_t size, size_t* consumed);
  Frame TakeFrame();
  const NSpMessageHeader& header() const { return header_; }
  const std::string& problem() const { return problem_; }

 private:
  Status Fail(std::string problem);

  uint8_t lengthBytes_[kFrameLengthSize] = {};
  size_t lengthFilled_ = 0;
  uint32_t expected_ = 0;
  Frame frame_;
  size_t filled_ = 0;
  bool haveFrame_ = false;
  bool bad_ = false;
  NSpMessageHeader header_;
  std::string problem_;
};

}  // namespace reviva::netsprocket
