/*
 * Scripted taps drive two small dialogs, and the tests check what is left behind: the order in
 * which the answer callbacks ran, and whether the services log holds a store link after a rating.
 */
#include "engine/storage/files.h"
#include "game/meta/dialogs/confirm_dialog.h"
#include "support/game_test.h"

namespace game {
namespace {

using SmallDialogsTest = testing_support::GameTest;

TEST_F(SmallDialogsTest, YesClosesTheQuestionAndNoLeavesThatToItsAction) {
  StartAtLevel(5);
  std::string answers;
  ConfirmDialog::Show("Sure?", "Really?", {this, [&](Dialog*) { answers += 'y'; }},
                      {this, [&](Dialog*) { answers += 'n'; }});
  // The tap on No must leave the dialog open, or the later tap on Yes would find no button; hence
  // the answers read "ny", in tap order.
  Play(R"(expect Confirm/yesButton YES
          tap Confirm/noButton
          wait 1
          tap Confirm/yesButton
          gone Confirm 1)");
  EXPECT_EQ(answers, "ny");
}

TEST_F(SmallDialogsTest, OnlyMoreThanThreeStarsOpenTheStore) {
  StartAtLevel(5);
  const auto hasOpenedStore = [&] {
    return ReadFile(game.DataFolder() / "services.log").value().find("market://") != std::string::npos;
  };
  // The whole log is searched, so the three-star round has to come before the one that writes the
  // link.
  Play("set isRated false\n open Rating\n tap Rating/Star3\n absent Rating/Star4/Lit\n tap Rating/btnRate");
  Play("gone Rating\n saved isRated true");
  EXPECT_FALSE(hasOpenedStore());

  Play("open Rating\n until Rating/Star5/Lit 1\n tap Rating/Star4\n tap Rating/btnRate");
  EXPECT_TRUE(hasOpenedStore());
}

}  // namespace
}  // namespace game
