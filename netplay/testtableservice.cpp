/*
 * Turns the test arguments into options, then opens one table from the session tick. Hosting is
 * done entirely in the first tick; joining starts an attempt, repeats it while it fails to start,
 * then polls for the host's answer. pending_ is null between attempts and holds the joining game
 * during one. Success hands the game to HandleSessionEvent, failure shows a notice, and done_ then
 * makes later ticks do nothing.
 */
#include "testtableservice.h"

#include <charconv>

#include "joinrequest.h"
#include "macroman.h"
#include "netnotices.h"
#include "netsprocket.h"
#include "peersession.h"
#include "wireformat.h"

namespace {

using Clock = std::chrono::steady_clock;
// Counted from the first tick, and tested only when an attempt fails to start.
constexpr auto kJoinPatience = std::chrono::seconds(30);
constexpr auto kJoinRetry = std::chrono::milliseconds(500);

std::optional<uint16_t> ParsePort(const std::string& text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // The whole text must be digits: "80x" stops before the end, an empty text is an error, and 0
  // and 70000 are out of range.
  if (parsed.ec != std::errc() || parsed.ptr != end || value == 0 || value > 65535) return std::nullopt;
  return uint16_t(value);
}

std::optional<uint32_t> ParseNumber(const std::string& text) {
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // Zero is accepted here, so it can be a seed; 4294967296 no longer fits and is refused.
  if (parsed.ec != std::errc() || parsed.ptr != end || text.empty()) return std::nullopt;
  return value;
}

// A name or password as the layer takes it: Mac Roman, length-prefixed, at most 31 bytes.
struct Slot {
  explicit Slot(const std::string& text) {
    reviva::netsprocket::ToPascal(reviva::netplay::ToMacRoman(text.substr(0, kNSpNameSlot - 1)), bytes, kNSpNameSlot);
  }
  unsigned char bytes[kNSpNameSlot] = {};
};

}  // namespace

std::optional<TestTableOptions> ParseTestTableArguments(const std::vector<std::string>& arguments, std::string* error) {
  TestTableOptions options;
  bool asked = false;
  const auto fail = [error](const std::string& text) {
    if (error) *error = text;
    return std::nullopt;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--test-autoplay") {
      options.autoPlay = true;
      continue;
    }
    if (argument != "--test-host" && argument != "--test-join" && argument != "--name" && argument != "--password" &&
        argument != "--test-seed" && argument != "--test-computers") {
      // Other arguments are passed over without an error.
      continue;
    }
    if (!hasValue) return fail(argument + " needs a value");
    // The next argument is taken as the value whatever it looks like: "--name --test-host" names
    // the player "--test-host".
    const std::string value = arguments[++i];
    if (argument == "--name") {
      options.name = value;
    } else if (argument == "--password") {
      options.password = value;
    } else if (argument == "--test-seed") {
      const auto seed = ParseNumber(value);
      if (!seed) return fail("--test-seed takes a number, not \"" + value + "\"");
      options.seed = *seed;
    } else if (argument == "--test-computers") {
      const auto count = ParseNumber(value);
      if (!count || *count < 1 || *count > 3) return fail("--test-computers takes 1 to 3, not \"" + value + "\"");
      options.computers = int(*count);
    } else if (argument == "--test-host") {
      const auto port = ParsePort(value);
      if (!port) return fail("--test-host takes a port, not \"" + value + "\"");
      // Each entry overwrites mode and port, so the last of several wins.
      options.mode = TestTableOptions::Mode::Host;
      options.port = *port;
      asked = true;
    } else {
      // The last colon splits off the port, so "::1:5000" gives address "::1" and port 5000, while
      // ":5000" has no address and is refused.
      const size_t colon = value.rfind(':');
      const auto port = colon == std::string::npos ? std::nullopt : ParsePort(value.substr(colon + 1));
      if (!port || colon == 0) return fail("--test-join takes ADDRESS:PORT, not \"" + value + "\"");
      options.mode = TestTableOptions::Mode::Join;
      options.address = value.substr(0, colon);
      options.port = *port;
      asked = true;
    }
  }
  // Leaves the error text untouched, which is how a caller tells "not asked for" from a malformed
  // option.
  if (!asked) return std::nullopt;
  if (options.name.empty()) return fail("a test table needs --name");
  return options;
}

void TestTableService::ProcessServerSession() {
  if (done_) return;
  if (!started_) {
    started_ = true;
    giveUp_ = Clock::now() + kJoinPatience;
    // Due at once, so the first attempt goes out in this same tick.
    nextTry_ = Clock::now();
    if (options_.mode == TestTableOptions::Mode::Host) {
      Host();
      return;
    }
  }
  if (pending_ == nullptr) {
    StartJoin();
  } else {
    PollJoin();
  }
}

void TestTableService::Host() {
  // Set before the work, so a tick arriving while the notice or the session event is handled would
  // not host again.
  done_ = true;
  NSpProtocolListReference list = nullptr;
  NSpProtocolList_New(nullptr, &list);
  NSpProtocolList_Append(list, reviva::netsprocket::CreateIPProtocol(options_.address.c_str(), options_.port));
  const Slot gameName(options_.name + "'s Game");
  const Slot password(options_.password);
  const Slot name(options_.name);
  NSpGameReference game = nullptr;
  PublishHostingMirrors();
  const NSpResult result = NSpGame_Host(&game, list, kRevivaMaxPlayers, gameName.bytes, password.bytes, name.bytes,
                                        kNSpMemberPlayer, kNSpClientServer, 1);
  // Disposed of before the result is examined, so success and failure share it.
  NSpProtocolList_Dispose(list);
  if (result != kNSpNoErr || game == nullptr) {
    PublishJoinMirrors();
    GetNetNotices().ShowNotice("Could not host a table on port " + std::to_string(options_.port) + " (" +
                               std::to_string(result) + ").");
    return;
  }
  HandleSessionEvent(game, kSessionHosted);
}

void TestTableService::StartJoin() {
  if (Clock::now() < nextTry_) return;
  NSpAddressReference address =
      NSpCreateIPAddressReference(options_.address.c_str(), std::to_string(options_.port).c_str());
  if (address == nullptr) {
    JoinFailed("Can't reach that internet address.");
    return;
  }
  const Slot name(options_.name);
  const Slot password(options_.password);
  const NSpResult result =
      NSpGame_Join(&pending_, address, name.bytes, password.bytes, kNSpMemberPlayer, nullptr, 0, 0);
  // Released on this one line for all outcomes, ahead of the returns below.
  NSpReleaseAddressReference(address);
  if (result == kNSpNoErr && pending_ != nullptr) return;
  // Null sends the next tick back to StartJoin rather than PollJoin.
  pending_ = nullptr;
  // The host may not listen yet.
  if (Clock::now() < giveUp_) {
    nextTry_ = Clock::now() + kJoinRetry;
    return;
  }
  JoinFailed("Couldn't Find Host.  They may have stopped the game before you could join.");
}

void TestTableService::PollJoin() {
  NSpMessageHeader* message = NSpMessage_Get(pending_);
  if (message == nullptr) return;
  // The type and the reason are copied out before the release, after which the message must not be
  // read.
  const int32_t what = message->what;
  std::string reason;
  // The length is checked before the cast, so a short message is not read past its end; it still
  // fails the join, with an empty reason.
  if (what == kNSpJoinDenied && message->messageLen >= sizeof(NSpJoinDeniedMessage)) {
    reason = reviva::netsprocket::FromPascal(reinterpret_cast<NSpJoinDeniedMessage*>(message)->reason, kNSpReasonSlot);
  } else if (what == kNSpError && message->messageLen >= sizeof(NSpErrorMessage)) {
    reason = "NetSprocket Error # " + std::to_string(reinterpret_cast<NSpErrorMessage*>(message)->error);
  }
  NSpMessage_Release(pending_, message);
  if (what == kNSpJoinApproved) {
    NSpGameReference game = pending_;
    // The game now belongs to the session. Clearing pending_ first keeps JoinFailed from disposing
    // of it.
    pending_ = nullptr;
    done_ = true;
    HandleSessionEvent(game, kSessionJoined);
  } else if (what == kNSpJoinDenied || what == kNSpError) {
    // Messages of other types are dropped, and the next tick polls again.
    JoinFailed(reason);
  } else if (what == kNSpGameTerminated) {
    JoinFailed("Connection to host was unexpectedly terminated.  Try again later.");
  }
}

void TestTableService::JoinFailed(const std::string& reason) {
  // A failure to start arrives with nothing pending; a refusal or lost host leaves a game to
  // dispose of.
  if (pending_ != nullptr) NSpGame_Dispose(pending_, kNSpGameFlag_ForceTerminateGame);
  pending_ = nullptr;
  done_ = true;
  GetNetNotices().ShowNotice("Join Failed: " + reason);
}
