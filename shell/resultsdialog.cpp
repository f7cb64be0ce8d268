/*
 * Builds and runs the modal statistics box. The constructor makes the widgets, wires each button
 * to a done() code, fills in the icon through FormCreate and lastly publishes the object in
 * frmResultsDialog, which the destructor takes back. Show puts the text in, blocks in exec() and
 * folds its result into Ok or Reset.
 */
#include "resultsdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "tabletext.h"

TfrmResultsDialog* frmResultsDialog = nullptr;

namespace {

constexpr int kIconSize = 49;

}  // namespace

TfrmResultsDialog::TfrmResultsDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmResultsDialog"));
  setWindowTitle(QStringLiteral("Statistics"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(kIconSize, kIconSize);
  Image1->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  // Plain text keeps a character such as '<' from being read as markup.
  Label1->setTextFormat(Qt::PlainText);
  Button1 = new QPushButton(QStringLiteral("Ok"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Reset"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  // Without this, Reset would become the default button on getting the focus, and Enter would then
  // reset.
  Button2->setAutoDefault(false);

  auto* text = new QHBoxLayout;
  text->addWidget(Image1, 0, Qt::AlignTop);
  text->addSpacing(8);
  text->addWidget(Label1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text, 1);
  layout->addLayout(buttons);
  setFixedSize(325, 154);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  FormCreate();
  frmResultsDialog = this;
}

TfrmResultsDialog::~TfrmResultsDialog() {
  // A newer dialog may have taken the pointer over, so only the one it names clears it.
  if (frmResultsDialog == this) frmResultsDialog = nullptr;
}

void TfrmResultsDialog::FormCreate() {
  // The icon is asked for at 32 pixels (49 - 17) and centred in the 49-pixel label.
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(kIconSize - 17));
}

void TfrmResultsDialog::SetText(const std::string& windows1252) {
  // QLabel breaks plain text at line feeds, so "a\rb" becomes two lines.
  Label1->setText(FromWindows1252(windows1252).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

int TfrmResultsDialog::Show(const std::string& windows1252) {
  SetText(windows1252);
  const int result = exec();
  // Closing the window or pressing Escape makes exec() return 0, which counts as Ok, so only the
  // Reset button gives 2.
  return result == kResetResult ? kResetResult : kOkResult;
}
