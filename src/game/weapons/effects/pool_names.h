// The pools that code asks for by name. Content names all the others.
#pragma once

#include <array>
#include <string_view>

namespace game::pool_names {

// FindPool hands a name on just as it is written here, so each must match its pool letter for
// letter, odd spellings included. A name that matches no pool gives no copy, and the effect just
// does not show.
inline constexpr std::string_view kSlashHit = "SlashHit";
inline constexpr std::string_view kSlashHitForever = "SlashHitForever";
inline constexpr std::string_view kShieldImpact = "ShieldImpact";
inline constexpr std::string_view kMeeleStab = "MeeleStab";
inline constexpr std::string_view kMeleeGroundCrack = "MeleeGroundCrack";
inline constexpr std::string_view kGroundCrackElec = "GroundCrackElec";
inline constexpr std::string_view kNukeFireExplosion = "NukeFireExplosion";
inline constexpr std::string_view kLightJump = "LightJump";
inline constexpr std::string_view kSuperBossSlash = "SuperBoss_Slash";
inline constexpr std::string_view kHitPunchFx = "HitPunchFx";
inline constexpr std::string_view kHitPunchSimpleFx = "HitPunchSimpleFx";
// The size is deduced from the list, 11 here. A name added above joins the array only when it is
// listed here too.
inline constexpr std::array kEffects{kSlashHit,         kSlashHitForever, kShieldImpact,      kMeeleStab,
                                     kMeleeGroundCrack, kGroundCrackElec, kNukeFireExplosion, kLightJump,
                                     kSuperBossSlash,   kHitPunchFx,      kHitPunchSimpleFx};

inline constexpr std::string_view kThorShield = "Thor_Shield";
inline constexpr std::string_view kArrowBullet = "ArrowBullet";
inline constexpr std::string_view kRangeLaserBullet = "RangeLaserBullet";
inline constexpr std::string_view kSteelTempest = "SteelTempest";
inline constexpr std::string_view kCicleFinalBullet = "CicleFinalBullet";
// Holds the five projectile names above, apart from kEffects, so that a loop over either array
// meets one kind of pool only.
inline constexpr std::array kProjectiles{kThorShield, kArrowBullet, kRangeLaserBullet, kSteelTempest,
                                         kCicleFinalBullet};

// These six are in neither array, so a loop over kEffects and kProjectiles does not reach them.
inline constexpr std::string_view kCicleFinalLaserBeam = "CicleFinalLaserBeam";
inline constexpr std::string_view kMultiLightningStrike = "MultiLightningStrike";
inline constexpr std::string_view kMultiDaggerStrike = "MultiDaggerStrike";
inline constexpr std::string_view kMultiMeterioStrike = "MultiMeterioStrike";
inline constexpr std::string_view kMultiRainArrow = "MultiRainArrow";
inline constexpr std::string_view kMultiSwordExelion = "MultiSwordExelion";

}  // namespace game::pool_names
