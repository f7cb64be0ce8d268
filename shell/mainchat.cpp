// The main window's chat: the chat panel's handlers and the switch between the panel and the
// chat window.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "chathistory.h"
#include "chatpalette.h"
#include "dibimage.h"
#include "gamewiring.h"
#include "mainwindow.h"
#include "netchat.h"
#include "preferences.h"
#include "windows1252.h"

namespace {

// The emote buttons' glyphs: happy, sad, wink, tears.
constexpr int32_t kEmoteGlyphs[4] = {501, 503, 505, 506};

}  // namespace

void Tfrmmain::ConnectChatPanel() {
  // The order must match kEmoteGlyphs: the sad button is second here and takes glyph 503, though
  // its click is connected after the wink's.
  QPushButton* emotes[4] = {HappyButton, SadButton, WinkButton, CryButton};
  for (int i = 0; i < 4; ++i) {
    emotes[i]->setIcon(QPixmap::fromImage(DibToPicture(program_->Bitmap(kEmoteGlyphs[i]))));
    emotes[i]->setIconSize(QSize(16, 16));
  }
  chatPalette_ = new TfrmChatPalette(
      *program_, [this] { ShowChatWindow1Click(); }, this);
  chatPalette_->hide();
  new ChatKeys(*ChatText, *ChatHistory, [this] { SendButtonClick(); });
  connect(SendButton, &QPushButton::clicked, this, &Tfrmmain::SendButtonClick);
  connect(HappyButton, &QPushButton::clicked, this, &Tfrmmain::HappyButtonClick);
  connect(WinkButton, &QPushButton::clicked, this, &Tfrmmain::WinkButtonClick);
  connect(SadButton, &QPushButton::clicked, this, &Tfrmmain::SadButtonClick);
  connect(CryButton, &QPushButton::clicked, this, &Tfrmmain::CryButtonClick);
  // Comes after the chat window is made, because the network side is handed its pointer here.
  game_->Network().SetChatHistories(ChatHistory, chatPalette_);
}

// The entry goes out as Windows-1252 with the suffix handed along. Whatever SendChatEntry returns
// replaces the entry's text.
void Tfrmmain::SendChat(const char* suffix) {
  const std::string left = SendChatEntry(reviva::ToWindows1252(ChatText->text()), suffix);
  ChatText->setText(reviva::FromWindows1252(left));
}

void Tfrmmain::SendButtonClick() { SendChat(""); }
void Tfrmmain::HappyButtonClick() { SendChat(":)"); }
void Tfrmmain::WinkButtonClick() { SendChat(":))"); }
void Tfrmmain::SadButtonClick() { SendChat(":("); }
void Tfrmmain::CryButtonClick() { SendChat(":O"); }

// Switches between panel and chat window by what is visible now, and records the choice in
// gChatPaletteShown. Going back to the panel turns the bubbles on whatever the preference; opening
// the window turns them off unless gShowBubblesPref is set.
void Tfrmmain::ShowChatWindow1Click() {
  if (chatPalette_->isVisible()) {
    chatPalette_->hide();
    gChatPaletteShown = 0;
    gShowBubbles = 1;
    ShowChatPanel();
  } else {
    chatPalette_->show();
    gChatPaletteShown = 1;
    if (!gShowBubblesPref) gShowBubbles = 0;
    HideChatPanel();
  }
}

// Goes by the recorded choice and not by visibility, so a chat window hidden in the meantime comes
// back. The flags and the bubbles stay as they are.
void Tfrmmain::ShowTableChat() {
  if (gChatPaletteShown) {
    HideChatPanel();
    chatPalette_->show();
  } else {
    ShowChatPanel();
    chatPalette_->hide();
  }
}
