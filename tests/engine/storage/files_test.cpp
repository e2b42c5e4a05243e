#include "engine/storage/files.h"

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

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  const std::filesystem::path path = data.path / "record";
  ASSERT_FALSE(WriteFileAtomically(path, "old"));
  auto& faults = PerRun<FailingStep>();
  Provide<WriteFaults>(faults);
  using enum WriteStep;
  for (const WriteStep step : {Create, Write, Sync, Close, Rename, SyncFolder}) {
    faults.step = step;
    EXPECT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadFile(path), step == SyncFolder ? "new" : "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path), {}), 1);
  }
}

TEST_F(FilesTest, PreferencesSurviveAKillAndDamagedOnesAreKeptAside) {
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
