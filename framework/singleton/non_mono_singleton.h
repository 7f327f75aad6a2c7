#pragma once
// NonMonoSingleton<T>: a plain-object singleton, made with T's parameterless constructor on first
// use and kept until the process ends.

#include <memory>

namespace framework {

template <typename T>
class NonMonoSingleton {
public:
    static T& Instance() {
        if (!_Instance) {
            _Instance.reset(new T());
        }
        return *_Instance;
    }

    virtual ~NonMonoSingleton() = default;

private:
    static inline std::unique_ptr<T> _Instance;
};

}  // namespace framework
