// Start-up of the game against a bare Qt main window, in interleaved rounds on the X display in
// $DISPLAY (an Xvfb of its own, without a window manager): the time from exec to the main
// window's map event, and the resident memory 3 s after it. The game starts from its run folder
// with settings pre-seeded, so that no first-run question shows.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// One of the two contestants with its results. A run adds to the three lists together, and only
// when its window appeared, so they stay equally long and a failed run leaves no zero behind.
struct Program {
  const char* name;
  std::string path;
  std::string folder;  // started from here
  bool seedSettings;
  std::vector<double> mapMs;
  std::vector<double> rssMiB;
  std::vector<double> anonMiB;
};

struct Display {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t pidAtom = 0;
};

// Asks the server for the atom and creates it if no one has yet, because the only-if-exists
// argument is 0. A failed request gives 0. The reply belongs to the caller and must be freed.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

bool OpenDisplay(Display* d) {
  d->connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(d->connection)) return false;
  d->root = xcb_setup_roots_iterator(xcb_get_setup(d->connection)).data->root;
  // Without a window manager every top-level window's map is told to the root's listeners.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(d->connection, d->root, XCB_CW_EVENT_MASK, &mask);
  d->pidAtom = Atom(d->connection, "_NET_WM_PID");
  xcb_flush(d->connection);
  return true;
}

// Reads one 32-bit item of the window's process id property. A window without it, or one already
// gone, gives 0, which matches no child.
uint32_t WindowPid(const Display& d, xcb_window_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      d.connection, xcb_get_property(d.connection, 0, window, d.pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  uint32_t pid = 0;
  if (reply && xcb_get_property_value_length(reply) >= 4) std::memcpy(&pid, xcb_get_property_value(reply), sizeof pid);
  std::free(reply);
  return pid;
}

// The first top-level window of the process to be mapped; false after the timeout.
bool WaitForMap(const Display& d, pid_t pid, Clock::time_point deadline) {
  const int fd = xcb_get_file_descriptor(d.connection);
  while (Clock::now() < deadline) {
    // Empty xcb's own queue before sleeping in poll: waiting for the reply in WindowPid can read
    // events off the socket, and poll would not wake for those.
    while (xcb_generic_event_t* event = xcb_poll_for_event(d.connection)) {
      bool mapped = false;
      // The top bit only marks events sent by another client, so it is masked off.
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Popups and the like set override_redirect and are not the main window. The process id
        // can be compared directly because exec keeps the id that fork returned.
        mapped = !map->override_redirect && WindowPid(d, map->window) == static_cast<uint32_t>(pid);
      }
      std::free(event);
      if (mapped) return true;
    }
    pollfd wait{fd, POLLIN, 0};
    // The deadline may pass between the loop's test and this line. A negative timeout would make
    // poll wait for ever, so -3 ms becomes 1 and the loop then ends.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    ::poll(&wait, 1, static_cast<int>(std::max<long long>(1, left)));
  }
  return false;
}

// Throws away the events queued so far, so that WaitForMap need not ask the server about windows
// of an earlier run.
void Drain(const Display& d) {
  while (xcb_generic_event_t* event = xcb_poll_for_event(d.connection)) std::free(event);
}

// VmRSS and RssAnon of /proc/<pid>/status in MiB.
void ReadResident(pid_t pid, double* rss, double* anon) {
  // Reads word by word: a key is followed by its number in kB, and all other words are passed
  // over. 204800 kB gives 200 MiB. A missing key leaves the caller's value as it was.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmRSS:" && status >> kib) *rss = kib / 1024;
    if (key == "RssAnon:" && status >> kib) *anon = kib / 1024;
  }
}

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// The first-run question and the full-screen question answered already, the intro off.
void SeedSettings(const fs::path& config) {
  WriteFile(config / "reviva/Software/Quenderly/Reviva/1.0.ini", "[General]\n150=i:0\n");
  WriteFile(config / "reviva/Software/Quenderly/Glimmets/1.0.ini", "[General]\n123=i:0\n21000=i:0\n");
}

// One start of one program: fresh settings folder, fork and exec, wait for the window, measure,
// kill. Returns false, with nothing recorded, when no window came within 20 seconds.
bool RunOnce(const Display& d, Program& program) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char scratch[] = "/tmp/reviva-startup-XXXXXX";
  if (!::mkdtemp(scratch)) return false;
  const fs::path config = scratch;
  if (program.seedSettings) SeedSettings(config);
  Drain(d);
  // Taken before the fork, so the child's own preparation counts in the time as well.
  const auto start = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The child leaves by _exit, not exit, so that it does not flush its copy of the parent's
    // output buffers a second time.
    if (::chdir(program.folder.c_str()) != 0) _exit(127);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  bool ok = pid > 0 && WaitForMap(d, pid, start + std::chrono::seconds(20));
  if (ok) {
    // Recorded before the sleep, which would otherwise add its three seconds.
    program.mapMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    ::sleep(3);
    double rss = 0, anon = 0;
    ReadResident(pid, &rss, &anon);
    program.rssMiB.push_back(rss);
    program.anonMiB.push_back(anon);
  }
  // The process is killed and reaped before its settings folder is removed, so it can neither
  // write there again nor load the machine during the next run.
  if (pid > 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  fs::remove_all(config);
  Drain(d);
  return ok;
}

// Takes a copy because it sorts. An even count averages the middle two: 4, 8, 10, 20 gives 9. With
// no successful runs it gives 0.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Min(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

}  // namespace

int main(int argc, char** argv) {
  int rounds = 11;
  Program bare{"bare Qt window", BENCH_BARE_WINDOW, ".", false, {}, {}, {}};
  Program game{"Pemry's Reviva", std::string(REVIVA_RUN_DIR) + "/reviva", REVIVA_RUN_DIR, true, {}, {}, {}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that comes last without its value fails this test and ends at the usage text.
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--game" && i + 1 < argc) {
      game.path = argv[++i];
      game.folder = fs::path(game.path).parent_path().string();
    } else if (arg == "--bare" && i + 1 < argc) {
      bare.path = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--rounds N] [--game path/to/reviva] [--bare path/to/bench-barewindow]\n",
                   argv[0]);
      return 2;
    }
  }
  Display display;
  if (!OpenDisplay(&display)) {
    std::fprintf(stderr, "bench-startup: no X display (set DISPLAY, e.g. to an Xvfb of its own)\n");
    return 1;
  }
  std::printf("%d interleaved rounds; map: exec to the main window's map event; memory: 3 s later\n", rounds);
  // The programs take turns within each round, so a slow spell of the machine falls on both and
  // not on one alone.
  for (int r = 0; r < rounds; ++r) {
    for (Program* p : {&bare, &game}) {
      if (!RunOnce(display, *p)) std::fprintf(stderr, "bench-startup: %s did not map a window\n", p->name);
    }
  }
  std::printf("%-16s %14s %12s %14s %16s\n", "", "map, median", "map, best", "resident, med", "of it anonymous");
  for (const Program* p : {&bare, &game}) {
    std::printf("%-16s %11.1f ms %9.1f ms %10.1f MiB %12.1f MiB\n", p->name, Median(p->mapMs), Min(p->mapMs),
                Median(p->rssMiB), Median(p->anonMiB));
  }
  // The bare window's medians are the divisors below: 450 ms against 150 ms prints 3.00x. Without
  // a bare result the ratio prints as 0.
  const double floor = Median(bare.mapMs);
  const double floorRss = Median(bare.rssMiB);
  std::printf("ratio to the floor: map %.2fx, resident %.2fx\n", floor > 0 ? Median(game.mapMs) / floor : 0.0,
              floorRss > 0 ? Median(game.rssMiB) / floorRss : 0.0);
  xcb_disconnect(display.connection);
  return 0;
}
