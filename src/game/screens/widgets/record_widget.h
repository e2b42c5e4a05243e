#pragma once

#include "game/data/save/user_data.h"

namespace game {

// A widget that observes one saved record for exactly as long as it is enabled, and shows it at once on enabling.
class RecordWidget : public Component, public IObserver {
 public:
  void OnNotify(IObservable& /*data*/, const Scopes& /*scopes*/) override { UpdateUI(); }
  virtual void UpdateUI() = 0;

 protected:
  // For `OnEnable`.
  void Observe(UserData& newRecord, const Scopes& scopes) {
    record = &newRecord;
    record->Subcribe(this, scopes);
  }

 private:
  void OnDisable() override {
    if (record) record->Unsubcribe(this);
  }

  Ref<UserData> record;
};

}  // namespace game
