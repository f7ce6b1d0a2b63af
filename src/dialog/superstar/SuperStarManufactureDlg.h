#pragma once
// The recording studio of the player's own agency: an idle star produces records, films or
// magazines for half an hour to four hours. The list shows the own stars with their stocks and
// each producing star's time left, output so far and bar; a product button opens the setting
// window (duration, output, cost, expected sales), which warns when the shelves will not hold the
// output; a producing star's speed-up button opens the speed-up panel. The agency screen opens it
// from REC_btn and hands it every server message after its own handling.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/NetDlgBase.h"

class CSpeedUpPanel;
class CStateSuperStar;
struct SuperStarInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

class CSuperStarManufactureDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\ManufactureDlg\\ManufactureDlg.xml";
    static constexpr const char* kFolder = "SuperStarDialog\\ManufactureDlg\\";
    static constexpr uint16_t kMsgProduce = 63051, kMsgProduceAck = 63052;
    static constexpr uint16_t kMsgSpeedUp = 63088, kMsgSpeedUpAck = 63089;
    static constexpr uint16_t kNoticeStarsChanged = 63202;
    static constexpr uint32_t kGroupProduction = 5;
    static constexpr int32_t kDurations = 8; // half an hour to four hours
    static constexpr int kAnswerOk = 3;
    static constexpr const char* kAskNoSpace =
        "您目前销售该商品的栏位不足以存放此次的产量。请确保生产完成后有足够的空间，否则收获后存放不下的商品会被抛弃，是否确定要生产？";
    static constexpr const char* kAskNoShelf =
        "您已经没有多余的货架栏位销售新的商品了。请确保生产完成后有空余的空间，否则收获后只能全部抛弃，是否确定要生产？";
    // The four row-button groups (one button per visible row of the star list).
    static constexpr const char* kRowGroups[4] = {"Record", "Film", "Magazine", "SpeedUp"};

    // `state` (not owned) holds the company table and the shelves; null in a test without them
    // (then the table reads 0 and no shelf is free).
    explicit CSuperStarManufactureDlg(CStateSuperStar* state = nullptr);
    ~CSuperStarManufactureDlg() override;

    void InitNet() override { RegisterHandlers(); }
    void CreateControls() override;
    void Update() override;

    int32_t GetProductKind() const { return m_kind; }
    int32_t GetPriceSlot() const { return m_priceSlot; }
    int32_t GetSettingRow() const { return m_settingRow; }
    int32_t GetSpeedUpStar() const { return m_speedUpStar; }
    CSpeedUpPanel* GetPanel() const { return m_panel.get(); }

    // Products of a production `minutes` long with `remaining` seconds left of `output`: the
    // whole output once nothing is left, or when the production has no length.
    static int32_t ProducedSoFar(uint32_t remaining, int32_t minutes, int32_t output);

    // The handlers (public for the tests' direct calls; people reach them by clicks).
    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRecord(Ctl2D::ICtlInput* sender, int position);
    void OnFilm(Ctl2D::ICtlInput* sender, int position);
    void OnMagazine(Ctl2D::ICtlInput* sender, int position);
    void OnRowSpeedUp(Ctl2D::ICtlInput* sender, int position);
    void OnSettingEnter(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSettingCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDropdown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnProduceTimeSelect(Ctl2D::ICtlInput* sender, int row);
    void OnProduceTimeClick(Ctl2D::ICtlInput* sender, int row);
    void OnProduceConfirmed(int answer);
    void OnSpeedUp(int row);

private:
    void RegisterHandlers();
    void OnProduceAck(CMsg* msg);
    void OnStarsChanged(CMsg* msg);

    void RefreshStarList();
    void FillStarRows(int32_t& row, int32_t state);
    void OpenSetting(int32_t row, int32_t kind, int32_t priceSlot, int32_t tech);
    void CloseSetting();
    void SelectDuration(int32_t row);
    // The visible button of a row-button group (null when hidden or absent).
    Ctl2D::CCtlBase* RowButton(int group, int32_t position) const;
    void ShowRowButton(int group, int32_t position, bool shown);
    Ctl2D::CCtlBase* Bar(int32_t position) const;
    // The star of list row `row` (by its name in column 0).
    SuperStarInfo* StarOfRow(int32_t row) const;
    SuperStarInfo* SettingStar() const;
    int32_t CompanyColumn(int column) const;
    int32_t VisibleRows() const;
    Ctl2D::CCtlReportList* StarList() const;
    Ctl2D::CCtlReportList* TimeList() const;
    void Ask(const std::string& text, void (CSuperStarManufactureDlg::*answer)(int));

    CStateSuperStar* m_state;
    int32_t m_settingRow = 0;
    int32_t m_kind = 1;
    int32_t m_priceSlot = 1;
    int32_t m_tech = 0;
    std::unique_ptr<CSpeedUpPanel> m_panel;
    int32_t m_speedUpStar = 0;
    // The product kind whose bar picture each row's bar shows (set only when it changes).
    std::vector<int32_t> m_barKinds;
    // Cleared by the destructor: answers to questions that come after the dialog has gone do
    // nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
