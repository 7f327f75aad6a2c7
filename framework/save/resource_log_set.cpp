#include "framework/save/resource_log_set.h"

#include "framework/save/status.h"

namespace framework {

ResourceLogSet::ResourceLogSet(bool isLightWeight) : m_resource(0), m_isLightWeighted(isLightWeight) {
    if (!isLightWeight) {
        m_buy = SecValueInt64::Single(0);
        m_earn = SecValueInt64::Single(0);
        m_consume = SecValueInt64::Single(0);
    }
}

void ResourceLogSet::Earn(int64_t rhs) {
    m_resource.Add(rhs);
    if (m_earn) {
        m_earn->Add(rhs);
    }
}

void ResourceLogSet::Buy(int64_t rhs) {
    Earn(rhs);
    if (m_buy) {
        m_buy->Add(rhs);
    }
}

void ResourceLogSet::Consume(int64_t rhs) {
    m_resource.Sub(rhs);
    if (m_consume) {
        m_consume->Add(rhs);
    }
}

void ResourceLogSet::EarnCallback(Callback cb) {
    if (m_earn) {
        m_earn->SetAddCallback(std::move(cb));
    } else {
        m_resource.SetAddCallback(std::move(cb));
    }
}

void ResourceLogSet::ConsumeCallback(Callback cb) {
    if (m_consume) {
        m_consume->SetAddCallback(std::move(cb));
    } else {
        m_resource.SetSubCallback(std::move(cb));
    }
}

void ResourceLogSet::Reset() {
    m_resource.SetValue(0);
    for (auto* ledger : {&m_buy, &m_earn, &m_consume}) {
        if (*ledger) {
            (*ledger)->SetValue(0);
        }
    }
}

void ResourceLogSet::Save(MemoryStream& stream) const {
    Status::Save(stream, m_resource);
    if (!m_isLightWeighted) {
        Status::Save(stream, *m_buy);
        Status::Save(stream, *m_earn);
        Status::Save(stream, *m_consume);
    }
}

void ResourceLogSet::Load(MemoryStream& stream, std::span<uint8_t> bytes) {
    // Everything is read before anything is set, so a cut-short set keeps its old values.
    int64_t amount = Status::LoadLong(stream, bytes);
    if (!m_isLightWeighted) {
        int64_t bought = Status::LoadLong(stream, bytes);
        int64_t earned = Status::LoadLong(stream, bytes);
        int64_t consumed = Status::LoadLong(stream, bytes);
        m_buy->SetValue(bought);
        m_earn->SetValue(earned);
        m_consume->SetValue(consumed);
    }
    m_resource.SetValue(amount);
}

}  // namespace framework
