// The program entry: the application and its windows, then the message loop.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "frmsongs.h"
#include "mainwindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Pemry's Reviva");
  try {
    Tfrmmain window;
    // Before any window shows, the intro movie may play.
    TfrmSongs songs;
    window.show();
    const int result = QApplication::exec();
    return window.StartUpFailed() ? 1 : result;
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, "Pemry's Reviva", QString::fromLocal8Bit(error.what()));
    return 1;
  }
}
