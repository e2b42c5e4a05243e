/*
 * Tests the file lock, atomic writes and preferences against real files. The lock is judged from
 * forked processes, since the question is what another process may take; ForkWaiting uses a pipe
 * to learn when its child has done its part. The write test makes one step at a time fail through
 * an injected WriteFaults, and the preferences test restarts the run over damaged content.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <system_error>

#include "engine/core/per_run.h"
#include "engine/storage/preferences.h"
#include "support/test_world.h"

namespace engine {
namespace {

struct FailingStep : WriteFaults {
  bool Fails(WriteStep asked) override { return asked == step; }
  WriteStep step{};
};

using FilesTest = testing_support::WorldTest;

// Starts a process that runs `body`, which may start a program in its place, and then waits to be killed. Returns once
// `body` is done; -1 when no process could be started.
pid_t ForkWaiting(const std::function<void()>& body) {
  int done[2];
  // Close-on-exec matters when `body` starts another program: the exec then closes the write end,
  // which the child can no longer do itself.
  if (pipe2(done, O_CLOEXEC) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) {
    close(done[0]);
    close(done[1]);
    return -1;
  }
  if (child == 0) {
    close(done[0]);
    body();
    close(done[1]);
    pause();
    _exit(0);
  }
  // While the parent kept its own write end open, the read below would never see the end of the
  // pipe.
  close(done[1]);
  char ignored = 0;
  // Nothing is ever written, so the read returns 0 once the child's end closes. Only an
  // interrupted read is repeated.
  while (read(done[0], &ignored, 1) < 0 && errno == EINTR) {
  }
  close(done[0]);
  return child;
}

// A process that never started is skipped: -1 would signal every process there is.
void Kill(pid_t process) {
  if (process <= 0) return;
  kill(process, SIGKILL);
  // Waiting reaps the child and makes sure that it has ended before the lock is checked again.
  waitpid(process, nullptr, 0);
}

// Asked by a process of its own, which opens the file anew.
bool IsHeldElsewhere(const std::filesystem::path& file) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  // Exit code 0 means "held"; any other result of Take counts as free. _exit keeps the child from
  // running the test program's own cleanup.
  if (child == 0) _exit(FileLock().Take(file) == std::errc::operation_would_block ? 0 : 1);
  int status = 0;
  if (waitpid(child, &status, 0) != child) throw std::system_error(errno, std::generic_category(), "waitpid");
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLockTest, OneProcessAndItsForksHoldTheFileUntilItEndsHoweverItEnds) {
  const testing_support::TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "lock";
  EXPECT_FALSE(IsHeldElsewhere(file));

  FileLock lock;
  ASSERT_FALSE(lock.Take(file));
  EXPECT_TRUE(IsHeldElsewhere(file));
  // The fork shares the parent's hold, so its death must not release it.
  const pid_t forked = ForkWaiting([] {});
  ASSERT_GT(forked, 0);
  Kill(forked);
  EXPECT_TRUE(IsHeldElsewhere(file)) << "a fork that was killed took the hold with it";
  const pid_t program = ForkWaiting([] { execl("/bin/sleep", "sleep", "60", nullptr); });
  ASSERT_GT(program, 0);
  // Assigning an empty lock over the moved one gives up the hold while the sleep program is still
  // running.
  FileLock moved = std::move(lock);
  moved = FileLock();
  EXPECT_FALSE(IsHeldElsewhere(file)) << "a program that the holder started kept it";
  Kill(program);

  // The child takes the file through its own copy of the emptied `lock`, so the parent's object
  // holds nothing and may try below.
  const pid_t holder = ForkWaiting([&] { std::ignore = lock.Take(file); });
  ASSERT_GT(holder, 0);
  EXPECT_EQ(lock.Take(file), std::errc::operation_would_block);
  Kill(holder);
  EXPECT_FALSE(lock.Take(file)) << "a kill left it held";
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  const std::filesystem::path path = data.path / "record";
  ASSERT_FALSE(WriteFileAtomically(path, "old"));
  auto& faults = PerRun<FailingStep>();
  Provide<WriteFaults>(faults);
  using enum WriteStep;
  // SyncFolder has to stay last: it fails after the rename, so "new" is already in place, while
  // the other steps must find "old" still there.
  for (const WriteStep step : {Create, Write, Sync, Close, Rename, SyncFolder}) {
    faults.step = step;
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path), step == SyncFolder ? "new" : "old");
    // One entry means that no temporary file was left beside the record.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1);
  }
}

TEST_F(FilesTest, PreferencesSurviveAKillAndDamagedOnesAreKeptAside) {
  // The second round damages the file again, which must get the next number, damaged-2, and leave
  // damaged-1 as it was.
  for (const std::string number : {"1", "2"}) {
    Preferences::SetInt("count", 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);

    ASSERT_FALSE(WriteFileAtomically(data.path / "preferences.json", "{" + number));
    Restart();
    EXPECT_FALSE(Preferences::Has("count"));
  }
  EXPECT_EQ(ReadFile(data.path / "preferences.json.damaged-1"), "{1");
  EXPECT_EQ(ReadFile(data.path / "preferences.json.damaged-2"), "{2");
}

}  // namespace
}  // namespace engine
