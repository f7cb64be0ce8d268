// What pictures cost, on the build's picture character HF Sam: one body picture decoded by the
// JPEG layer beside Qt's own reader of the same file, Sam loaded whole into a seat (fourteen
// pictures and masks), and a 640 x 480 photograph fitted to 64 x 80 and encoded to travel.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "jpegimage.h"
#include "players.h"

namespace {

constexpr int kBatches = 7;

// Microseconds per call in the best of a few batches: on a shared machine the slower ones
// measure the neighbours.
double Time(int repeats, const std::function<void()>& step) {
  step();
  std::vector<double> batches;
  for (int b = 0; b < kBatches; ++b) {
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < repeats; ++i) step();
    batches.push_back(double(timer.nsecsElapsed()) / 1000.0 / repeats);
  }
  return *std::min_element(batches.begin(), batches.end());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path run = REVIVA_RUN_DIR;
  const std::string body = (run / "Plug Ins" / "HF Sam" / "5000.jpg").string();
  const auto file = reviva::jpeg::ReadFileCapped(body, reviva::jpeg::kCharacterLimits.maxBytes, nullptr);
  if (!file) {
    std::fprintf(stderr, "bench-pictures: %s is missing; build the game first\n", body.c_str());
    return 1;
  }
  const QImage probe = reviva::jpeg::JpegToImage(*file, reviva::jpeg::kCharacterLimits, nullptr);
  std::printf("%-44s %10s\n", "picture", "us/call");
  std::printf(
      "%-44s %10.1f\n",
      ("HF Sam 5000.jpg " + std::to_string(probe.width()) + "x" + std::to_string(probe.height()) + ", ours").c_str(),
      Time(200, [&] { (void)reviva::jpeg::JpegToImage(*file, reviva::jpeg::kCharacterLimits, nullptr); }));
  std::printf("%-44s %10.1f\n", "the same, Qt's reader",
              Time(200, [&] { (void)QImage::fromData(file->data(), int(file->size()), "JPEG"); }));
  std::printf("%-44s %10.1f\n", "its header alone",
              Time(2000, [&] { (void)reviva::jpeg::ReadJpegHeader(*file, nullptr); }));

  TfrmPlayers players;
  players.SetFolder(run.string());
  Seat seat = 2;
  std::printf("%-44s %10.1f\n", "HF Sam loaded into a seat", Time(10, [&] {
                players.GetPuppet(seat).fileName.clear();
                (void)players.LoadPlayerPlugin(seat, "Plug Ins\\HF Sam");
                seat = Seat(seat == 4 ? 2 : seat + 1);
              }));

  QImage photograph(640, 480, QImage::Format_RGB32);
  QPainter painter(&photograph);
  painter.fillRect(photograph.rect(), QLinearGradient(0, 0, 640, 480));
  painter.end();
  std::printf("%-44s %10.1f\n", "a 640x480 picture fitted to 64x80 and encoded", Time(200, [&] {
                const QImage fitted = photograph.scaled(64, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                (void)reviva::jpeg::ImageToJpeg(fitted, 75, nullptr);
              }));
  return 0;
}
