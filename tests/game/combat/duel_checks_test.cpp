/*
 * Tests the checks that look over the fighter graph and the combos before a match can hang on
 * them. The content as it stands must bring no complaint; then a table of slips is written over
 * it, and each slip must bring its own complaint among the others.
 */
#include "game/combat/checks/duel_checks.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/test_world.h"

namespace game {
namespace {

// The game's own content with one text replaced in one file, and the complaint that this must bring.
struct Slip {
  std::string file;
  std::string sound;
  std::string faulty;
  std::string complaint;
};

class DuelChecksTest : public testing_support::WorldTest {
 protected:
  static std::vector<std::string> Problems() {
    ContentProblems problems;
    CheckFighterGraph(problems);
    CheckCombos(problems);
    return problems.Lines();
  }

  // Replaces the first place where `sound` occurs. Several slips change the same file, so the text
  // is read from wherever the content is found now and earlier slips stay in it.
  void Make(const Slip& slip) {
    std::ostringstream file;
    file << std::ifstream(engine::Content::Locate(slip.file + ".json")).rdbuf();
    std::string text = file.str();
    const std::size_t place = text.find(slip.sound);
    // Fails when the content has changed and the slip no longer fits it. The assertion leaves Make
    // alone, so the test itself goes on.
    ASSERT_NE(place, std::string::npos) << slip.sound;
    WriteContent(slip.file, text.replace(place, slip.sound.size(), slip.faulty));
  }
};

TEST_F(DuelChecksTest, TheGamesContentPasses) { EXPECT_THAT(Problems(), testing::IsEmpty()); }

TEST_F(DuelChecksTest, SlipsThatWouldLockAMatchAreFound) {
  const Slip slips[] = {
      {"animation/fighter", "CountedTrigger", "Trigger", "must be a counted trigger"},
      {"animation/fighter", R"("to": "Dazed")", R"("to": "Stun")", "starts the finisher twice"},
      {"animation/fighter", R"(["Dead", "Hit", "Stun"])", "[]", "discard Dead"},
      {"animation/fighter", R"("Release": {)", R"("Release": {"clip": "Idle", )", "a state without a clip"},
      {"animation/clips/heavy", R"("length": 0.78)", R"("length": 2)", "must outlast the attacker's recovery"},
      {"combos/moves/Dagger", "Range_Shuriken", "Melee_Slash", "a skill that delivers"},
      {"combos/moves/Gun", R"("attackRange": "Meele",)", "", "must be the final blow"},
      {"combos/moves/Gauntlet", R"("canUseForBoss": false)", R"("canUseForBoss": true)", "is not for bosses"},
      {"combos/moves/Wand", R"("c": "@#meteorFlick")", R"("c": "@#flick")", "a meteor in every state"},
  };
  // All slips are in place before the checks run once, so no complaint may hide another.
  for (const Slip& slip : slips) Make(slip);
  const std::vector<std::string> problems = Problems();
  for (const Slip& slip : slips) EXPECT_THAT(problems, testing::Contains(testing::HasSubstr(slip.complaint)));
}

}  // namespace
}  // namespace game
