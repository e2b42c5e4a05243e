/*
 * Registers the nickname table and checks its size and its names.
 */
#include "game/framework/helpers/fake_name.h"

#include <set>

#include "game/framework/singleton/register_settings.h"

namespace game {

REGISTER_SETTINGS(FakeName);

CONTENT_CHECK(NicknamesAreDistinct) {
  constexpr std::size_t kNicknameCount = 1138;
  const std::vector<std::string>& names = FakeName::Ins()->nameList;
  const std::set<std::string> distinct(names.begin(), names.end());
  // Both counts are needed: 1138 names with one repeated give 1137 distinct, while 1139 with one
  // repeated give 1138.
  problems.Require(names.size() == kNicknameCount && distinct.size() == kNicknameCount, "FakeName", "nameList",
                   fmt::format("needs {} distinct names", kNicknameCount));
}

}  // namespace game
