#pragma once
// One input each for the frame reader, the layer's own bodies and the peer parsers. Each runs
// the input through and checks what must hold whatever the bytes: no read outside them (the
// sanitizers watch that), and a message that parses reads back the same once built again. Each
// answers what went wrong, or nothing.
#include <cstddef>
#include <cstdint>
#include <string>

namespace reviva::netplay::fuzz {

std::string FrameStream(const uint8_t* data, size_t size);
std::string LayerBody(const uint8_t* data, size_t size);
// The first four bytes choose the type (among the listed ones), the sender and the table.
std::string PeerMessage(const uint8_t* data, size_t size);
// The first byte chooses one of the three.
std::string AnyInput(const uint8_t* data, size_t size);

}  // namespace reviva::netplay::fuzz
