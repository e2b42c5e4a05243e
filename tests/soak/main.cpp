/*
 * Runs one named proof as a series of trials, each forked into its own process with its own seed
 * and share of the count. Counts come back through a tally in shared memory, and the verdict
 * through the exit status of each child. A child that ends uncleanly is reported with the command
 * that repeats it, and the campaign goes on to the end before it fails as a whole.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>

#include "app/command_line.h"
#include "app/temporary_folder.h"
#include "soak/process.h"
#include "soak/proofs.h"
#include "soak/trial.h"

namespace soak {
namespace {

struct Proof {
  std::string_view name;
  void (*runTrial)(Trial&);
  // In the proof's own unit.
  int trialSize;
};

constexpr Proof kProofs[] = {
    {"autoplay", ProveAutoplay, 125}, {"monkey", ProveMonkey, 2000}, {"kills", ProveKills, 20},
    {"saves", ProveSaves, 1000},      {"content", ProveContent, 32}, {"repeats", ProveRepeats, 1},
};

struct Request {
  std::string proof;
  int count = 1;
  int firstSeed = 1;
  int jobs = 1;
};

// Shares the count out among trials with consecutive seeds, and runs some of them at a time.
class Campaign {
 public:
  Campaign(const Proof& proof, const app::Options& options) : proof(proof), options(options) {}

  void Run(const Request& request) {
    // 300 levels of autoplay from seed 1 become seeds 1, 2 and 3 with 125, 125 and 50 levels.
    for (int left = request.count, seed = request.firstSeed; left > 0; left -= proof.trialSize, ++seed) {
      if (std::ssize(running) == request.jobs) FinishOne();
      Start(seed, std::min(left, proof.trialSize));
    }
    while (!running.empty()) FinishOne();
    fmt::print("{}: {}\n", proof.name, tally.Describe());
    Require(failures == 0, fmt::format("{} of the seeds failed", failures));
  }

 private:
  void Start(int seed, int size) {
    const pid_t process = Fork([&] {
      Trial trial(options, seed, size, tally);
      proof.runTrial(trial);
      // Failed cases only set a flag in the trial, so this turns them into an unclean exit.
      Require(!trial.HasFailed(), "not every case passed");
      Require(!HasLeaked(), "memory has leaked");
    });
    // The size never exceeds the proof's trial size, so the printed command makes exactly one
    // trial.
    running[process] = fmt::format("soak {} --seed {} --count {}", proof.name, seed, size);
  }

  void FinishOne() {
    const Ending ending = WaitForAny();
    const std::string command = running.extract(ending.process).mapped();
    tally.Add("seeds");
    if (ending.IsClean()) return;
    ++failures;
    fmt::print(stderr, "FAILED ({}); to see it again: {}\n", ending.Describe(), command);
  }

  const Proof& proof;
  const app::Options& options;
  // Mapped before the first fork, or the children would count in copies of their own.
  Tally& tally = MakeCommon<Tally>();
  // The command that repeats each.
  std::map<pid_t, std::string> running;
  int failures = 0;
};

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  using namespace soak;
  // Half the range, so that the first seed plus one trial per unit still fits an int.
  constexpr int kMost = std::numeric_limits<int>::max() / 2;
  Request request;

  app::CommandLine commandLine("soak", "Proves that the game is never stuck and loses nothing; see docs/soak.md.");
  commandLine.AddArgument("PROOF", request.proof, "autoplay, monkey, kills, saves, content or repeats");
  commandLine.AddNumber("--count", request.count, 1, kMost, "How many levels, taps, kills, files or repeats");
  commandLine.AddNumber("--seed", request.firstSeed, 0, kMost, "The seed of the first trial");
  commandLine.AddNumber("--jobs", request.jobs, 1, kMost, "Trials at a time");
  return commandLine.Run(argc, argv, [&](const app::Options& options) {
    const Proof* proof = std::ranges::find(kProofs, request.proof, &Proof::name);
    Require(proof != std::end(kProofs), fmt::format("there is no proof \"{}\" (see --help)", request.proof));
    Require(options.dataDir.empty(), "every trial makes its own data folder");
    // A trial that crashes cannot clear its folders away.
    const app::TemporaryFolder scratch;
    // Must come before the first fork, since children inherit the environment as it then stands.
    setenv("TMPDIR", scratch.path.c_str(), /*overwrite=*/1);
    Campaign(*proof, options).Run(request);
  });
}
