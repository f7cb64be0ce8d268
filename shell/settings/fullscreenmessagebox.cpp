/*
 * Puts the full-screen question in a modal Yes/No box with Yes as the default button; any answer
 * but Yes gives false.
 */
#include "fullscreenmessagebox.h"

#include <QMessageBox>

#include "windows1252.h"

namespace reviva {

bool MessageBoxFullScreenPrompt::AskRunFullScreen(const std::string& text) {
  const auto answer = QMessageBox::question(owner_, QStringLiteral("Pemry's Reviva"), FromWindows1252(text),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  return answer == QMessageBox::Yes;
}

}  // namespace reviva
