#pragma once
// The yes and the no of a question: each runs at most once, and either answer clears both, so a
// question closed after its yes never runs its no.

#include <functional>
#include <utility>

namespace ui {

class QuestionAnswers {
public:
    void Set(std::function<void()> yes, std::function<void()> no) {
        m_yes = std::move(yes);
        m_no = std::move(no);
    }
    void Yes() { Run(m_yes); }
    void No() { Run(m_no); }

private:
    void Run(std::function<void()>& answer) {
        std::function<void()> chosen = std::move(answer);
        m_yes = nullptr;
        m_no = nullptr;
        if (chosen) {
            chosen();
        }
    }

    std::function<void()> m_yes;
    std::function<void()> m_no;
};

}  // namespace ui
