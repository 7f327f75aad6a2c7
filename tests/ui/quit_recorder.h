#pragma once
// A native bridge that only counts the app's quits, for tests of notices that end the game.

#include <functional>
#include <string>

#include "framework/native/native_bridge.h"

namespace uitest {

class QuitRecorder : public framework::NativeBridge {
public:
    void RunOnUiThread(const std::string&, std::function<void()> act) override { act(); }
    void CallText(const std::string&, const std::string&, std::function<void(std::string)>) override {}
    void CallBool(const std::string&, const std::string&, std::function<void(bool)>) override {}
    void CallVoid(const std::string&, const std::string&) override {}
    void Quit() override { ++quits; }
    int quits = 0;
};

}  // namespace uitest
