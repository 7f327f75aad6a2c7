#pragma once
// The bridge to the platform's native plug-ins: static methods of named plug-in classes, run on
// the platform's UI thread, each taking the application context. A bridge that cannot reach a
// class (or the platform itself) throws NativeBridgeError from the call that sets the call up,
// on the calling thread; what happens inside a call on the UI thread is the plug-in's.

#include <functional>
#include <stdexcept>
#include <string>

namespace framework {

class NativeBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // Runs act on the UI thread. Throws NativeBridgeError when className is unknown.
    virtual void RunOnUiThread(const std::string& className, std::function<void()> act) = 0;

    // Calls the plug-in method on the UI thread: the result goes to the callback there.
    // Throws NativeBridgeError when the class is unknown.
    virtual void CallText(const std::string& className, const std::string& method,
                          std::function<void(std::string)> callback) = 0;
    virtual void CallBool(const std::string& className, const std::string& method,
                          std::function<void(bool)> callback) = 0;
    virtual void CallVoid(const std::string& className, const std::string& method) = 0;
    // Ends the app, on the calling thread.
    virtual void Quit() = 0;
};

}  // namespace framework
