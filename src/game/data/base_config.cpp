/*
 * Gives a new catalogue entry its name and a random id.
 */
#include "game/data/base_config.h"

#include "game/prelude.h"

namespace game {
namespace {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  // Each x is replaced by a random hexadecimal digit; the dashes stay, giving groups of
  // 8-4-4-4-12.
  std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit != '-') digit = Random::Pick(kDigits);
  }
  return guid;
}

}  // namespace

BaseConfig::BaseConfig(std::string configName) : id(NewGuid()), configName(std::move(configName)) {}

}  // namespace game
