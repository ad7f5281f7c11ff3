// zelq_bench_maptime: time from launching a program to the first map of a
// top-level window of it, with the program's memory a moment later.
//
//   zelq_bench_maptime [--runs N] [--cold] [--fadvise] [--settle MS]
//                      [--timeout S] [--log FILE] -- program args...
//
// Per run: (with --cold) the page cache is emptied; then the clock starts,
// the program is started in a process group of its own, and the clock stops
// at the first MapNotify on the root window's substructure of a window that
// is not override-redirect (and whose _NET_WM_PID, when set, is the
// program's). Without a window manager (Xvfb) that is the top-level window's
// own map. After --settle milliseconds (300) VmRSS and VmHWM are read from
// /proc/<pid>/status, then the group gets SIGTERM, SIGKILL after 1 s, and is
// gone before the next run.
//
// --cold writes 3 to /proc/sys/vm/drop_caches after sync. Where that is
// refused (or with --fadvise) the program file, the files of its folder and
// the files the program mapped in an earlier run (an extra run gathers them
// first) are evicted with posix_fadvise(POSIX_FADV_DONTNEED) instead; pages
// that another process maps stay cached then.
//
// Output: one line per run, then
//   summary median_ms=54.2 min_ms=.. max_ms=.. rss_mb=61.0 hwm_mb=63.1 runs=7 failed=0 cold=..
// with the medians over the runs that mapped a window. Exit status 0 when
// every run mapped a window, 1 when one did not, 2 on a usage error, 3 when
// cold runs were asked for and the cache cannot be emptied.

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
  int runs = 1;
  bool cold = false;
  bool fadvise = false;  // evict with posix_fadvise even where drop_caches works
  int settleMs = 300;
  int timeoutS = 20;
  std::string log;
  std::vector<char*> command;  // null-terminated
};

struct Run {
  bool mapped = false;
  double ms = 0;
  double rssMb = 0;
  double hwmMb = 0;
  bool haveMemory = false;
  std::string note;
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: zelq_bench_maptime [--runs N] [--cold] [--fadvise] [--settle MS]\n"
               "                          [--timeout S] [--log FILE] -- program args...\n");
  std::exit(2);
}

int PositiveNumber(const char* text, int least) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < least || value > 1'000'000) Usage();
  return static_cast<int>(value);
}

Options Parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) Usage();
      return argv[++i];
    };
    if (a == "--") {
      ++i;
      break;
    } else if (a == "--runs") {
      o.runs = PositiveNumber(value(), 1);
    } else if (a == "--cold") {
      o.cold = true;
    } else if (a == "--fadvise") {
      o.fadvise = true;
    } else if (a == "--settle") {
      o.settleMs = PositiveNumber(value(), 0);
    } else if (a == "--timeout") {
      o.timeoutS = PositiveNumber(value(), 1);
    } else if (a == "--log") {
      o.log = value();
    } else {
      Usage();
    }
  }
  if (i >= argc) Usage();
  for (; i < argc; ++i) o.command.push_back(argv[i]);
  o.command.push_back(nullptr);
  return o;
}

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepMs(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1'000'000L};
  while (nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// ---- the page cache ----------------------------------------------------

bool DropCaches(std::string* why) {
  sync();
  const int fd = open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
  if (fd < 0 || write(fd, "3\n", 2) != 2) {
    *why = std::string("/proc/sys/vm/drop_caches: ") + std::strerror(errno);
    if (fd >= 0) close(fd);
    return false;
  }
  close(fd);
  return true;
}

// The program's file as execvp would find it.
std::string ProgramPath(const char* name) {
  if (std::strchr(name, '/')) return name;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return name;
}

std::set<std::string>* g_walked = nullptr;

int AddRegularFile(const char* path, const struct stat* st, int type, FTW* ftw) {
  if (type == FTW_F && S_ISREG(st->st_mode)) g_walked->insert(path);
  // The program's folder and two levels under it (Html/, jpg/ and the like).
  return type == FTW_D && ftw->level >= 3 ? FTW_SKIP_SUBTREE : FTW_CONTINUE;
}

std::set<std::string> FolderFiles(const std::string& program) {
  std::set<std::string> files;
  std::string folder = program.substr(0, program.find_last_of('/'));
  if (program.find('/') == std::string::npos) folder = ".";
  g_walked = &files;
  nftw(folder.c_str(), AddRegularFile, 16, FTW_PHYS | FTW_ACTIONRETVAL);
  g_walked = nullptr;
  return files;
}

// Every file a process maps: the program, its shared libraries, fonts, ...
std::set<std::string> MappedFiles(pid_t pid) {
  std::set<std::string> files;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::string line;
  while (std::getline(maps, line)) {
    const size_t slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    if (path.ends_with(" (deleted)")) continue;
    files.insert(path);
  }
  return files;
}

// Evicts the files' pages; returns how many files it could open.
int Evict(const std::set<std::string>& files) {
  sync();
  int evicted = 0;
  for (const std::string& f : files) {
    const int fd = open(f.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0) ++evicted;
    close(fd);
  }
  return evicted;
}

// ---- the program -------------------------------------------------------

int PidFd(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
  (void)pid;
  return -1;
#endif
}

pid_t Launch(const Options& o) {
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("zelq_bench_maptime: fork");
    std::exit(1);
  }
  if (pid == 0) {
    setpgid(0, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!o.log.empty()) {
      const int fd = open(o.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
      if (fd >= 0) {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
      }
    }
    execvp(o.command[0], o.command.data());
    std::fprintf(stderr, "zelq_bench_maptime: %s: %s\n", o.command[0], std::strerror(errno));
    _exit(127);
  }
  setpgid(pid, pid);  // either side may get there first
  return pid;
}

// "VmRSS:   61234 kB" -> megabytes.
std::optional<double> StatusMb(const std::string& status, const char* field) {
  const size_t at = status.find(field);
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(status.c_str() + at + std::strlen(field), nullptr) / 1024.0;
}

bool GroupAlive(pid_t group) { return kill(-group, 0) == 0 || errno == EPERM; }

// SIGTERM to the group, SIGKILL after 1 s, reaps the program and waits
// until nothing of the group is left.
void Stop(pid_t pid) {
  kill(-pid, SIGTERM);
  bool reaped = false;
  const double deadline = Now() + 1000;
  while (!reaped && Now() < deadline) {
    const pid_t r = waitpid(pid, nullptr, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD))
      reaped = true;
    else
      SleepMs(5);
  }
  if (GroupAlive(pid)) kill(-pid, SIGKILL);
  if (!reaped) waitpid(pid, nullptr, 0);
  // Grandchildren left in the group are not ours to reap: wait for them.
  for (int i = 0; i < 200 && GroupAlive(pid); ++i) {
    kill(-pid, SIGKILL);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    SleepMs(5);
  }
  while (waitpid(-1, nullptr, WNOHANG) > 0) {  // orphans handed to us as subreaper
  }
}

// ---- X -----------------------------------------------------------------

struct X {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t wmPid = XCB_ATOM_NONE;
};

X Connect() {
  X x;
  int screenNo = 0;
  x.c = xcb_connect(nullptr, &screenNo);
  if (xcb_connection_has_error(x.c)) {
    const char* d = std::getenv("DISPLAY");
    std::fprintf(stderr, "zelq_bench_maptime: cannot connect to the X display %s\n",
                 d ? d : "(unset)");
    std::exit(1);
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x.c));
  for (int i = 0; i < screenNo; ++i) xcb_screen_next(&it);
  x.root = it.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_generic_error_t* e = xcb_request_check(
          x.c, xcb_change_window_attributes_checked(x.c, x.root, XCB_CW_EVENT_MASK, &mask))) {
    std::fprintf(stderr, "zelq_bench_maptime: cannot watch the root window (X error %d)\n",
                 e->error_code);
    std::exit(1);
  }
  const char name[] = "_NET_WM_PID";
  if (xcb_intern_atom_reply_t* r =
          xcb_intern_atom_reply(x.c, xcb_intern_atom(x.c, 1, sizeof name - 1, name), nullptr)) {
    x.wmPid = r->atom;
    std::free(r);
  }
  return x;
}

// A round trip, then every event so far thrown away: what the previous run
// left in the queue does not count for the next.
void Drain(const X& x) {
  std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
  while (xcb_generic_event_t* e = xcb_poll_for_event(x.c)) std::free(e);
}

// The window's _NET_WM_PID, 0 when it has none.
uint32_t WindowPid(const X& x, xcb_window_t w) {
  if (x.wmPid == XCB_ATOM_NONE) return 0;
  uint32_t pid = 0;
  if (xcb_get_property_reply_t* r = xcb_get_property_reply(
          x.c, xcb_get_property(x.c, 0, w, x.wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr)) {
    if (r->format == 32 && xcb_get_property_value_length(r) >= 4)
      std::memcpy(&pid, xcb_get_property_value(r), 4);
    std::free(r);
  }
  return pid;
}

std::string WindowSize(const X& x, xcb_window_t w) {
  std::string size = "?";
  if (xcb_get_geometry_reply_t* g =
          xcb_get_geometry_reply(x.c, xcb_get_geometry(x.c, w), nullptr)) {
    size = std::to_string(g->width) + "x" + std::to_string(g->height);
    std::free(g);
  }
  return size;
}

bool Exited(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == pid;
}

// Waits for the first map of one of the program's top-level windows; the
// time of that event's arrival, or nothing on timeout or the program's exit.
std::optional<double> WaitForMap(const X& x, pid_t pid, int pidfd, double deadline,
                                 std::string* note) {
  const int xfd = xcb_get_file_descriptor(x.c);
  for (bool lastPass = false;;) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(x.c)) {
      const double t = Now();
      if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY) {
        std::free(e);
        continue;
      }
      const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
      const xcb_window_t w = m->window;
      const bool top = m->event == x.root && !m->override_redirect;
      std::free(e);
      if (!top) continue;
      const uint32_t owner = WindowPid(x, w);
      if (owner != 0 && owner != static_cast<uint32_t>(pid)) {
        *note += " (ignored a map by pid " + std::to_string(owner) + ")";
        continue;
      }
      *note += " window=" + WindowSize(x, w);
      return t;
    }
    if (xcb_connection_has_error(x.c)) {
      *note += " X connection lost";
      return std::nullopt;
    }
    if (lastPass) {
      *note += " the program exited before it showed a window";
      return std::nullopt;
    }
    const double left = deadline - Now();
    if (left <= 0) {
      *note += " no window within the timeout";
      return std::nullopt;
    }
    pollfd fds[2] = {{xfd, POLLIN, 0}, {pidfd, POLLIN, 0}};
    // Without a pidfd the program's exit is looked for every 20 ms.
    const int wait =
        pidfd >= 0 ? static_cast<int>(left) + 1 : std::min(20, static_cast<int>(left) + 1);
    poll(fds, pidfd >= 0 ? 2 : 1, wait);
    if (pidfd >= 0 ? (fds[1].revents & POLLIN) != 0 : Exited(pid)) {
      // One more look at what the server sent until now: it may have mapped
      // a window just before it went.
      std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
      lastPass = true;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  signal(SIGPIPE, SIG_IGN);
  // What the program leaves behind in its group becomes ours to reap.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const X x = Connect();
  const std::string program = ProgramPath(o.command[0]);

  // How the cache is emptied before a cold run.
  enum class Cold { No, DropCaches, Fadvise } cold = Cold::No;
  std::set<std::string> evictFiles;
  if (o.cold) {
    std::string why;
    if (!o.fadvise && DropCaches(&why)) {
      cold = Cold::DropCaches;
    } else {
      if (!o.fadvise)
        std::printf(
            "cold: cannot drop the page cache (%s); evicting the program's files with "
            "posix_fadvise instead\n",
            why.c_str());
      evictFiles = FolderFiles(program);
      evictFiles.insert(program);
      if (Evict(evictFiles) == 0) {
        std::printf("cold: cold runs are not possible here (no file could be evicted)\n");
        std::printf(
            "summary median_ms=nan min_ms=nan max_ms=nan rss_mb=nan hwm_mb=nan runs=0 "
            "failed=0 cold=impossible\n");
        return 3;
      }
      cold = Cold::Fadvise;
    }
  }

  std::vector<Run> runs;
  bool haveMaps = false;
  const int total = o.runs + (cold == Cold::Fadvise ? 1 : 0);  // + the run that gathers the maps
  for (int i = 0; i < total; ++i) {
    const bool gathering = cold == Cold::Fadvise && !haveMaps;
    if (cold == Cold::DropCaches && !gathering) {
      std::string why;
      if (!DropCaches(&why)) std::printf("cold: %s\n", why.c_str());
    } else if (cold == Cold::Fadvise && !gathering) {
      Evict(evictFiles);
    }
    Drain(x);

    Run run;
    const double t0 = Now();
    const pid_t pid = Launch(o);
    const int pidfd = PidFd(pid);
    const std::optional<double> t1 = WaitForMap(x, pid, pidfd, t0 + o.timeoutS * 1000.0, &run.note);
    if (t1) {
      run.mapped = true;
      run.ms = *t1 - t0;
      SleepMs(o.settleMs);
      std::ifstream in("/proc/" + std::to_string(pid) + "/status");
      const std::string status((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
      const auto rss = StatusMb(status, "VmRSS:");
      const auto hwm = StatusMb(status, "VmHWM:");
      if (rss && hwm) {
        run.haveMemory = true;
        run.rssMb = *rss;
        run.hwmMb = *hwm;
      } else {
        run.note += " (exited before its memory was read)";
      }
      if (cold == Cold::Fadvise) {
        const std::set<std::string> mapped = MappedFiles(pid);
        evictFiles.insert(mapped.begin(), mapped.end());
        haveMaps = true;
      }
    }
    if (pidfd >= 0) close(pidfd);
    Stop(pid);

    char line[160];
    const char* label = gathering ? "gather" : "run";
    const int no = gathering ? 0 : static_cast<int>(runs.size()) + 1;
    if (run.mapped)
      std::snprintf(line, sizeof line, "%s %d: %.1f ms rss_mb=%.1f hwm_mb=%.1f", label, no, run.ms,
                    run.rssMb, run.hwmMb);
    else
      std::snprintf(line, sizeof line, "%s %d: failed", label, no);
    std::printf("%s%s\n", line, run.note.c_str());
    std::fflush(stdout);
    if (gathering) {
      if (!haveMaps) {
        std::printf("cold: the program showed no window, so its mapped files are unknown\n");
        haveMaps = true;  // evict what is known and go on
      }
      continue;
    }
    runs.push_back(run);
  }

  std::vector<double> ms, rss, hwm;
  for (const Run& r : runs) {
    if (!r.mapped) continue;
    ms.push_back(r.ms);
    if (r.haveMemory) {
      rss.push_back(r.rssMb);
      hwm.push_back(r.hwmMb);
    }
  }
  const int failed = static_cast<int>(runs.size() - ms.size());
  const char* coldName = cold == Cold::DropCaches ? "drop_caches"
                         : cold == Cold::Fadvise  ? "fadvise"
                                                  : "no";
  if (ms.empty()) {
    std::printf(
        "summary median_ms=nan min_ms=nan max_ms=nan rss_mb=nan hwm_mb=nan runs=%zu "
        "failed=%d cold=%s\n",
        runs.size(), failed, coldName);
  } else {
    std::printf(
        "summary median_ms=%.1f min_ms=%.1f max_ms=%.1f rss_mb=%.1f hwm_mb=%.1f runs=%zu "
        "failed=%d cold=%s\n",
        Median(ms), *std::min_element(ms.begin(), ms.end()),
        *std::max_element(ms.begin(), ms.end()), Median(rss), Median(hwm), runs.size(), failed,
        coldName);
  }
  xcb_disconnect(x.c);
  return failed == 0 ? 0 : 1;
}
