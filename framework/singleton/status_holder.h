#pragma once
// The base of every saved record type T: a Status that keeps T's single instance. The instance is
// made on first use, initialised by its own Initialize(), and then starts at format version 0
// whatever Initialize did; loading a saved record sets the version afterwards.

#include <memory>

#include "framework/save/status.h"
#include "framework/values/sec_value_int32.h"

namespace framework {

template <typename T>
class StatusHolder : public Status {
public:
    static T& Instance() {
        if (!s_instance) {
            s_instance.reset(new T());
            s_instance->Initialize();
            s_instance->LocalVersion = SecValueInt32::Single(0);
        }
        return *s_instance;
    }

    // The record's format version: the saved one after Load, the current one after Save.
    SecValueInt32 LocalVersion;

private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace framework
