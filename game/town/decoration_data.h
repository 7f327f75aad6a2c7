#pragma once
// The town decoration tables "Data/Deco_front", "Data/Deco_back" and "Data/Deco_sky": one row per
// decoration, kept in file order; a row's position is the index its slots store.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/data_file.h"
#include "framework/text/language_free_text.h"
#include "framework/values/sec_value_int32.h"
#include "game/core/zr_resource.h"

namespace game {

class DecorationDataRow {
public:
    DecorationDataRow(int32_t index, std::string nameKey, ZrResource price, int32_t decoPoint, int32_t size,
                      std::string spriteName, std::string skin);

    int32_t Index;
    framework::SecValueInt32 DecoPoint;
    int32_t Size;
    std::string SpriteName;
    std::string Skin;

    // The name in the current language.
    std::string Name() const { return m_name.Get(); }
    const std::string& NameKey() const { return m_name.Key(); }
    // A fresh copy the caller may spend; the row keeps its own.
    ZrResource Price() const { return m_price.Clone(); }
    // A tenth of the price, truncated.
    ZrResource SellPrice() const { return ZrResource(m_price.Type(), m_price.Amount() / 10); }
    // A skin name of more than one character: drawn as a skeleton with that skin.
    bool IsSkeleton() const { return Skin.size() > 1; }
    bool IsImage() const { return !IsSkeleton(); }

private:
    mutable framework::LanguageFreeText m_name;
    ZrResource m_price;
};

class DecorationData : public framework::DataFile {
public:
    // layer: "front", "back" or "sky".
    explicit DecorationData(const std::string& layer);
    DecorationData(const std::string& layer, Loader loader);

    // Opening again starts the rows afresh.
    void prepare() override;
    void readRow(framework::RowReader& reader, bool isTrueRead) override;

    // The row at list position idx, reading on up to it when needed; nullptr beyond the table.
    const DecorationDataRow* Get(int32_t idx);
    int32_t Count() { return Length(); }

private:
    std::vector<std::unique_ptr<DecorationDataRow>> m_rows;
};

}  // namespace game
