/*
 * Hangs a callback on a component, so that either the returned function or the component's
 * destruction runs it.
 */
#include "hub/PaidDelivery.h"

#include "engine/Resources.h"

namespace ovlet {
namespace {

class PaidDelivery : public Component {
 public:
  explicit PaidDelivery(Callback store) : store_(std::move(store)) {}

  void Deliver() { std::exchange(store_, nullptr)(); }

 protected:
  void OnDestroy() override { Deliver(); }

 private:
  Callback store_;
};

}  // namespace

Callback PromiseDelivery(Callback store) {
  return [delivery = Ref(NewObject("PaidDelivery").Add<PaidDelivery>(std::move(store)))] {
    // Once the component is gone, its `OnDestroy` has already delivered.
    if (!delivery) return;
    delivery->Deliver();
    delivery->Owner().Destroy();
  };
}

}  // namespace ovlet
