/*
 * Builds a small tool window for chatting and sends what is typed in it. The Send button, Enter
 * and the two picture buttons all end in SendChat, which hands the entry's text and a suffix to
 * SendChatEntry and puts what comes back into the entry. Closing is refused and passed on to the
 * callback given at construction, so the owner decides what becomes of the window.
 */
#include "chatpalette.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "chathistory.h"
#include "dibimage.h"
#include "netchat.h"
#include "resourcemodule.h"
#include "windows1252.h"

TfrmChatPalette* frmChatPalette = nullptr;

namespace {

// The buttons' pictures: happy up and down, sad up and down.
constexpr int32_t kChatPictures[4] = {501, 502, 503, 504};

}  // namespace

TfrmChatPalette::TfrmChatPalette(const reviva::res::ResourceModule& program, std::function<void()> closed,
                                 QWidget* parent)
    : QWidget(parent, Qt::Tool), closed_(std::move(closed)) {
  setWindowTitle("Chat");
  setMinimumSize(250, 100);
  resize(320, 160);
  // Must come before the buttons are made, as the picture lambda below takes their icons from this
  // array.
  for (int i = 0; i < 4; ++i) pictures_[i] = QPixmap::fromImage(DibToPicture(program.Bitmap(kChatPictures[i])));

  ChatText = new QLineEdit(this);
  Send = new QPushButton("Send", this);
  const auto picture = [this](int up) {
    auto* button = new QToolButton(this);
    button->setFixedSize(19, 20);
    button->setIcon(pictures_[up]);
    button->setIconSize(QSize(19, 20));
    button->setAutoRaise(true);
    // Without focus of their own, the picture buttons leave the keyboard in the entry line when
    // clicked.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  };
  HappyButton = picture(0);
  SadButton = picture(2);
  ChatHistory = new QPlainTextEdit(this);
  ChatHistory->setReadOnly(true);
  ChatHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(4);
  grid->addWidget(ChatText, 0, 0);
  grid->addWidget(Send, 0, 1);
  grid->addWidget(HappyButton, 0, 2);
  grid->addWidget(SadButton, 0, 3);
  grid->addWidget(ChatHistory, 1, 0, 1, 4);
  grid->setRowStretch(1, 1);

  // No pointer is kept: the object is a child of ChatText and goes with it.
  new ChatKeys(*ChatText, *ChatHistory, [this] { SendClick(); });
  connect(Send, &QPushButton::clicked, this, &TfrmChatPalette::SendClick);
  // The press only swaps the picture; the release sends and swaps it back, which is why clicked is
  // not used.
  connect(HappyButton, &QToolButton::pressed, this, &TfrmChatPalette::HappyButtonMouseDown);
  connect(HappyButton, &QToolButton::released, this, &TfrmChatPalette::HappyButtonMouseUp);
  connect(SadButton, &QToolButton::pressed, this, &TfrmChatPalette::SadButtonMouseDown);
  connect(SadButton, &QToolButton::released, this, &TfrmChatPalette::SadButtonMouseUp);
  // The newest window takes the pointer. An older one destroyed later leaves it alone, as the
  // destructor compares first.
  frmChatPalette = this;
}

TfrmChatPalette::~TfrmChatPalette() {
  if (frmChatPalette == this) frmChatPalette = nullptr;
}

void TfrmChatPalette::SendChat(const char* suffix) {
  // Both directions go through Windows-1252, so a character outside it that comes back shows as
  // '?' in the entry. An empty result clears the line.
  const std::string left = SendChatEntry(reviva::ToWindows1252(ChatText->text()), suffix);
  ChatText->setText(reviva::FromWindows1252(left));
}

void TfrmChatPalette::SendClick() { SendChat(""); }

void TfrmChatPalette::HappyButtonMouseDown() { HappyButton->setIcon(pictures_[1]); }

void TfrmChatPalette::HappyButtonMouseUp() {
  SendChat(":)");
  HappyButton->setIcon(pictures_[0]);
}

void TfrmChatPalette::SadButtonMouseDown() { SadButton->setIcon(pictures_[3]); }

void TfrmChatPalette::SadButtonMouseUp() {
  SendChat(":(");
  SadButton->setIcon(pictures_[2]);
}

// With no callback a close request does nothing at all, since closeEvent has already refused it.
void TfrmChatPalette::FormClose() {
  if (closed_) closed_();
}

void TfrmChatPalette::closeEvent(QCloseEvent* event) {
  // The window stays; the toggle hides it and shows the chat panel again.
  event->ignore();
  FormClose();
}
