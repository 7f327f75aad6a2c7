#pragma once
// The saved amount of one resource with its bought, earned and consumed totals. A light set keeps
// the amount alone. Spending checks belong to the owner: Consume of more than the amount leaves it
// negative.
//
// Saved form: the amount (8 bytes), then, unless light, bought, earned and consumed (8 bytes
// each). Lightness is not saved; the owner makes each set with the same lightness before loading.

#include <cstdint>
#include <optional>
#include <span>

#include "framework/save/memory_stream.h"
#include "framework/values/sec_value_int64.h"

namespace framework {

class ResourceLogSet {
public:
    using Callback = SecValueInt64::Callback;

    explicit ResourceLogSet(bool isLightWeight);

    int64_t Value() const { return m_resource.Value(); }
    int64_t Bought() const { return m_buy ? m_buy->Value() : 0; }
    int64_t Earned() const { return m_earn ? m_earn->Value() : 0; }
    int64_t Consumed() const { return m_consume ? m_consume->Value() : 0; }
    bool IsLightWeighted() const { return m_isLightWeighted; }

    void Earn(int64_t rhs);
    void Buy(int64_t rhs);
    void Consume(int64_t rhs);

    // A full set calls cb from its earned (consumed) ledger with the amount earned (consumed);
    // a light set from its amount, with the amount earned (the amount left).
    void EarnCallback(Callback cb);
    void ConsumeCallback(Callback cb);

    // Amount and ledgers to 0, calling no callback.
    void Reset();
    void Save(MemoryStream& stream) const;
    void Load(MemoryStream& stream, std::span<uint8_t> bytes);

private:
    SecValueInt64 m_resource;
    std::optional<SecValueInt64> m_buy;
    std::optional<SecValueInt64> m_earn;
    std::optional<SecValueInt64> m_consume;
    bool m_isLightWeighted;
};

}  // namespace framework
