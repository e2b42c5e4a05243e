#include "sdk/local/stand_in.h"

#include <fstream>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "sdk/app_info.h"

namespace sdk {
namespace {

constexpr float kAnswerSeconds = 0.05f;

// It starts over when it is full, so that a long session with failing loads cannot fill the disk.
class ServiceLog {
 public:
  void Begin() {
    file = std::ofstream(World::DataFolder() / "services.log");
    size = 0;
  }

  void Write(std::string_view line) {
    // A line that would reach the limit goes to the top of an emptied file: at 262000 bytes, one
    // of 200 starts over, as 262200 passes 262144.
    if (size + line.size() >= kMostBytes) Begin();
    // Flushes each line, so that the log is complete up to a crash.
    file << line << std::endl;
    size += line.size() + 1;
  }

 private:
  static constexpr std::size_t kMostBytes = 256 * 1024;

  std::ofstream file;
  std::size_t size = 0;
};

}  // namespace

void BeginServiceLog() { PerRun<ServiceLog>().Begin(); }

void StandIn::RecordLine(std::string_view call) const {
  PerRun<ServiceLog>().Write(fmt::format("{:9.2f} {}: {}", Time::RealNow(), serviceName, call));
}

std::string StandIn::Describe(const EventParameters& parameters) {
  std::string text;
  for (const EventParameter& parameter : parameters) {
    const std::string value = parameter.ValueText();
    // Compares values and not names, so the identifier stays hidden whatever its parameter is
    // called.
    text += fmt::format(" {}={}", parameter.name, value == Service<AppInfo>().deviceIdentifier ? "(hidden)" : value);
  }
  return text;
}

void StandIn::Later(std::function<void()> answer) { DelayedCall(kAnswerSeconds, {this, std::move(answer)}); }

}  // namespace sdk
