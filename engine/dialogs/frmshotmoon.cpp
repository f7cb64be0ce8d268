/*
 * Puts a two-way choice to the player and returns it as the modal result. Each button ends the
 * dialog with its own code through done, and the caller reads that code from exec.
 */
#include "frmshotmoon.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmShotMoon* frmShotMoon = nullptr;

TfrmShotMoon::TfrmShotMoon(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShotMoon"));
  setWindowTitle(QStringLiteral("You've shot the moon!"));
  // CustomizeWindowHint turns off the default title bar buttons, so only the title asked for here
  // remains.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

  Label1 = new QLabel(
      QStringLiteral("Nice job! You now have the choice of giving everyone else 26 points, or giving yourself -26 "
                     "points."),
      this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setFixedWidth(320);
  Button1 = new QPushButton(QStringLiteral("Stick 'Em With 26 Each!"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Give Yourself -26 Points!"), this);
  Button2->setObjectName(QStringLiteral("Button2"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  frmShotMoon = this;
}

TfrmShotMoon::~TfrmShotMoon() {
  // A newer dialog that has taken over the global pointer keeps it.
  if (frmShotMoon == this) frmShotMoon = nullptr;
}

void TfrmShotMoon::Button1Click() { done(kStickThemWith26); }

void TfrmShotMoon::Button2Click() { done(kTakeMinus26); }

void TfrmShotMoon::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Consumed here, because QDialog would answer Escape with reject and end the dialog with
    // result 0, which is neither choice. Other keys go on to QDialog, so Enter still presses the
    // default button.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
