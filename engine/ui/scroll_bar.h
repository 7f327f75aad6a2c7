#pragma once
// A scroll bar: a foreground sprite laid inside a background sprite, its size the visible part of
// the content and its position the scroll value (0..1). Changing the value runs onChange.

#include "engine/scene/behaviour.h"
#include "engine/ui/event_list.h"

namespace engine {

class Sprite;

class ScrollBar : public Behaviour {
public:
    enum class Direction { Horizontal, Vertical };
    Direction direction = Direction::Vertical;
    Ref<Sprite> foreground;
    Ref<Sprite> background;
    EventList onChange;

    float Value() const { return m_value; }
    void SetValue(float value);
    float BarSize() const { return m_size; }
    void SetBarSize(float size);
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    // Lays the foreground out now.
    void ForceUpdate();

protected:
    void Start() override { ForceUpdate(); }

private:
    float m_value = 0;
    float m_size = 1;
    float m_alpha = 1;
};

}  // namespace engine
