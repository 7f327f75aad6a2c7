#pragma once
// The saved decorations of the town: the slots of the front, back and sky layers, the road shown,
// the time left of automatic soul collection and the levels of the 13 dungeon decorations.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
#include "game/core/saved_record.h"

namespace game {

class DecorationData;
class DecorationDataRow;

// The slots of one layer: per slot the index of the decoration whose first slot it is, or -1
// for a slot that is empty or covered by a decoration starting earlier. Beside it, per slot, the
// row covering it (not saved: Fill rebuilds it from the layer's table after loading).
class DecoIndexWrapper {
public:
    int32_t size() const { return static_cast<int32_t>(m_data.size()); }
    // Appends a slot holding num, with no fill.
    void Add(int32_t num);
    // Rebuilds the fill from the table. A slot whose index the table lacks, or whose decoration
    // would run past the last slot, is left without fill.
    void Fill(DecorationData& dataFile);
    // Every slot without fill (the indices stay).
    void ClearFill();

    bool IsFilled(int32_t idx) const;
    // The row whose first slot is idx; nullptr out of range or for a slot holding -1.
    const DecorationDataRow* Get(int32_t idx) const;
    // The first slot of the decoration covering idx; idx itself when uncovered.
    int32_t getStartIndex(int32_t idx) const;

    bool CanPlace(int32_t idx, const DecorationDataRow& row) const;
    // Places the row at idx when it fits, records a new best decoration point total and counts
    // the decoration built.
    void Place(int32_t idx, const DecorationDataRow& row);
    // Removes the decoration whose first slot is idx; other calls do nothing.
    void Remove(int32_t idx);
    // Moves the decoration starting at lhIdx to rhIdx, or swaps it with the one of the same
    // size starting there.
    bool CanSwitch(int32_t lhIdx, int32_t rhIdx) const;
    void Switch(int32_t lhIdx, int32_t rhIdx);

    int32_t DecorationPoint() const;

    std::vector<int32_t> m_data;
    std::vector<const DecorationDataRow*> m_fillState;

    template <typename Io>
    void Transfer(Io& io) {
        const int32_t count = io.Count(static_cast<int32_t>(m_data.size()), 4, "Decoration slot");
        if constexpr (Io::Loading) {
            m_data.assign(static_cast<size_t>(count), -1);
        }
        for (int32_t& slot : m_data) {
            io.Int(slot);
        }
    }
};

class DecorationStatus : public SavedRecord<DecorationStatus> {
public:
    static constexpr uint32_t Signature = 0xDEC0D60Fu;
    static constexpr int32_t CurrentVersion = 1;
    static constexpr int32_t NumberOfDungeonDecorations = 13;

    void Initialize() override;
    // The loaded slots hold indices only; their fill comes from the tables when they are read.
    void AfterLoad(int32_t version);

    static DecoIndexWrapper& Front() { return Instance().m_front; }
    static DecoIndexWrapper& Back() { return Instance().m_back; }
    static DecoIndexWrapper& Sky() { return Instance().m_sky; }
    static int32_t FrontSize() { return Front().size(); }
    static int32_t BackSize() { return Back().size(); }
    static int32_t SkySize() { return Sky().size(); }
    static int32_t GetDecorationPoint();

    // Adds seconds of automatic soul collection; a negative total becomes 0.
    static void AddAutoCollectTime(int32_t second);
    static bool HasAutoCollect() { return Instance().AutoCollectTimems.Value() > 0; }
    static int64_t AutoCollectRemainTime() { return Instance().AutoCollectTimems.Value() / 1000; }
    // Runs the collection time down by delta seconds; its end lets the dungeon re-check.
    static void Tick(float delta);
    // The level of dungeon decoration type 0..12; nullptr for any other type.
    static framework::SecValueInt32* DungeonDecoLevel(int32_t type);

    template <typename Io>
    void Transfer(Io& io, int32_t version) {
        io.I32(CurrentRoad);
        m_front.Transfer(io);
        m_back.Transfer(io);
        m_sky.Transfer(io);
        if (version >= 1) {
            io.I64(AutoCollectTimems);
        } else if constexpr (Io::Loading) {
            // The first records kept the collection time in seconds.
            float seconds = 0.0f;
            io.Float(seconds);
            AutoCollectTimems.SetValue(static_cast<int64_t>(seconds * 1000.0f));
        } else {
            io.Float(static_cast<float>(AutoCollectTimems.Value()) / 1000.0f);
        }
        for (framework::SecValueInt32& level : DungeonDecoLevels) {
            io.I32(level);
        }
    }

    DecoIndexWrapper m_front;
    DecoIndexWrapper m_back;
    DecoIndexWrapper m_sky;
    framework::SecValueInt64 AutoCollectTimems;
    framework::SecValueInt32 CurrentRoad;
    std::array<framework::SecValueInt32, NumberOfDungeonDecorations> DungeonDecoLevels;
};

}  // namespace game
