#include "framework/request/zr_request_parameters.h"

#include <algorithm>

#include "framework/context/request_context.h"
#include "framework/native/zr_util.h"
#include "framework/util/util.h"

namespace framework {

ZrRequestGetParameter::ZrRequestGetParameter() {
    AddDefaults();
}

ZrRequestGetParameter::ZrRequestGetParameter(const std::vector<Pair>& pairs) {
    for (const Pair& pair : pairs) {
        Add(pair.first, pair.second);
    }
    AddDefaults();
}

void ZrRequestGetParameter::AddDefaults() {
    const RequestContext& context = RequestContext::Current();
    Add("app", RequestIdentity::AppName());
    Add("os", "and");
    Add("locale", RequestIdentity::Locale());
    Add("AppVersion", RequestIdentity::AppVersion());
    Add("package", RequestIdentity::PackageId());
    if (context.IsPlayerRecordLoaded()) {
        Add("purchase_count", std::to_string(context.PurchaseCount()));
    }
    if (Util::HasUniqueID()) {
        Add("uuid", Util::GetUniqueID());
        Add("action_count", std::to_string(context.ActionCount()));
        Add("code", ZrUtil::GetCode());
        m_sessionToken = RequestIdentity::SessionToken();
    }
}

void ZrRequestGetParameter::Add(const std::string& key, std::string value) {
    if (ContainsKey(key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }
    m_pairs.emplace_back(key, std::move(value));
}

std::string& ZrRequestGetParameter::operator[](const std::string& key) {
    auto it =
        std::find_if(m_pairs.begin(), m_pairs.end(), [&](const Pair& pair) { return pair.first == key; });
    if (it == m_pairs.end()) {
        m_pairs.emplace_back(key, std::string());
        return m_pairs.back().second;
    }
    return it->second;
}

bool ZrRequestGetParameter::ContainsKey(const std::string& key) const {
    return std::any_of(m_pairs.begin(), m_pairs.end(), [&](const Pair& pair) { return pair.first == key; });
}

std::string ZrRequestGetParameter::Finish(bool isFirstParams) const {
    std::string query;
    bool first = true;
    for (const auto& [key, value] : m_pairs) {
        query += first && isFirstParams ? '?' : '&';
        first = false;
        query += key;
        query += '=';
        query += EscapeURL(value);
    }
    return query;
}

std::string ZrRequestGetParameter::EscapeURL(std::string_view from) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(from.size());
    for (char c : from) {
        auto byte = static_cast<unsigned char>(c);
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~';
        if (keep) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

ZrRequestPostParameter::ZrRequestPostParameter() {
    const RequestContext& context = RequestContext::Current();
    AddValue("app", RequestIdentity::AppName());
    AddValue("os", "and");
    AddValue("locale", RequestIdentity::Locale());
    AddValue("AppVersion", RequestIdentity::AppVersion());
    AddValue("package", RequestIdentity::PackageId());
    if (context.IsPlayerRecordLoaded()) {
        AddValue("purchase_count", context.PurchaseCount());
    }
    if (Util::HasUniqueID()) {
        AddValue("uuid", Util::GetUniqueID());
        AddValue("action_count", context.ActionCount());
        AddValue("code", ZrUtil::GetCode());
        m_sessionToken = RequestIdentity::SessionToken();
        AddValue("token", m_sessionToken);
    }
}

}  // namespace framework
