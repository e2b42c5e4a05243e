#pragma once

#include "game/screens/framework/dialog.h"

namespace engine {
class Image;
}

namespace game {

// "SubLoading", the pause between levels: a bar fills over a given time while the host shows its native ad.
class SubLoadingDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, FillProgress)

  void AfterRead(const Reader& in) const;

  struct SubLoadingParam {
    float processTime = 0;
    // Called once the bar is full and the dialog has closed.
    Callback<> OnLoadingDone;
  };

  // The first parameter is a `SubLoadingParam`.
  void Show(const ScreenParams& params) override;

 private:
  void Finish();

  Ref<Image> FillProgress;
  Callback<> OnLoadingDone;
};

}  // namespace game
