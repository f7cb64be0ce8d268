#pragma once
// Checkpoints of the network and character code. They accept their arguments and do nothing:
// the game keeps no log file.
#include <cstdint>

inline void DebugLog(const char* /*text*/) {}
inline void DebugTrace(int32_t /*level*/, const char* /*text*/) {}
inline void DebugTrace0(const char* /*text*/) {}
inline void DebugTrace1(const char* /*text*/, int64_t /*a*/) {}
inline void DebugTrace2(const char* /*text*/, int64_t /*a*/, int64_t /*b*/) {}
inline void DebugAssert(bool /*condition*/, const char* /*text*/) {}
