// The floor of the start-up benchmark: a bare Qt main window of the game's size, nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("bare window");
  window.resize(618, 526);
  window.show();
  return QApplication::exec();
}
