/*
 * Gives a hero's hit a missile and delays the arrival. ArcherView wraps the impact callback, so a
 * hit on the view's clock takes a missile from the shared Flights; once fired, that missile waits
 * there until Advance has used up its flight time. The view's clock and the Flights' clock are
 * separate, so a caller must advance both. The Flights must outlive the makers, the views and
 * their pending attacks, which refer to it.
 */
#pragma once
// Missiles for tests and benchmarks: hero figures whose attacks fire a missile at their hit, and
// the missiles in flight, each landing a fixed time after it was fired, moved by the caller.

#include <functional>
#include <memory>
#include <vector>

#include "game/battle/unit_missile_view_port.h"
#include "tests/game/battle/stand_in_view_makers.h"

namespace game::testing {

// Missiles in flight: each lands flightTime seconds after it was fired.
class Flights {
public:
    explicit Flights(float flightTime = 0.4f) : m_flightTime(flightTime) {}

    class Missile : public UnitMissileViewPort {
    public:
        explicit Missile(Flights& flights) : m_flights(flights) {}
        void Fire(engine::Transform*, engine::Transform*, std::function<void()> arrived,
                  const engine::Vector3&) override {
            m_flights.m_flying.push_back({this, m_flights.m_flightTime, std::move(arrived)});
        }
        void Return() override { m_flights.m_idle.push_back(this); }

    private:
        Flights& m_flights;
    };

    // A missile taken here counts as in flight only once Fire is called on it. m_all owns it for
    // the life of the Flights, and the pointer survives growth of m_all because only the
    // unique_ptrs move.
    UnitMissileViewPort* Take() {
        if (m_idle.empty()) {
            m_all.push_back(std::make_unique<Missile>(*this));
            return m_all.back().get();
        }
        UnitMissileViewPort* missile = m_idle.back();
        m_idle.pop_back();
        return missile;
    }
    void Advance(float delta) {
        for (size_t i = 0; i < m_flying.size();) {
            Flight& flight = m_flying[i];
            flight.left -= delta;
            if (flight.left > 0.0f) {
                ++i;
                continue;
            }
            // The flight leaves the list before its callback runs: arrived may fire another
            // missile, and a reallocation of m_flying would leave the flight reference dangling.
            // The last flight fills the gap, so i stays put to visit it. With 0.4 s of flight and
            // steps of 0.25, 0.15 is left after the first step and the second one lands it.
            std::function<void()> arrived = std::move(flight.arrived);
            UnitMissileViewPort* missile = flight.missile;
            m_flying[i] = std::move(m_flying.back());
            m_flying.pop_back();
            arrived();
            m_idle.push_back(missile);
        }
    }
    size_t InFlight() const { return m_flying.size(); }

private:
    struct Flight {
        UnitMissileViewPort* missile;
        float left;
        std::function<void()> arrived;
    };
    float m_flightTime;
    std::vector<std::unique_ptr<Missile>> m_all;
    std::vector<UnitMissileViewPort*> m_idle;
    std::vector<Flight> m_flying;
};

// A hero figure whose attack fires a missile at its hit.
class ArcherView : public StandInHeroView {
public:
    explicit ArcherView(Flights& flights) : m_flights(flights) {}
    bool AttackMotion(BattleStage stage, float motionTime, const std::vector<UnitMissileDataRow>* missiles,
                      ImpactCallback impact, FinishCallback finish, bool isCritical,
                      int32_t attackSpeedIncrease) override {
        Flights* flights = &m_flights;
        return StandInHeroView::AttackMotion(
            stage, motionTime, missiles,
            [flights, impact = std::move(impact)](UnitMissileViewPort*) { impact(flights->Take()); },
            std::move(finish), isCritical, attackSpeedIncrease);
    }

private:
    Flights& m_flights;
};

class ArcherMakers : public StandInViewMakers {
public:
    explicit ArcherMakers(Flights& flights) : m_flights(flights) {}
    std::shared_ptr<HeroUnitViewPort> MakeHero(const Hero&) override {
        auto view = std::make_shared<ArcherView>(m_flights);
        Heroes.push_back(view);
        return view;
    }

private:
    Flights& m_flights;
};

}  // namespace game::testing
