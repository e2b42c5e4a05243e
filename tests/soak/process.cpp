/*
 * Forks a child, confines it, runs the body there and turns a thrown exception into a failing exit
 * status, which the parent collects by waiting.
 */
#include "soak/process.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

// The sanitizer reserves more addresses than any limit on the process would allow, so it keeps the limit itself.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=1024:handle_abort=1"; }
#endif

namespace soak {
namespace {

constexpr rlim_t kMaxCpuSeconds = 900;

// Call it straight after the failure, before anything else can overwrite errno.
[[noreturn]] void ThrowLastError(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void Confine() {
  const auto limit = [](auto resource, rlim_t most) {
    const rlimit range{most, RLIM_INFINITY};
    setrlimit(resource, &range);
  };
  // A fork does not inherit this setting, so each child asks anew to die with its parent.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Past this limit the kernel sends SIGXCPU, so an endless loop ends as an unclean exit.
  limit(RLIMIT_CPU, kMaxCpuSeconds);
#ifndef __SANITIZE_ADDRESS__
  constexpr rlim_t kMaxBytes = 1 << 30;
  limit(RLIMIT_DATA, kMaxBytes);
#endif
}

Ending WaitFor(pid_t process) {
  Ending ending;
  ending.process = waitpid(process, &ending.status, 0);
  if (ending.process < 0) ThrowLastError("cannot wait for a process");
  return ending;
}

}  // namespace

bool Ending::IsKill() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

std::string Ending::Describe() const {
  return WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("exit status {}", WEXITSTATUS(status));
}

pid_t Fork(const std::function<void()>& body) {
  // Otherwise the child would inherit a copy of the unprinted text and could print it a second
  // time.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) ThrowLastError("cannot fork");
  if (child > 0) return child;

  Confine();
  try {
    body();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(EXIT_FAILURE);
  }
  // Skips exit handlers and the destructors of statics, which the child merely copied from its
  // parent.
  _exit(EXIT_SUCCESS);
}

Ending WaitForAny() { return WaitFor(-1); }

Ending RunApart(const std::function<void()>& body) { return WaitFor(Fork(body)); }

bool HasLeaked() {
#ifdef __SANITIZE_ADDRESS__
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

void* MapSharedMemory(std::size_t size) {
  // A shared mapping stays at the same address in every fork, so references into it hold there
  // too.
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) ThrowLastError("cannot share memory");
  return memory;
}

}  // namespace soak
