#pragma once

#include <memory>

#include "engine/graphics/sprite.h"
#include "sdk/prelude.h"

namespace engine {
class Node;
}

namespace sdk {

// An ad that comes as parts, for the game to lay out in its own style.
class NativeAd {
 public:
  MEMBER_ENUM(Part, Icon, Body, Advertiser, CallToAction, ChoicesLogo, Headline);

  struct Assets {
    Sprite icon;
    std::vector<Sprite> images;
    Sprite choicesLogo;
    std::string headline, body, callToAction;
    std::optional<std::string> advertiser;
    // Out of five; 0 for none.
    double starRating = 0;
  };

  virtual ~NativeAd() = default;

  [[nodiscard]] virtual const Assets& GetAssets() const = 0;
  [[nodiscard]] virtual std::string MediationAdapterName() const = 0;

  // Tells the network which node shows a part. It may refuse.
  [[nodiscard]] virtual bool Register(Part part, Node& node) = 0;
  virtual void RegisterImages(const std::vector<Node*>& nodes) = 0;

  // A destroyed ad must not be shown again.
  virtual void Destroy() = 0;
  [[nodiscard]] virtual bool IsDestroyed() const = 0;
};

class NativeAdNetwork {
 public:
  virtual ~NativeAdNetwork() = default;

  virtual void Initialize(std::string_view applicationId) = 0;
  virtual void Load(std::string_view adUnit, Callback<std::shared_ptr<NativeAd>> onLoaded,
                    Callback<const std::string& /*message*/> onFailed) = 0;
};

}  // namespace sdk
