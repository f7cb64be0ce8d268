#pragma once
// The full-screen question as the game's confirmation box with Yes and No.
#include "fullscreenquestion.h"

class QWidget;

namespace reviva {

class MessageBoxFullScreenPrompt : public FullScreenPrompt {
 public:
  explicit MessageBoxFullScreenPrompt(QWidget* owner = nullptr) : owner_(owner) {}
  bool AskRunFullScreen(const std::string& text) override;

 private:
  QWidget* owner_;
};

}  // namespace reviva
