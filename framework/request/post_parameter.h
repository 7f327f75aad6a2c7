#pragma once
// The JSON body of the retrying requests (LazyRequest). It starts with "app", "related_app",
// "os" ("and"), "locale", "AppVersion", "package" and "purchase_count" (0 before the player
// record is loaded), then "uuid", "action_count" and "code" once the device has an id. Unlike
// ZrRequest's body it never carries the session token.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/request/json_body.h"

namespace engine {
class HttpOperation;
}

namespace framework {

class PostParameter : public JsonBody {
public:
    PostParameter();

    void addValue(std::string_view key, std::string_view value) { AddValue(key, value); }
    void addValue(std::string_view key, const char* value) { AddValue(key, value); }
    void addValue(std::string_view key, const std::string& value) { AddValue(key, value); }
    void addValue(std::string_view key, int32_t value) { AddValue(key, value); }
    void addValue(std::string_view key, int64_t value) { AddValue(key, value); }
    // A list of texts as a JSON array of strings.
    void addValue(std::string_view key, const std::vector<std::string>& values);
    void addValue(std::string_view key, const ValueWriter& act) { AddValue(key, act); }

    // For gem, gold, soul stone, red stone and black gold in that order: "n", "c", "g" and "b"
    // + name with the amount, consumed, earned and bought totals (0 for a resource the record
    // does not hold).
    void AddResourceInfo();

    // Finishes the body and starts a POST of it to url with "Content-Type: application/json" on
    // the shared HTTP client.
    std::shared_ptr<engine::HttpOperation> MakeRequest(const std::string& url);
};

}  // namespace framework
