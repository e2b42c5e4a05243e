/*
 * Checks the lifetime of three kinds of singleton, and the delivery of notifications to observers.
 * LoadScene writes and loads a new scene for each call, which shows whether an instance outlives
 * its scene, and Init is made to leave a trace so that a second call would be noticed. The
 * observer tests need no world: their fixture is itself the observed object, and its listeners add
 * their letters to one shared string.
 */
#include "game/framework/singleton/singleton.h"
#include "engine/scene/registry.h"
#include "game/framework/observer/observer_provider.h"
#include "support/test_world.h"

namespace game {
namespace {

struct CountingManager : SingletonMono<CountingManager> {
  void Init() override { ++initCount; }
  int initCount = 0;
};
REGISTER_COMPONENT(CountingManager);

struct SceneController : SingletonMonoClass<SceneController> {
  FIELDS(value)
  int value = 0;
};
REGISTER_COMPONENT(SceneController);

struct DoubledSetting : SingletonScriptObjectExt<DoubledSetting> {
  // Doubling makes a repeated Init visible: a file holding 3 gives 6 after one call and would give
  // 12 after two.
  void Init() override { value *= 2; }
  int value = 0;
};

}  // namespace

// Not registered, or the content check would look for it among the game's records.
template <>
void ReadSettings(DoubledSetting& record, std::string_view path) {
  Content::Read(path, [&](const Reader& in) { record.value = in.As<int>(); });
}

namespace {

class SingletonTest : public testing_support::WorldTest {
 protected:
  void LoadScene(std::string_view json) {
    // A new name for each call keeps the scene files of one test apart.
    const std::string name = "Test" + std::to_string(++sceneCount);
    WriteContent("scenes/" + name, json);
    Scene::Load(name);
    // The new scene is in place after a frame, so no test looks at it earlier.
    RunFrames(1);
  }

  int sceneCount = 0;
};

TEST_F(SingletonTest, AManagerIsMadeOnceWhenNoActiveOneExistsAndOutlivesScenes) {
  // The manager in the scene is inactive and is passed over. A new one is made on a node of its
  // own, and that node survives the next load.
  LoadScene(R"({"/Asleep": {"active": false, "CountingManager": {}}})");
  const Ref<CountingManager> manager = CountingManager::Ins();
  EXPECT_EQ(manager->GetNode().name, "(singleton) CountingManager");
  LoadScene("{}");
  ASSERT_TRUE(manager);
  EXPECT_EQ(CountingManager::Ins(), manager);
  EXPECT_EQ(manager->initCount, 1);
}

TEST_F(SingletonTest, OfTwoManagersTheFirstIsUsedUninitialised) {
  // Init has not run on the manager that is used here, whereas the next test finds a lone one with
  // an initCount of 1.
  LoadScene(R"({"/First": {"CountingManager": {}}, "/Second": {"CountingManager": {}}})");
  EXPECT_EQ(CountingManager::Ins()->GetNode().name, "First");
  EXPECT_EQ(CountingManager::Ins()->initCount, 0);
  EXPECT_TRUE(Logged("really wrong  - there should never be more than 1 singleton!"));
}

TEST_F(SingletonTest, AManagerThatWentWithItsSceneStaysGoneUntilTheNextRun) {
  LoadScene(R"({"/Parent": {"/Child": {"CountingManager": {}}}})");
  EXPECT_EQ(CountingManager::Ins()->initCount, 1);
  // The child went with its scene. From then on Ins gives null, even with another manager in the
  // new scene, until Restart begins a new run.
  LoadScene(R"({"/Another": {"CountingManager": {}}})");
  EXPECT_EQ(CountingManager::Ins(), nullptr);
  EXPECT_TRUE(Logged("[Singleton] Instance 'CountingManager' already destroyed"));
  Restart();
  EXPECT_NE(CountingManager::Ins(), nullptr);
}

TEST_F(SingletonTest, EachSceneHasItsOwnController) {
  EXPECT_EQ(SceneController::Instance()->GetNode().name, "SceneController");
  LoadScene(R"({"/Placed": {"SceneController": {"value": 7}}})");
  EXPECT_EQ(SceneController::Instance()->value, 7);
}

TEST_F(SingletonTest, ACatalogueIsReadAndInitialisedOnceUntilReloaded) {
  // The failed read is not remembered: once the file exists, the same call succeeds.
  EXPECT_THROW(DoubledSetting::Instance(), ContentError);
  WriteContent("Config/DoubledSetting", "3");
  EXPECT_EQ(DoubledSetting::Instance()->value, 6);
  WriteContent("Config/DoubledSetting", "5");
  // The file now says 5, but the loaded record is kept. Reload makes the next access read it
  // again, giving 5 * 2 = 10.
  EXPECT_EQ(DoubledSetting::Instance()->value, 6);
  DoubledSetting::Reload();
  EXPECT_EQ(DoubledSetting::Instance()->value, 10);
}

class ObserverTest : public testing::Test, public IObservable {
 protected:
  struct Listener : IObserver, Owner {
    Listener(char name, std::string& heard) : name(name), heard(heard) {}
    void OnNotify(IObservable& /*data*/, const Scopes& scopes) override {
      heard += name;
      // The full list given to Notify is kept, to show that a listener sees all the scopes and not
      // just the one it was found under.
      lastScopes = scopes;
      if (react) react();
    }

    char name;
    std::string& heard;
    Scopes lastScopes;
    std::function<void()> react;
  };

  std::string Notify(const Scopes& scopes) {
    heard.clear();
    provider.Notify(*this, scopes);
    return heard;
  }

  ObserverProvider provider;
  // Declared before the listeners, which hold a reference to it.
  std::string heard;
  Listener a{'a', heard}, b{'b', heard}, c{'c', heard};
};

TEST_F(ObserverTest, NamedScopesAreWalkedInOrderAndTheEmptyOneOnce) {
  provider.Subcribe(&a);
  // Naming Cash twice counts once, as "ab" shows below.
  provider.Subcribe(&b, {"Cash", "Cash", "level"});
  EXPECT_EQ(Notify({}), "a");
  EXPECT_EQ(Notify({"cash"}), "a");
  EXPECT_EQ(Notify({"", "Cash"}), "ab");
  // One letter for each scope walked: b for Cash, b for level, then a for the empty scope, which
  // comes last unless it is named. Scope names are case-sensitive, so "cash" reaches a alone.
  EXPECT_EQ(Notify({"Cash", "level"}), "bba");
  EXPECT_EQ(a.lastScopes, (Scopes{"Cash", "level"}));
}

TEST_F(ObserverTest, ObserversMayComeGoAndDieDuringANotification) {
  auto doomed = std::make_unique<Listener>('x', heard);
  Listener late('l', heard);
  for (Listener* listener : {&a, &b, doomed.get(), &c}) provider.Subcribe(listener);
  // Runs while the provider is in the middle of its round. Of those after a, b has left and x is
  // dead, so c alone is still called. The late one has to wait for the next round.
  a.react = [&] {
    provider.Unsubcribe(&a);
    provider.Unsubcribe(&b);
    provider.Subcribe(&late);
    doomed.reset();
  };
  EXPECT_EQ(Notify({}), "ac");
  EXPECT_EQ(Notify({}), "cl");
}

}  // namespace
}  // namespace game
