// Stand-ins for every outside service. They touch no network, answer in a later frame on real time, survive scene loads
// and write each call to "services.log" in the data folder. See docs/services.md.
#pragma once

#include "sdk/backend.h"

namespace sdk {

// What becomes of a request for a full-screen ad.
//   Reward      it shows; a rewarded ad pays unless the player closes it early
//   Skip        it shows and closes early by itself
//   Fail        it is ready, but fails to show
//   NoFill      no network has an ad of any kind
//   LateReward  a rewarded ad closes first and reports its reward afterwards, as a faulty network may
ENUM(AdOutcome, Reward, Skip, Fail, NoFill, LateReward);

// How the stand-ins behave; `PerRun<OutsideWorld>()`, which may be changed at any time.
struct OutsideWorld {
  bool isOnline = true;
  AdOutcome adOutcome = AdOutcome::Reward;
  // Without it the second network gets its turn.
  bool primaryNetworkHasAds = true;
  Backend::Status backendStatus = Backend::Status::Available;
  RemoteValues::FetchStatus fetchStatus = RemoteValues::FetchStatus::Success;
  bool socialNetworkStarts = true;
  bool playerAcceptsLogin = true;
};

// Provides all of them to the run. Call it once, after the `World` is made and before the first scene loads.
void InstallLocalServices();

}  // namespace sdk
