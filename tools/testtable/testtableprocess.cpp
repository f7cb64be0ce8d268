/*
 * Runs one seat's game as a child process and picks a port for a table. The constructor writes the
 * settings files under the seat's folder, points the child's environment there, then starts it, so
 * the files exist before the game can read them. Callers then poll ReadLines for output, and
 * destruction kills the child.
 */
#include "testtableprocess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

// QFile does not create missing parent folders, hence mkpath first. The file is flushed and closed
// on return.
void WriteFile(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
}

}  // namespace

TestTableProcess::TestTableProcess(const TestTableSeat& seat) {
  // The rules follow the [General] header directly, so their lines fall in that section.
  WriteFile(seat.folder + "/reviva/Software/Quenderly/Reviva/1.0.ini", "[General]\n150=i:0\n" + seat.rules);
  WriteFile(seat.folder + "/reviva/Software/Quenderly/Glimmets/1.0.ini",
            "[General]\n123=i:0\n21000=i:0\n20009=i:0\n20008=i:0\n134=i:0\n20003=s:" +
                seat.name.left(2).toUpper().toLatin1() + "\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CONFIG_HOME", seat.folder);
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("SDL_AUDIODRIVER", "dummy");
  process_.setProcessEnvironment(environment);
  process_.setWorkingDirectory(seat.runDir);
  if (seat.showErrors) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  } else {
    process_.setStandardErrorFile(QProcess::nullDevice());
  }
  process_.start(seat.runDir + "/reviva", seat.entry + QStringList{"--name", seat.name, "--test-autoplay"});
}

TestTableProcess::~TestTableProcess() { Kill(); }

void TestTableProcess::Kill() {
  // Makes a repeated call harmless, as when the destructor follows an explicit Kill.
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(5000);
}

std::vector<std::string> TestTableProcess::ReadLines(int waitMs) {
  // Waits only when no whole line is buffered. A partial line can end the wait early, giving an
  // empty result; it stays buffered for the next call.
  if (!process_.canReadLine()) process_.waitForReadyRead(waitMs);
  std::vector<std::string> lines;
  while (process_.canReadLine()) lines.push_back(process_.readLine().trimmed().toStdString());
  return lines;
}

// Binding to port 0 lets the kernel choose, and getsockname reads the choice back. The socket is
// closed before returning, so the port is not reserved; 0 means failure.
uint16_t FreeLoopbackPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  uint16_t port = 0;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(s);
  return port;
}
