/*
 * Covers the ways of getting copies of a prefab: AddressableManager makes single instances,
 * PoolManager and PoolManager2 keep named rings of a fixed size, and PoolSystem keeps a growing
 * pool for each template node. The fixture writes two small prefabs, and Boot spawns a PoolManager
 * and counts its ready callbacks in readyCount. Loading takes frames, so tests run some before
 * they look at what was made.
 */
#include "game/framework/pools/pool_manager.h"
#include "game/framework/pools/pool_manager2.h"
#include "game/framework/pools/pool_system.h"
#include "game/weapons/effects/particle_controller.h"
#include "support/test_world.h"

namespace game {
namespace {

class PoolsTest : public testing_support::WorldTest {
 protected:
  PoolsTest() {
    // The spark points its trans and gameObj at its own node, while the stray leaves both unset. A
    // PoolManager pool is not built from the stray, but a PoolManager2 pool is.
    WriteContent("prefabs/test_pair/spark", R"({"ParticleController": {"trans": ".", "gameObj": "."}})");
    WriteContent("prefabs/test_pair/stray", R"({"ParticleController": {}})");
  }

  // The fields are pasted between the braces of the component's JSON, so they must be a valid list
  // of members without braces of their own.
  void Boot(const std::string& fields) {
    Spawn(R"({"PoolManager": {)" + fields + "}}");
    PoolManager::Instance()->FirstRun({this, [this] { ++readyCount; }});
  }

  Pool& RingOfThree() {
    Boot(R"("pools": [{"namePool": "Spark", "asset": "prefabs/test_pair/spark", "maxObject": 3}])");
    // Pools are built in a later frame than FirstRun, so GetPool is asked after one has passed.
    RunFrames(1);
    return *PoolManager::Instance()->GetPool("Spark");
  }

  static int RootCount() { return Scene::Top().ChildCount(); }

  int readyCount = 0;
};

TEST_F(PoolsTest, AKeyGivesOneInstanceAndAnUnknownKeyNone) {
  std::vector<Ref<Node>> made;
  const Callback<Node*> collect{this, [&](Node* instance) { made.emplace_back(instance); }};
  // The key covers both prefabs, yet a single instance arrives, the spark. The two unknown
  // requests never call collect, which is why one entry is expected from three calls.
  AddressableManager::CreateAsset("test_pair", collect);
  AddressableManager::CreateAsset("no_such_key", collect);
  AddressableManager::CreateAsset(Prefab("prefabs/no_such_file"), collect);
  RunFrames(2);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->name, "spark");

  AddressableManager::ClearAsset(made[0]);
  RunFrames(1);
  EXPECT_FALSE(made[0]);
}

TEST_F(PoolsTest, NoInstanceIsLeftBehindForAReceiverThatHasDied) {
  {
    // The receiver dies at the end of this block, before any frame has run. The load then finishes
    // with nobody to take the instance, and the scene must stay empty.
    Owner receiver;
    AddressableManager::CreateAsset("spark", {&receiver, [](Node*) {}});
  }
  RunFrames(2);
  EXPECT_EQ(RootCount(), 0);
}

TEST_F(PoolsTest, ALabelsAssetsAreListedInOrder) {
  std::vector<Ref<Node>> made;
  // Given a list, the same key yields every asset under it, the spark before the stray. The call
  // is a routine and needs a component to run it; PoolSystem serves as that host.
  const RoutineHandle loading = PoolSystem::Ins()->StartRoutine(AddressableManager::CreateAsset("test_pair", made));
  RunFrames(6);
  EXPECT_FALSE(loading.IsRunning());
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->name, "stray");
}

TEST_F(PoolsTest, TheBootIsCalledBackOnceWhateverIsWrongWithThePools) {
  const std::string good = R"({"namePool": "A", "asset": "prefabs/test_pair/spark", "maxObject": 1})";
  const std::string faulty = R"({"namePool": "B", "asset": "prefabs/test_pair/stray", "maxObject": 1})";
  // With no pools, or with isSetUp already true, the callback comes within FirstRun. Otherwise it
  // comes in a later frame, even when a pool fails for a repeated name, an unsuitable prefab or a
  // lacking asset.
  const struct {
    std::string fields;
    bool isAtOnce;
    const char* logged;
  } cases[] = {{R"("pools": [])", true, nullptr},
               {R"("isSetUp": true, "pools": [)" + good + "]", true, nullptr},
               {R"("pools": [)" + good + "," + good + "]", false, "\"A\" was not built"},
               {R"("pools": [)" + faulty + "," + good + "]", false, "\"B\" was not built"},
               {R"("pools": [{"namePool": "C"}])", false, "\"C\" was not built"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    // Each case needs a fresh world, or the manager of the case before would still be there.
    Restart();
    readyCount = 0;
    Boot(c.fields);
    EXPECT_EQ(readyCount, c.isAtOnce ? 1 : 0);
    RunFrames(2);
    EXPECT_EQ(readyCount, 1);
    EXPECT_TRUE(!c.logged || Logged(c.logged));
  }
}

TEST_F(PoolsTest, APoolAddedLaterDoesNotCallTheBootBackAgain) {
  RingOfThree();
  Pool extra;
  extra.namePool = "Extra";
  extra.asset = Prefab("prefabs/test_pair/spark");
  extra.maxObject = 1;
  PoolManager::AddNewPool(extra);
  // The added pool can be used at once, with no frame in between, and readyCount stays at the 1
  // from the boot.
  EXPECT_NE(PoolManager::Instance()->GetPool("Extra")->GetObjectInstance(true), nullptr);
  EXPECT_EQ(readyCount, 1);
}

TEST_F(PoolsTest, ARingHandsOutCopiesStillInUseAndGoesOnAfterAReturn) {
  Pool& pool = RingOfThree();
  Node& home = PoolManager::Instance()->GetNode();
  ParticleController* first = pool.GetObjectInstance(true);
  ParticleController* second = pool.GetObjectInstance(false);
  EXPECT_FALSE(second->gameObj->IsActive());
  pool.GetObjectInstance(true);
  // Three copies are out and none has come back, so the fourth request wraps round to the first,
  // which is still in use.
  EXPECT_EQ(pool.GetObjectInstance(true), first);

  first->trans->SetParent(&Node::Create("Hand"));
  PoolManager::Instance()->ReturnAllPool();
  EXPECT_FALSE(first->gameObj->IsActive());
  EXPECT_EQ(first->trans->Parent(), &home);
  // ReturnAllPool does not rewind the ring. The requests so far gave copies 1, 2, 3 and 1, so the
  // next one is the second.
  EXPECT_EQ(pool.GetObjectInstance(true), second);

  second->trans->SetParent(nullptr);
  // The copy handed out just before is hidden and brought home to the manager, although it had
  // been moved to the scene's root.
  pool.GetObjectInstanceHidePreviousObject(true);
  EXPECT_FALSE(second->gameObj->IsActive());
  EXPECT_EQ(second->trans->Parent(), &home);
}

TEST_F(PoolsTest, ARingReplacesCopiesThatWentWithAScene) {
  Pool& pool = RingOfThree();
  // Detached from the manager, the copies belong to the scene and go with it when Next is loaded.
  for (int i = 0; i < 3; ++i) pool.GetObjectInstance(true)->trans->SetParent(nullptr);
  WriteContent("scenes/Next", "{}");
  Scene::Load("Next");
  RunFrames(1);

  EXPECT_TRUE(pool.GetObjectInstanceHidePreviousObject(true)->gameObj->IsActive());
  PoolManager::Instance()->ReturnAllPool();
  // One copy was requested since the loss, yet three are home, so the return has made good the
  // other two.
  EXPECT_EQ(PoolManager::Instance()->GetNode().ChildCount(), 3);
}

TEST_F(PoolsTest, AGenericPoolTakesAnyTemplateAndHidesThePreviousCopyInPlace) {
  Spawn(R"({"PoolManager2": {"pools": [{"namePool": "Any", "asset": "prefabs/test_pair/stray", "maxObject": 2}]}})");
  PoolManager2::Instance()->FirstRun({});
  RunFrames(1);
  GenericPool& pool = *PoolManager2::Instance()->GetPool("Any");
  Node& first = *pool.GetObjectInstance(true);
  first.SetParent(nullptr);
  // Unlike the ring of PoolManager, this one hides the previous copy but leaves it where it is.
  // ReturnAllPool is what brings it home.
  EXPECT_NE(pool.GetObjectInstanceHidePreviousObject<ParticleController>(true), nullptr);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(first.Parent(), nullptr);
  PoolManager2::Instance()->ReturnAllPool();
  EXPECT_EQ(first.Parent(), &PoolManager2::Instance()->GetNode());
}

TEST_F(PoolsTest, HiddenCopiesAreReusedOldestFirstBeforeFiveMoreAreMade) {
  const Node& coin = Node::Create("Coin");
  std::vector<Node*> copies;
  for (int i = 0; i < 5; ++i) copies.push_back(PoolSystem::RequireObject(coin));
  const Node& container = *PoolSystem::Ins()->GetNode().Find("Coins");
  // Copy 3 is hidden before copy 1, yet copy 1 is handed out first: reuse follows the order of
  // making, not of hiding.
  copies[3]->SetActive(false);
  copies[1]->SetActive(false);
  EXPECT_EQ(PoolSystem::RequireObject(coin), copies[1]);
  EXPECT_EQ(PoolSystem::RequireObject(coin), copies[3]);
  PoolSystem::ReturnObject(coin, *copies[0]);
  EXPECT_EQ(PoolSystem::RequireObject(coin), copies[0]);
  EXPECT_EQ(container.ChildCount(), 5);

  // All five copies are in use, so five more are made. The copy handed out is active even though
  // false was passed.
  EXPECT_TRUE(PoolSystem::RequireObject(coin, false)->IsActive());
  EXPECT_EQ(container.ChildCount(), 10);
  PoolSystem::ReleasePool(coin);
  // Released copies leave the container with the next frame. After that the template has no pool,
  // and a return for it is merely logged.
  RunFrames(1);
  EXPECT_EQ(container.ChildCount(), 0);
  PoolSystem::ReturnObject(coin, Node::Create("Stranger"));
  EXPECT_TRUE(Logged("does not have pool"));
}

TEST_F(PoolsTest, DestroyedCopiesAreNeverHandedOut) {
  const Node& coin = Node::Create("Coin");
  // Destroying the parent takes the whole first batch along. The pool then lists 5 copies rather
  // than 10, so the dead ones were dropped.
  PoolSystem::RequireObject(coin)->Parent()->Destroy();
  RunFrames(1);
  EXPECT_TRUE(PoolSystem::RequireObject(coin)->IsActive());
  EXPECT_EQ(PoolSystem::Ins()->GetPool(coin.Id()).ToList().size(), 5u);
}

}  // namespace
}  // namespace game
