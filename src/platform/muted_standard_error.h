#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// Sound and graphics libraries complain on the standard error of each device and driver that they try in vain. This
// discards that while it lives.
class MutedStandardError {
 public:
  MutedStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    if (original >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
  }
  MutedStandardError(const MutedStandardError&) = delete;
  MutedStandardError& operator=(const MutedStandardError&) = delete;

 private:
  int original = dup(STDERR_FILENO);
};

}  // namespace platform
