// Runs a fuzz target over saved inputs: every regular file in the folders
// (or the files) named on the command line, in name order. The normal build
// links the fuzz targets with this instead of libFuzzer, so that CTest
// replays each committed corpus, crashes found earlier included. Like
// libFuzzer it fails on an input that runs too long or takes too much
// memory, so a reproducer of a hang or of a runaway allocation fails too.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

constexpr unsigned kSecondsPerInput = 10;
constexpr long kMemoryLimitMb = 1024;  // peak resident memory of the whole run

char current[4096];  // the input being run, for the alarm

void OnAlarm(int) {
  static const char kText[] = "corpus: this input runs longer than the limit: ";
  [[maybe_unused]] ssize_t n = write(STDERR_FILENO, kText, sizeof kText - 1);
  n = write(STDERR_FILENO, current, std::strlen(current));
  n = write(STDERR_FILENO, "\n", 1);
  _exit(124);
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long PeakMemoryMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus folder or file>...\n", argv[0]);
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const fs::path arg(argv[i]);
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(arg)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (fs::is_regular_file(arg, ec)) {
      inputs.push_back(arg);
    } else {
      std::fprintf(stderr, "%s: no such folder or file\n", argv[i]);
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());
  std::signal(SIGALRM, OnAlarm);
  for (const fs::path& path : inputs) {
    const std::string name = path.string();
    std::snprintf(current, sizeof current, "%s", name.c_str());
    const std::vector<uint8_t> bytes = ReadAll(path);
    // An empty vector's data() may be null; libFuzzer never passes null.
    static const uint8_t kNothing = 0;
    std::printf("%s\n", name.c_str());  // the last name shown is the one that failed
    std::fflush(stdout);
    alarm(kSecondsPerInput);
    LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
    alarm(0);
    if (PeakMemoryMb() > kMemoryLimitMb) {
      std::fprintf(stderr, "corpus: %s took the run to %ld MB of memory\n", name.c_str(),
                   PeakMemoryMb());
      return 1;
    }
  }
  std::printf("%zu inputs ran\n", inputs.size());
  return inputs.empty() ? 1 : 0;
}
