/*
 * Rebuilds frames from chunks that may be split anywhere, even inside the length. Feed keeps its
 * progress between calls and stops at the end of a frame, so the caller takes that frame and then
 * feeds the rest, starting at *consumed. Until TakeFrame runs, further calls consume nothing and
 * answer Frame again.
 */
#include "framereader.h"

#include <algorithm>
#include <cstring>

namespace reviva::netsprocket {

// shrink_to_fit follows clear because clear alone keeps the capacity, and a failed reader has no
// more use for the buffer.
FrameReader::Status FrameReader::Fail(std::string problem) {
  bad_ = true;
  problem_ = std::move(problem);
  frame_.clear();
  frame_.shrink_to_fit();
  return Status::Bad;
}

FrameReader::Status FrameReader::Feed(const uint8_t* data, size_t size, size_t* consumed) {
  *consumed = 0;
  if (bad_) return Status::Bad;
  if (haveFrame_) return Status::Frame;
  size_t used = 0;
  while (used < size) {
    if (lengthFilled_ < kFrameLengthSize) {
      const size_t take = std::min(kFrameLengthSize - lengthFilled_, size - used);
      std::memcpy(lengthBytes_ + lengthFilled_, data + used, take);
      lengthFilled_ += take;
      used += take;
      if (lengthFilled_ < kFrameLengthSize) break;
      // The low byte comes first: 2C 01 00 00 gives 300.
      expected_ = uint32_t(lengthBytes_[0]) | uint32_t(lengthBytes_[1]) << 8 | uint32_t(lengthBytes_[2]) << 16 |
                  uint32_t(lengthBytes_[3]) << 24;
      if (expected_ < kNSpHeaderSize || expected_ > kNSpMaxMessageSize) {
        *consumed = used;
        return Fail("frame length " + std::to_string(expected_) + " outside " + std::to_string(kNSpHeaderSize) + ".." +
                    std::to_string(kNSpMaxMessageSize));
      }
      frame_.assign(expected_, 0);
      filled_ = 0;
    }
    const size_t take = std::min<size_t>(expected_ - filled_, size - used);
    std::memcpy(frame_.data() + filled_, data + used, take);
    filled_ += take;
    used += take;
    if (filled_ == expected_) {
      *consumed = used;
      if (!DecodeFrameHeader(frame_.data(), frame_.size(), &header_)) {
        return Fail("frame header does not match its length or version");
      }
      haveFrame_ = true;
      return Status::Frame;
    }
  }
  *consumed = used;
  return Status::NeedMore;
}

// Zeroing lengthFilled_ makes the next Feed start on a new length. header_ is left alone and
// describes the taken frame until another is decoded.
Frame FrameReader::TakeFrame() {
  Frame frame = std::move(frame_);
  frame_ = Frame();
  haveFrame_ = false;
  lengthFilled_ = 0;
  filled_ = 0;
  expected_ = 0;
  return frame;
}

}  // namespace reviva::netsprocket
