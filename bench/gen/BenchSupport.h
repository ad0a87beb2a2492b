#pragma once

// Helpers shared by the benchmark programs: where generated data lives, running a peer program as a
// child process (wall time, peak memory and its output), reading this process's memory, medians.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gen {

// Generated data goes to NORVANE_BENCH_DATA, or to bench-data beside the benchmark program.
inline std::string dataDir(const char* argv0) {
  std::string dir;
  if (const char* env = std::getenv("NORVANE_BENCH_DATA")) {
    dir = env;
  } else {
    std::string self = argv0;
    const size_t slash = self.rfind('/');
    dir = (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/bench-data";
  }
  ::mkdir(dir.c_str(), 0755);
  return dir;
}

inline bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

inline void writeFile(const std::string& path, const std::string& text) {
  const std::string tmp = path + ".part";
  std::ofstream(tmp, std::ios::binary).write(text.data(), std::streamsize(text.size()));
  std::rename(tmp.c_str(), path.c_str());
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ChildRun {
  double seconds = 0;     // wall time of the whole process
  long maxRssKb = 0;      // its peak resident memory
  double cpuSeconds = 0;  // user plus system CPU time: what a loaded machine does not inflate
  int exitCode = -1;
  std::string output;  // what it wrote to stdout
};

// Runs argv[0] (looked up on PATH) to completion.
inline ChildRun runChild(const std::vector<std::string>& argv) {
  ChildRun run;
  int out[2];
  if (::pipe(out) != 0) return run;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    _exit(127);
  }
  ::close(out[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.maxRssKb = usage.ru_maxrss;
  run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Resident memory of this process now, in KiB.
inline long currentRssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

inline long peakRssKb() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The peer scripts sit beside this header in the source tree.
inline std::string peerScript(const char* name) {
  std::string here = __FILE__;
  return here.substr(0, here.rfind('/') + 1) + name;
}

}  // namespace gen
