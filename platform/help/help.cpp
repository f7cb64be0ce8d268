/*
 * Shows the help pages in one reused browser window. ShowHelp turns the topic into a file under
 * the help folder, reports a missing page through the replaceable alert or a message box, and
 * otherwise loads it, making the window if none is open. The folder override, the alert and the
 * window pointer are statics shared by these functions.
 */
#include "help.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace reviva {
namespace {

constexpr const char* kTitle = "Pemry's Reviva";

QString& FolderOverride() {
  static QString folder;
  return folder;
}

HelpAlert& Alert() {
  static HelpAlert alert;
  return alert;
}

// A QPointer goes null when its widget is deleted. Closing the window deletes it, so the next
// ShowHelp makes a new one instead of using a dead pointer.
QPointer<QWidget>& Window() {
  static QPointer<QWidget> window;
  return window;
}

// One window for all topics, as the help viewer keeps one: a browser with back, forward and
// the start page.
QWidget* MakeWindow(QWidget* owner) {
  // Qt::Window keeps it a separate window although it has a parent; deleting the owner still
  // deletes it.
  auto* window = new QWidget(owner, Qt::Window);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(QString::fromLatin1(kTitle) + QStringLiteral(" Help"));
  window->resize(720, 540);

  auto* browser = new QTextBrowser(window);
  // ShowHelp finds the browser by this name and uses the result unchecked, so both places must
  // change together.
  browser->setObjectName(QStringLiteral("helpBrowser"));
  browser->setOpenExternalLinks(true);
  browser->setSearchPaths({HelpFolder()});

  auto* tools = new QToolBar(window);
  QAction* back = tools->addAction(QObject::tr("Back"), browser, &QTextBrowser::backward);
  QAction* forward = tools->addAction(QObject::tr("Forward"), browser, &QTextBrowser::forward);
  tools->addAction(QObject::tr("Contents"), browser,
                   [browser] { browser->setSource(QUrl::fromLocalFile(QDir(HelpFolder()).filePath(HelpPage(0)))); });
  // There is no history yet; the two signals below switch the buttons from then on.
  back->setEnabled(false);
  forward->setEnabled(false);
  QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(tools);
  layout->addWidget(browser);
  return window;
}

}  // namespace

QString HelpPage(int topic) {
  static const char* const kPages[] = {"pgs/credits.htm",     "pgs/rules.htm",        "pgs/strategy.htm",
                                       "pgs/interface.htm",   "pgs/rules_dialog.htm", "pgs/opponents.htm",
                                       "pgs/preferences.htm", "pgs/server.htm",       "pgs/puppet.htm"};
  // The bound 9 must match the table's length. Topic 2 takes entry 1, pgs/rules.htm.
  if (topic < 1 || topic > 9) return QStringLiteral("index.htm");
  return QString::fromLatin1(kPages[topic - 1]);
}

QString HelpFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QDir::current().filePath(QStringLiteral("help"));
}

void SetHelpFolder(const QString& folder) { FolderOverride() = folder; }

void SetHelpAlert(HelpAlert alert) { Alert() = std::move(alert); }

QWidget* HelpWindow() { return Window().data(); }

}  // namespace reviva

void ShowHelp(int topic) { ShowHelp(topic, QApplication::activeWindow()); }

void ShowHelp(int topic, QWidget* owner) {
  using namespace reviva;
  const QString page = QDir(HelpFolder()).filePath(HelpPage(topic));
  // Checked before any window is made, so a missing page leaves an open window as it was.
  if (!QFileInfo(page).isFile()) {
    const QString text = QString::fromLatin1(kHelpMissingText);
    if (Alert()) {
      Alert()(owner, text);
    } else {
      QMessageBox::information(owner, QString::fromLatin1(kTitle), text);
    }
    return;
  }
  // The owner counts only when the window is made; later calls keep the first one.
  if (Window().isNull()) Window() = MakeWindow(owner);
  QWidget* window = Window().data();
  window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"))->setSource(QUrl::fromLocalFile(page));
  window->show();
  window->raise();
  window->activateWindow();
}
