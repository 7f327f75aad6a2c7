#pragma once
// The platform's store of real-money products. A purchase asked for completes, is cancelled or
// fails later, on the main thread. A completion is kept by the store until the game says its
// grant is saved (Finish): one not finished when the game quits is delivered again, once, at the
// next start.

#include <cstdint>
#include <functional>

namespace framework {

class PurchaseStore {
public:
    // The result of one purchase: the product, whether it completed, and the id to finish a
    // completion with (0 for a purchase that did not complete).
    using Delivery = std::function<void(int32_t product, bool completed, uint64_t purchaseId)>;

    virtual ~PurchaseStore() = default;

    // Sets who receives the results and delivers the completions an earlier run left unfinished.
    virtual void Start(Delivery delivery) = 0;
    // Asks for a purchase; its result is delivered later on the main thread.
    virtual void Purchase(int32_t product) = 0;
    // The grant of a completion is saved: it is never delivered again.
    virtual void Finish(uint64_t purchaseId) = 0;
};

}  // namespace framework
