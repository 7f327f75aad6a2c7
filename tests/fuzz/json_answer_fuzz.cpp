// The client's reading of a server answer: any text either parses into an object whose every
// key and value the getters read (a conversion error is the getters' answer for a wrong type),
// or is refused. Never a crash, a hang or a key seen twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "framework/json/zr_json.h"

namespace {

using framework::JsonConversionError;
using framework::ZrJson;

void ReadValue(const ZrJson::Value& value, int depth);

void ReadObject(const ZrJson& json, int depth) {
    std::set<std::string> seen;
    for (const std::string& key : json.Keys()) {
        if (!seen.insert(key).second || !json.HasKey(key)) {
            std::abort();  // keys are unique and each is found
        }
        for (auto read : {+[](const ZrJson&j, const std::string&k) { j.GetInt32(k); },
                          +[](const ZrJson&j, const std::string&k) { j.GetInt64(k); },
                          +[](const ZrJson&j, const std::string&k) { j.GetString(k); }}) {
            try {
                read(json, key);
            } catch (const JsonConversionError&) {
            }
        }
        if (auto nested = json.GetJson(key); nested && depth < 8) {
            ReadObject(*nested, depth + 1);
        }
        if (auto list = json.GetList(key); list && depth < 8) {
            for (const ZrJson::Value& element : *list) {
                ReadValue(element, depth + 1);
            }
        }
    }
}

void ReadValue(const ZrJson::Value& value, int depth) {
    for (auto read : {+[](const ZrJson::Value& v) { ZrJson::ToInt32(v); },
                      +[](const ZrJson::Value& v) { ZrJson::ToInt64(v); },
                      +[](const ZrJson::Value& v) { ZrJson::ToString(v); }}) {
        try {
            read(value);
        } catch (const JsonConversionError&) {
        }
    }
    if (const auto* object = std::get_if<std::shared_ptr<const ZrJson>>(&value.data); object && *object) {
        ReadObject(**object, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::shared_ptr<const ZrJson> json = ZrJson::ParseJson(text)) {
        ReadObject(*json, 0);
    }
    return 0;
}
