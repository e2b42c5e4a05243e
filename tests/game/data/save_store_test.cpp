/*
 * Takes the saved records through several runs of the game: tests change a record, start again,
 * and compare what comes back with the deciphered file. Saves holds the shared helpers, and
 * Achievements adds a small catalogue to them. Order matters: settings, files and launch options
 * must be in place before the record that reads them is first asked for in a run, since it then
 * stays in memory until Restart(). A restart without Quit() plays the part of a kill, so whatever
 * returns had been written before it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/storage/files.h"
#include "game/data/achievements/achievement_handler.h"
#include "game/data/achievements/game_action_peformer.h"
#include "game/data/achievements/user_achievement.h"
#include "game/data/base_level_configs.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/data/rewards/reward_handler.h"
#include "game/data/save/basic_user_data.h"
#include "game/data/save/local_data.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/save_cipher.h"
#include "game/data/save/user_currency.h"
#include "game/data/save/user_inventory.h"
#include "game/data/save/user_timer.h"
#include "game/framework/boot/launch_options.h"
#include "support/test_world.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kPassword = MATCHSTICK_SAVE_PASSWORD;

// Works on the records both from within, through their Ins(), and from outside, through their
// files. A file is named by the base64 form of its record's name, so tests can use the plain
// names.
class Saves : public testing_support::WorldTest {
 protected:
  [[nodiscard]] std::filesystem::path FileOf(std::string_view record) const { return data.path / ToBase64(record); }
  [[nodiscard]] std::string Bytes(std::string_view record) const { return ReadFile(FileOf(record)).value_or(""); }
  // A file that is missing or cannot be deciphered reads as an empty text. A check that something
  // is absent therefore passes for such a file too, and needs a check beside it that something is
  // present.
  [[nodiscard]] std::string Stored(std::string_view record) const {
    return Decipher(Bytes(record), kPassword).value_or("");
  }
  void Store(std::string_view record, std::string_view json) const {
    // The stream is a temporary, so the file is closed and complete at the end of the statement,
    // before a record can read it.
    std::ofstream(FileOf(record)) << Encipher(json, kPassword);
  }

  // Moves the clock without running a frame, so whatever the game does once per frame waits for
  // the next RunFrames(). A negative span sets the clock back.
  static void Pass(TimeSpan span) { PerRun<VirtualClock>().start = PerRun<VirtualClock>().start + span; }
  static PlayerSaveData& Player() { return *PlayerSaveData::Ins(); }
  static Currency& Cash() { return *UserCurrency::Ins()->Cash(); }
  static const EquipmentData& Variant(EquipmentType type, int index) {
    return *WeaponSkinConfig::Instance()->GetEquipmentData(type, index);
  }
  static void Own(const BaseConfig& asset) { UserInventory::Ins()->AddAssets(asset.id); }
  static void Own(SkinName skin) { Own(*GameLevelConfig::Instance()->FindSkin(skin)); }
};

// Turns a function into an observer. Subscribing takes its address, so it has to stay in place
// while the subject may still notify it.
class Listener : public IObserver, public Owner {
 public:
  explicit Listener(std::function<void()> action) : action(std::move(action)) {}
  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { action(); }

 private:
  std::function<void()> action;
};

TEST_F(Saves, FirstStartWritesEachRecordUnderItsNameAndInItsForm) {
  // Five records are asked for, yet six files are expected: the player's record puts its starting
  // equipment into the inventory, which is thereby made and written as well.
  std::ignore = std::tuple(PlayerSaveData::Ins(), BasicUserData::Ins(), UserCurrency::Ins(), UserTimer::Ins(),
                           UserAchievement::Ins());
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data.path)) names.insert(entry.path().filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre("QmFzaWNVc2VyRGF0YQ==", "VXNlckN1cnJlbmN5", "VXNlckludmVudG9yeQ==",
                                                   "VXNlclRpbWVy", "VXNlckFjaGlldmVtZW50", "UGxheWVyU2F2ZURhdGE="));
  EXPECT_EQ(Stored("BasicUserData"), R"({"uid":null,"name":"","facebookID":null,"soundOn":true,"musicOn":true,)"
                                     R"("vip":false,"level":1,"stage":1})");
  EXPECT_EQ(Stored("UserCurrency"), R"({"list":{}})");
  for (const char* part : {R"("firstOpenDay":"2030-01-07T12:00:00.0000000Z")", R"("currentSkinCharacter":0,)",
                           R"("timeMiniLuckySpinCD":"0001-01-01T00:00:00.0000000",)",
                           R"("currentUnlockWeaponClass":["Sword_And_Shield"])"}) {
    EXPECT_THAT(Stored("PlayerSaveData"), HasSubstr(part));
  }
}

TEST_F(Saves, MissingMembersKeepTheConstructorsValuesAndUnknownOnesAreIgnored) {
  // The file states one known member. The skin is left out and must keep what the constructor gave
  // it, not fall to zero or make the file unreadable.
  Store("PlayerSaveData", R"({"currentLevel": 9, "$type": "x"})");
  EXPECT_EQ(Player().currentLevel, 9);
  EXPECT_EQ(Player().currentSkinCharacter, ToInt(SkinName::IRON));
}

// A lost inventory would be rebuilt from what is in use; what was won besides would not.
TEST_F(Saves, WhatIsWonIsOwnedAfterAKill) {
  // Nothing has been saved by hand yet, so making the player's record must itself have stored the
  // starting equipment.
  EXPECT_THAT(Stored("UserInventory"), HasSubstr(Player().currentEquipmentDataID));
  Own(SkinName::GAMORA);
  Own(Variant(EquipmentType::Bow, 0));
  Player().EquipWeapon(Variant(EquipmentType::Bow, 0));
  Player().Save();
  // No Quit() comes first, and the test never saves the inventory itself. GAMORA is owned but not
  // worn, so the player's record could not bring her back: she must already be on disk.
  Restart();
  EXPECT_EQ(Player().currentEquipment, EquipmentType::Bow);
  for (const std::string& id : {Player().currentEquipmentDataID, Variant(EquipmentType::Sword_And_Shield, 0).id,
                                GameLevelConfig::Instance()->FindSkin(SkinName::GAMORA)->id}) {
    EXPECT_TRUE(UserInventory::Ins()->IsOwnedAssets(id)) << id;
  }

  // The empty time has now been read back and is written a second time. It must keep the same
  // text, without a zone, or it would shift from one run to the next.
  Player().Save();
  EXPECT_EQ(Player().timeMiniLuckySpinCD, DateTime());
  EXPECT_THAT(Stored("PlayerSaveData"), HasSubstr(R"("timeMiniLuckySpinCD":"0001-01-01T00:00:00.0000000",)"));
}

TEST_F(Saves, PauseAndQuitWriteEveryLoadedRecordAndNoOther) {
  Player().currentLevel = 5;
  BasicUserData::Ins()->musicOn = false;
  world->SetPaused(true);
  Restart();
  EXPECT_EQ(Player().currentLevel, 5);
  EXPECT_FALSE(BasicUserData::Ins()->musicOn);

  Player().currentLevel = 6;
  world->Quit();
  Restart();
  EXPECT_EQ(Player().currentLevel, 6);
  // UserTimer was not asked for in any of these runs, so neither the pause nor the quit may create
  // its file.
  EXPECT_FALSE(std::filesystem::exists(FileOf("UserTimer")));
}

TEST_F(Saves, ThePeriodicSaveComesAfterFiveMinutesAndTakesOnlyMarkedRecords) {
  // With false the change stays in memory. The currency is then marked as dirty by hand, while the
  // change of level below is left unmarked, so that the periodic save must tell the two apart.
  Cash().AddValue(70, false);
  UserCurrency::Ins()->dirty = true;
  BasicUserData::Ins()->level = 2;
  Pass(TimeSpan::FromMinutes(5));
  // Exactly five minutes have gone by in this frame, which is not yet enough. The ordinary frame
  // after it goes past the limit and must write the 70.
  RunFrames(1, 0);
  EXPECT_THAT(Stored("UserCurrency"), Not(HasSubstr("70")));
  RunFrames(1);
  EXPECT_THAT(Stored("UserCurrency"), HasSubstr("70"));
  EXPECT_THAT(Stored("BasicUserData"), HasSubstr(R"("level":1)"));

  // A clock set back a day holds the next one off by no more than the period.
  Pass(TimeSpan::FromDays(-1));
  // This frame lets the game notice that the clock went back. Six minutes then suffice for the
  // next save, although the clock still shows a time before the last one; 70 and 900 make the 970
  // on disk.
  RunFrames(1);
  Cash().AddValue(900, false);
  Pass(TimeSpan::FromMinutes(6));
  RunFrames(1);
  EXPECT_THAT(Stored("UserCurrency"), HasSubstr("970"));
}

TEST_F(Saves, UnreadableFilesAreAllKeptAndTheGameStartsAnew) {
  const auto valid = [](std::string_view json) { return Encipher(json, kPassword); };
  const std::string good = valid(R"({"currentLevel": 30, "keysGacha": 2, "isRated": true})");
  std::string garbled = good;
  // Reversing 30 characters keeps the length and the alphabet, so the damage shows only once the
  // text is deciphered.
  std::reverse(garbled.begin() + 90, garbled.begin() + 120);
  // The first four fail before there is any record to read. The others decipher well and are
  // refused for their content: a wrong form, a wrong type, or a value that the record does not
  // accept.
  const std::vector<std::string> files{"",
                                       good.substr(0, good.size() / 2),
                                       garbled,
                                       Encipher(R"({"currentLevel": 30})", "another password"),
                                       valid("[1]"),
                                       valid(R"({"keysGacha": 2, "currentLevel": "x"})"),
                                       valid(R"({"keysGacha": 2, "currentLevel": 0})"),
                                       valid(R"({"currentEquipment": "Spoon"})"),
                                       valid(R"({"currentEquipment": "Super_Boss"})"),
                                       valid(R"({"currentSkinCharacter": 20})"),
                                       valid(R"({"currentUnlockWeaponClass": ["Bow"]})"),
                                       valid(R"({"watchAdsItemCount": [1]})")};
  for (const std::string& bytes : files) {
    Restart();
    // Without this, the message of an earlier round would satisfy the check for this one.
    log.clear();
    std::ofstream(FileOf("PlayerSaveData")) << bytes;
    EXPECT_EQ(Player().currentLevel, 1);
    // Some of the files state 2 keys ahead of the member that is refused. A reader that filled the
    // record as it went would leave those 2 keys behind, so 0 shows that nothing of a refused file
    // is kept.
    EXPECT_EQ(Player().keysGacha, 0);
    EXPECT_FALSE(Player().currentEquipmentDataID.empty());
    EXPECT_TRUE(Logged("PlayerSaveData is unreadable")) << bytes;
  }
  std::vector<std::string> onDisk;
  for (const auto& entry : std::filesystem::directory_iterator(data.path)) onDisk.push_back(*ReadFile(entry));
  // The folder also holds the new records, hence a superset. All twelve inputs must still be there
  // byte for byte, so a later unreadable file may not replace the copy of an earlier one.
  EXPECT_THAT(onDisk, testing::IsSupersetOf(files));
}

TEST_F(Saves, ALostInventoryGetsBackWhatThePlayersRecordShows) {
  Player().EquipWeapon(Variant(EquipmentType::Bow, 2));
  Player().currentSkinCharacter = ToInt(SkinName::THOR);
  Player().Save();
  Restart();
  EXPECT_EQ(Player().GetNextSkinChange(), SkinName::SPIDER);
  // Wearing variant 2 does not by itself make variant 0 owned. The same question after the
  // inventory is lost, below, gets the opposite answer, because the rebuilding adds the first
  // variant of the class in use.
  EXPECT_FALSE(UserInventory::Ins()->IsOwnedAssets(Variant(EquipmentType::Bow, 0).id)) << "an intact one is left alone";

  Restart();
  std::ofstream(FileOf("UserInventory")) << "garbled";
  EXPECT_EQ(Player().GetNextWeaponChange(), &Variant(EquipmentType::Sword_And_Shield, 0));
  EXPECT_EQ(Player().GetNextSkinChange(), SkinName::SPIDER);
  for (const std::string& id : {Variant(EquipmentType::Bow, 0).id, Variant(EquipmentType::Bow, 2).id,
                                GameLevelConfig::Instance()->FindSkin(SkinName::THOR)->id}) {
    EXPECT_TRUE(UserInventory::Ins()->IsOwnedAssets(id)) << id;
  }
}

TEST_F(Saves, AWriteThatFailsAtAnyStepIsLoggedAndLeavesTheOldOrTheNewFileWhole) {
  struct FailingStep : WriteFaults {
    bool Fails(WriteStep asked) override { return asked == step; }
    WriteStep step{};
  };
  using enum WriteStep;
  for (const WriteStep step : {Create, Write, Sync, Close, Rename, SyncFolder}) {
    const std::string name = fmt::format("failing step {}", static_cast<int>(step));
    Restart();
    log.clear();
    const double old = Cash().Value() + 5;
    // This payment has to reach the disk, as it is the old state to fall back on, so the faults
    // are provided only after it.
    Cash().AddValue(5, true);
    auto& faults = PerRun<FailingStep>();
    faults.step = step;
    Provide<WriteFaults>(faults);
    Cash().AddValue(5, true);
    EXPECT_TRUE(Logged("Cannot save UserCurrency")) << name;
    // The balance in memory keeps the payment although the write failed. In the first round old is
    // 5, memory holds 10 and the disk still 5.
    EXPECT_EQ(Cash().Value(), old + 5) << name;
    Restart();
    // By the time the folder is synced the rename has been done, so the new file is already in
    // place. A failure at any earlier step leaves the old one.
    EXPECT_EQ(Cash().Value(), step == SyncFolder ? old + 5 : old) << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
}

TEST_F(Saves, OverpayingLeavesNothingAndObserversRunBeforeTheWrite) {
  Cash().AddValue(50, true);
  std::vector<std::string> seenOnDisk;
  Listener listener([&] { seenOnDisk.push_back(Stored("UserCurrency")); });
  Cash().Subscibe(&listener);
  Cash().AddValue(-80, true);
  EXPECT_EQ(Cash().Value(), 0);
  // Taking 80 from 50 stops at 0, and the difference is what was really taken, -50 rather than
  // -80.
  EXPECT_EQ(Cash().DiffFromLastValue(), -50);
  // The listener has run twice since it was subscribed, and both times the file still held 50. An
  // observer may thus rely on the balance in memory, but not on the file, being up to date.
  EXPECT_THAT(seenOnDisk, ElementsAre(HasSubstr("50"), HasSubstr("50")));
  EXPECT_THAT(Stored("UserCurrency"), Not(HasSubstr("50")));
}

TEST_F(Saves, ABigBalanceKeepsEveryDigitAndARetiredCurrencyItsValue) {
  Cash().AddValue(3, true);
  // The new setting lists Dust alone, so Cash loses its configuration while its 3 stays in the
  // file. The restart below makes the game read this setting.
  WriteContent("CurrencySetting",
               R"({"currencies": [{"id": 7, "name": "Dust", "type": "BigCurrency", "initValue": 5}]})");
  Restart();
  UserCurrency::Ins()->Get("Dust")->AddValue(1e30, false);
  UserCurrency::Ins()->Get("Dust")->AddValue(0.25, true);
  Restart();
  Currency& dust = *UserCurrency::Ins()->Get("Dust");
  // The sum is 1e30 + 5 + 0.25. A double has about 16 digits and would lose the 5.25, so the value
  // must be stored and read back as text or in parts, not as a double.
  EXPECT_EQ(dust.ValueString(), "1000000000000000000000000000005.25");
  dust.AddValue(-1e30, false);
  EXPECT_EQ(dust.Value(), 5.25);
  dust.AddValue(BigNumber(-7), false);
  EXPECT_EQ(dust.ValueString(), "0");
  EXPECT_EQ(Cash().Value(), 3);
  EXPECT_EQ(Cash().Name(), "Cash");
}

TEST_F(Saves, LoadingTheInventoryDropsRetiredItemsAndGivesStartingOnes) {
  WriteContent("ItemSetting", R"({"items": [{"id": 5}, {"id": 6, "init": 1}, {"id": 8}]})");
  Store("UserInventory", R"({"items": {"5": {"id": 5, "amount": 2}, "9": {"id": 9, "amount": 4}}})");
  UserInventory& inventory = *UserInventory::Ins();
  // Item 9 is stored but no longer configured, so it is dropped. Item 6 is new and starts with 1,
  // while item 8 has no starting amount and gets no entry yet.
  EXPECT_THAT(inventory.Items(), ElementsAre(inventory.Find(5), inventory.Find(6)));

  // The list is taken before the changes and must follow them: items 5 and 6 are in it now, and
  // adding item 8 makes it 3. Item 5 stays listed even at amount 0, where 2 - 3 ends, and the
  // unconfigured 9 is refused.
  const std::vector<Item*>& weapons = inventory.FindAllByType(ItemType::Weapon);
  inventory.AddItem(5, -3);
  inventory.AddItem(8, 3);
  inventory.AddItem(9, 1);
  EXPECT_EQ(inventory.Find(5)->Amount(), 0);
  EXPECT_EQ(weapons.size(), 3u);
  EXPECT_FALSE(inventory.Contains(9));
}

TEST_F(Saves, RewardsWriteOnlyTheRecordsThatTheyChange) {
  WriteContent("ItemSetting", R"({"items": [{"id": 5}]})");
  std::ignore = UserInventory::Ins();
  const std::string inventoryFile = Bytes("UserInventory");
  RewardHandler::Ins()->Apply(
      std::array{RewardConfig{RewardType::Currency, 1, 50}, RewardConfig{RewardType::Currency, 99, 50}});
  EXPECT_THAT(Stored("UserCurrency"), HasSubstr(R"("value":50)"));
  // Each enciphering gives different bytes, even for the same text. Equal bytes therefore prove
  // that the file was not written again, which equal contents would not. The reward in the unknown
  // currency 99 is passed over.
  EXPECT_EQ(Bytes("UserInventory"), inventoryFile);

  const std::string currencyFile = Bytes("UserCurrency");
  // Items come whole: 2.9 is cut to 2, not rounded to 3.
  RewardHandler::Ins()->Apply(std::array{RewardConfig{RewardType::Item, 5, 2.9}});
  EXPECT_THAT(Stored("UserInventory"), HasSubstr(R"("amount":2.0)"));
  EXPECT_EQ(Bytes("UserCurrency"), currencyFile);
}

TEST_F(Saves, AnApplierTakesItsTypeOver) {
  struct Halver : RewardHandler::IRewardApplier {
    void Apply(const RewardConfig& reward) override { Cash().AddValue(reward.amount / 2, false); }
  };
  RewardHandler::Ins()->RegisterApplier(RewardType::Currency, std::make_unique<Halver>());
  RewardHandler::Ins()->Apply(std::array{RewardConfig{RewardType::Currency, 1, 50}});
  EXPECT_EQ(Cash().Value(), 25);
  // The new applier adds 25 without saving, and the file stays as it was at the first start.
  // Writing is thus the applier's own task, and one that replaces another has to see to it.
  EXPECT_EQ(Stored("UserCurrency"), R"({"list":{}})");
}

TEST_F(Saves, TimersExtendOnlyIfExpandableAndEndStrictlyAfterTheirTime) {
  WriteContent("TimerSetting", R"({"timers": [{"id": 1, "name": "plain"}, {"id": 2, "expandable": true}]})");
  Timer& plain = *UserTimer::Ins()->FindOrCreate("plain");
  Timer& growing = *UserTimer::Ins()->FindOrCreate(2);
  std::string events;
  for (Timer* timer : {&plain, &growing}) {
    timer->OnStart += {this, [&] { events += "start "; }};
    timer->OnExpand += {this, [&] { events += "expand "; }};
    timer->OnEnded += {this, [&] { events += "end "; }};
    timer->Start();
    // The second start asks for 2.9 seconds, cut to 2. The growing timer adds them to its 20,
    // which gives the 22 below; the plain one is running already and ignores the call, without any
    // event.
    timer->Start(2.9f);
  }
  EXPECT_EQ(growing.RemainingTime(), TimeSpan::FromSeconds(22).ticks);
  Pass(TimeSpan::FromSeconds(20));
  plain.CheckEnd();
  EXPECT_TRUE(plain.Started());
  // After exactly 20 seconds the plain timer still runs; one tick more ends it. Of the two checks
  // that follow, only the first may report the end.
  Pass({1});
  plain.CheckEnd();
  plain.CheckEnd();
  EXPECT_EQ(events, "start start expand end ");

  // An odd number of this size does not survive a double.
  const std::int64_t endTime = plain.EndTime();
  world->Quit();
  Restart();
  EXPECT_EQ(UserTimer::Ins()->FindOrCreate(1)->EndTime(), endTime);
  EXPECT_THAT(Stored("UserTimer"), HasSubstr(fmt::format(R"({{"Id":1,"EndTime":{},"Started":false}})", endTime)));
  EXPECT_EQ(UserTimer::Ins()->FindOrCreate(3), nullptr);
}

TEST_F(Saves, StagesAdvanceAndLevelsLoop) {
  using Level = BaseLevelConfig<BaseStageConfig>;
  BaseLevelConfigs<Level, BaseStageConfig> table;
  for (const int number : {1, 2, 3}) {
    Level& level = table.levels.emplace_back();
    level.level = number;
    // Level 1 has one stage, level 2 two and level 3 three, so the length of each stay in the walk
    // tells which entry was used. Level 4 lies past the table and has two stages, as level 2 has.
    for (int stage = 1; stage <= number; ++stage) level.stages.emplace_back().stage = stage;
  }
  std::string walk;
  for (int step = 0; step < 8; ++step) {
    BasicUserData::Ins()->UpdateNextLevelStage(table);
    walk += fmt::format("{}.{} ", BasicUserData::Ins()->level, BasicUserData::Ins()->stage);
  }
  EXPECT_EQ(walk, "2.1 2.2 3.1 3.2 3.3 4.1 4.2 5.1 ");
}

TEST_F(Saves, ATestersNewGameOwnsEveryClass) {
  // This has to come before the first use of the player's record, since the option takes effect
  // when a new game is made.
  PerRun<LaunchOptions>().cheatEnabled = true;
  EXPECT_EQ(Player().GetNextWeaponChange(), &Variant(EquipmentType::Wand, 0));
  EXPECT_EQ(Cash().Value(), 100'000);
  EXPECT_FALSE(UserInventory::Ins()->IsOwnedAssets(Variant(EquipmentType::Super_Boss, 0).id));
}

TEST_F(Saves, ChangingWeaponsGoesRoundTheOwnedClassesAndRemembersVariants) {
  EXPECT_EQ(Player().GetNextWeaponChange(), nullptr);
  Own(Variant(EquipmentType::Gun, 0));
  Own(Variant(EquipmentType::Dagger, 0));
  // Variant 2 is put on before the round begins. When the round returns to this class it must
  // offer variant 2 again, not variant 0.
  Player().EquipWeapon(Variant(EquipmentType::Sword_And_Shield, 2));
  for (const EquipmentData* expected : {&Variant(EquipmentType::Gun, 0), &Variant(EquipmentType::Dagger, 0),
                                        &Variant(EquipmentType::Sword_And_Shield, 2)}) {
    ASSERT_EQ(Player().GetNextWeaponChange(), expected);
    Player().EquipWeapon(*expected);
  }
  EXPECT_EQ(Player().currentClassUnlocked, 3);
}

TEST_F(Saves, PrizesRunOutOnceEverythingIsWon) {
  int variants = 1;
  // The count starts at 1 for the variant owned from the start. Owning each prize keeps it from
  // being drawn again, so the loop ends with null once the one unlocked class is complete.
  for (; const EquipmentData* prize = Player().RandomEquipmentUnlocked(); ++variants) Own(*prize);
  EXPECT_EQ(variants, WeaponSkinConfig::Instance()->CountWeaponOfType("Sword_And_Shield"));

  bool canUnlock = false;
  for (int unlocked = 1; unlocked < ToInt(EquipmentType::MAX_WEAPON); ++unlocked) {
    // Equipping the class is what unlocks it, so the next call must give a different one. The
    // rounds start at 1 because one class is unlocked already.
    Player().EquipWeapon(Variant(Player().GetNewEquipmentTypeUnlock(canUnlock), 0));
    EXPECT_TRUE(canUnlock);
  }
  EXPECT_EQ(Player().GetNewEquipmentTypeUnlock(canUnlock), EquipmentType::MAX_WEAPON);
  EXPECT_FALSE(canUnlock);
}

TEST_F(Saves, SkinsGoRoundAndAnOfferAvoidsTheLastOne) {
  EXPECT_EQ(Player().GetNextSkinChange(), SkinName::COUNT);
  // This leaves THOR and GAMORA as the only skins still to be won, which the offers below depend
  // on.
  for (int skin = ToInt(SkinName::LOKI); IsPlayerSkin(static_cast<SkinName>(skin)); ++skin)
    Own(static_cast<SkinName>(skin));
  EXPECT_EQ(Player().GetNextSkinChange(), SkinName::LOKI);
  Player().currentSkinCharacter = ToInt(SkinName::DRAX);
  EXPECT_EQ(Player().GetNextSkinChange(), SkinName::SPIDER);

  Player().currentSkinPrevUnlocked = ToInt(SkinName::THOR);
  // THOR was the last one unlocked, so GAMORA is offered in every draw. Once she is owned THOR is
  // the only one left and is offered after all; MAX_SKIN_PLAYER then says that nothing remains.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Player().GetNextSkinNameCharacter(), SkinName::GAMORA);
  Own(SkinName::GAMORA);
  EXPECT_EQ(Player().GetNextSkinNameCharacter(), SkinName::THOR);
  Own(SkinName::THOR);
  EXPECT_EQ(Player().GetNextSkinNameCharacter(), SkinName::MAX_SKIN_PLAYER);
}

TEST_F(Saves, TheRandomChoicesPreferAHigherSkinAndAnIncompleteClass) {
  Own(SkinName::LOKI);
  Own(SkinName::DRAX);
  Player().currentSkinCharacter = ToInt(SkinName::LOKI);
  // Gun already has as many as there are variants and drops out, so Bow is chosen in all draws.
  // The 1 returned below equals the number recorded for Bow.
  Player().maxUnlockedEquipment = {{"Bow", 1}, {"Gun", WeaponSkinConfig::Instance()->CountWeaponOfType("Gun")}};
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(Player().GetRandomNextSkin(), SkinName::DRAX);
    EquipmentType type{};
    EXPECT_EQ(Player().RandomEquipmentUnlockedTemp(type), 1);
    EXPECT_EQ(type, EquipmentType::Bow);
  }
}

// Writes its catalogue in the constructor, before a test can ask for the achievements. The first
// needs action 4 twice and pays 30, the second opens when the first is claimed, and the third
// states only the amount 500.
class Achievements : public Saves {
 protected:
  Achievements() {
    WriteContent("AchievementSetting", R"({"groups": [{"id": 1, "achievements": [
      {"id": 1, "groupId": 1, "hideOnClaimed": true, "require": {"type": "Action", "action": 4, "require": 2},
       "rewards": [{"rewardId": 1, "amount": 30}]},
      {"id": 2, "groupId": 1, "unlockById": 1, "require": {"type": "Action", "action": 4}},
      {"id": 3, "groupId": 1, "require": {"require": 500}}]}]})");
  }
  static Achievement& Numbered(int id) { return *UserAchievement::Ins()->FindById(id); }
};

TEST_F(Achievements, AClaimPaysOnceUnlocksTheNextAndSurvivesAKill) {
  const auto& performer = *Spawn(R"({"GameActionPeformer": {"gameAction": 4}})").Get<GameActionPeformer>();
  std::vector<int> added;
  UserAchievement::Ins()->onAchievementAdded += {this, [&](Achievement& next) { added.push_back(next.Id()); }};
  // The first round makes one action of two, so the claim pays nothing. The second pays 30 and
  // opens achievement 2. The third counts for achievement 2 alone and pays nothing more, which
  // leaves the progress at 2 and 1.
  for (const double cash : {0, 30, 30}) {
    performer.PerformAction();
    UserAchievement::Ins()->DoClaim(1);
    EXPECT_EQ(Cash().Value(), cash);
  }
  EXPECT_THAT(added, ElementsAre(2));
  EXPECT_EQ(Numbered(1).Progress(), 2);
  EXPECT_EQ(Numbered(2).Progress(), 1);

  Restart();
  UserAchievement::Ins()->DoClaim(1);
  EXPECT_EQ(Cash().Value(), 30);
  // Achievement 1 is hidden once claimed, so it is missing from the list even after the restart.
  EXPECT_THAT(UserAchievement::Ins()->FindActiveByGroup(1), ElementsAre(&Numbered(2), &Numbered(3)));
}

TEST_F(Achievements, AKillInTheMiddleOfAClaimNeverPaysItTwice) {
  // Power fails after the next write has been made.
  struct PowerCut : WriteFaults {
    bool Fails(WriteStep step) override {
      // Each write begins with Create. The first takes the count from 1 to 0 and goes through; the
      // second makes it -1, and from then on every step fails.
      if (step == WriteStep::Create) --writesLeft;
      return writesLeft < 0;
    }
    int writesLeft = 1;
  };
  const auto& performer = *Spawn(R"({"GameActionPeformer": {"gameAction": 4}})").Get<GameActionPeformer>();
  performer.PerformAction();
  performer.PerformAction();
  UserAchievement::Ins()->Save();
  // Asking for the balance also loads the currency now. Its file is written at a first start, and
  // that would otherwise use up the one write allowed below.
  EXPECT_EQ(Cash().Value(), 0);
  Provide<WriteFaults>(PerRun<PowerCut>());
  UserAchievement::Ins()->DoClaim(1);
  Restart();
  UserAchievement::Ins()->DoClaim(1);
  EXPECT_TRUE(Numbered(1).Claimed());
  // A claim changes two records, and just one write gets through. The mark must go first: the
  // payment may then be lost, but if the 30 were written first, the second claim would bring 60.
  EXPECT_LE(Cash().Value(), 30);
}

TEST_F(Achievements, TheHighestBalanceAndAmountCountAcrossSceneLoads) {
  WriteContent("ItemSetting", R"({"items": [{"id": 5}]})");
  WriteContent("AchievementSetting", R"({"groups": [{"id": 1, "achievements": [
    {"id": 3, "groupId": 1, "require": {"require": 500}},
    {"id": 4, "groupId": 1, "require": {"type": "UserItem", "requireId": 5, "require": 3}}]}]})");
  Cash().AddValue(100, true);
  Spawn(R"({"AchievementHandler": {}})");
  EXPECT_EQ(Numbered(3).Progress(), 100);
  WriteContent("scenes/Next", "{}");
  Scene::Load("Next");
  RunFrames(1);
  // The handler was spawned in the scene that has just been replaced, so counting must not depend
  // on its node. The balance climbs to 800 and falls to 50, and the progress keeps the peak, even
  // past the 500 required.
  Cash().AddValue(700, true);
  Cash().AddValue(-750, true);
  UserInventory::Ins()->AddItem(5, 2);
  UserInventory::Ins()->AddItem(5, -2);
  EXPECT_EQ(Numbered(3).Progress(), 800);
  EXPECT_EQ(Numbered(4).Progress(), 2);
}

TEST_F(Achievements, OneWithoutAConfigurationStaysStoredAndIsSkipped) {
  Store("UserAchievement", R"({"achievements": {"9": {"id": 9, "groupId": 1, "progress": 50, "active": true}}})");
  EXPECT_THAT(UserAchievement::Ins()->FindAllActive(), ElementsAre(&Numbered(1), &Numbered(3)));
  UserAchievement::Ins()->DoClaim(9);
  // Achievement 9 is neither listed nor claimable, but its entry must go back into the file with
  // its progress, so that it is not lost if its configuration returns.
  UserAchievement::Ins()->Save();
  EXPECT_THAT(Stored("UserAchievement"), HasSubstr(R"("id":9,"groupId":1,"progress":50.0,"active":true,"hide":false,)"
                                                   R"("claimed":false)"));
}

}  // namespace
}  // namespace game
