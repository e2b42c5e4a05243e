#pragma once

#include "engine/storage/files.h"
#include "game/framework/boot/start_up.h"
#include "sdk/local/local_services.h"
#include "support/ui_test.h"

namespace testing_support {

// A world with the local stand-ins and no scene.
class ServicesTest : public UiTest {
 protected:
  ServicesTest() { sdk::InstallLocalServices(); }

  [[nodiscard]] static sdk::OutsideWorld& Outside() { return engine::PerRun<sdk::OutsideWorld>(); }

  // Starts the services as the boot does, and waits until their first ads have loaded.
  void Launch() {
    game::LaunchServices();
    RunSeconds(2);
  }

  // Ends the run as a kill does, and begins the next.
  void Relaunch() {
    Restart();
    sdk::InstallLocalServices();
  }

  // The lines of "services.log", without their times.
  [[nodiscard]] std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    std::ifstream file(data.path / "services.log");
    std::string line;
    for (double seconds = 0; std::getline(file >> seconds >> std::ws, line);) calls.push_back(line);
    return calls;
  }

  [[nodiscard]] std::vector<std::string> CallsDuring(const std::function<void()>& action) const {
    const std::ptrdiff_t before = std::ssize(Calls());
    action();
    const std::vector<std::string> calls = Calls();
    return {calls.begin() + before, calls.end()};
  }

  [[nodiscard]] int CountCalls(std::string_view start) const {
    return static_cast<int>(std::ranges::count_if(Calls(), [&](const auto& call) { return call.starts_with(start); }));
  }
};

}  // namespace testing_support
