#pragma once
// What the damage numbers moved by a parallel job share (the dungeon's and the towers'): the list
// of numbers up, the job's arrays kept between frames so that a warm frame allocates nothing, and
// the frame step that hands every number's motion to the job and back, returning the numbers
// whose time is up to their pool.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace battleview {

template <typename Number>
class JobMovedNumbers {
public:
    // The job's view of the numbers: one slot of each array a number, in the list's order.
    struct Arrays {
        std::vector<engine::Transform*> transforms;
        std::vector<float> fade;
        std::vector<float> time;
        std::vector<float> velocity;
        std::vector<uint8_t> fromEnemy;
    };

    const std::vector<engine::Ref<Number>>& Active() const { return m_active; }
    void Add(Number* number) { m_active.push_back(engine::Ref<Number>(number)); }

    // Takes a number out of the list; nothing for one not in it.
    void Remove(const Number* number) {
        const auto it =
            std::find_if(m_active.begin(), m_active.end(),
                         [number](const engine::Ref<Number>& held) { return held.Get() == number; });
        if (it != m_active.end()) {
            m_active.erase(it);
        }
    }

    // One frame. time and fade name the number's fields the job steps (fade none: the job has no
    // fade), besides its m_velocity and m_bFromEnemy; runJob moves the arrays, and a number for
    // which isOver(arrays, i) holds afterwards goes back to its pool.
    template <typename RunJob, typename IsOver>
    void Step(float Number::*time, float Number::*fade, RunJob&& runJob, IsOver&& isOver) {
        dropGone();
        const size_t n = m_active.size();
        if (n == 0) {
            return;
        }
        m_arrays.transforms.resize(n);
        m_arrays.time.resize(n);
        m_arrays.velocity.resize(n);
        m_arrays.fromEnemy.resize(n);
        m_arrays.fade.resize(fade ? n : 0);
        for (size_t i = 0; i < n; ++i) {
            Number* number = m_active[i].Get();
            m_arrays.transforms[i] = number->transform();
            m_arrays.time[i] = number->*time;
            m_arrays.velocity[i] = number->m_velocity;
            m_arrays.fromEnemy[i] = number->m_bFromEnemy ? 1 : 0;
            if (fade) {
                m_arrays.fade[i] = number->*fade;
            }
        }
        runJob(m_arrays);
        bool emptied = false;
        for (size_t i = 0; i < n; ++i) {
            Number* number = m_active[i].Get();
            number->*time = m_arrays.time[i];
            number->m_velocity = m_arrays.velocity[i];
            if (fade) {
                number->*fade = m_arrays.fade[i];
            }
            if (isOver(m_arrays, i)) {
                Number::Return(number);
                m_active[i].Reset();
                emptied = true;
            }
        }
        if (emptied) {
            dropGone();
        }
    }

private:
    void dropGone() {
        std::erase_if(m_active, [](const engine::Ref<Number>& number) { return !number; });
    }

    std::vector<engine::Ref<Number>> m_active;
    Arrays m_arrays;
};

}  // namespace battleview
