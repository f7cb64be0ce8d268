#pragma once
// What a failed network send tells the player. The base class shows nothing; the Qt side
// installs the message boxes, tests a recorder.
#include <string>

class NetNotices {
 public:
  virtual ~NetNotices() = default;
  // The plain modal message box with the application's title as caption.
  virtual void ShowNotice(const std::string& /*text*/) {}
  // A message box without owner window, captioned "Error".
  virtual void ShowErrorBox(const std::string& /*text*/) {}
};

NetNotices& GetNetNotices();
// nullptr puts the silent default back.
void SetNetNotices(NetNotices* notices);
