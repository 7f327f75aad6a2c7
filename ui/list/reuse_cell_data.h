#pragma once
// One item of a recycling list: it knows only its position in its grid's list. Popups derive
// their item classes (named ...CellData) from ReuseCellData and add what their cells show.

namespace ui {

class IReuseCellData {
public:
    virtual ~IReuseCellData() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

class ReuseCellData : public IReuseCellData {
public:
    int Index() const override { return m_index; }
    void SetIndex(int index) override { m_index = index; }

private:
    int m_index = 0;
};

}  // namespace ui
