#pragma once
// The agency rankings, ten a page: by level (rank list 2, asked for first) and by sales (rank
// list 1), with the player's own line under the page when the player ranks outside the list.
// Pages already received are drawn again from the store; going forward always asks.
#include <cstdint>

#include "dialog/NetDlgBase.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CSuperStarRankDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\RankDlg\\RankDlg.xml";
    static constexpr uint16_t kMsgLevelRank = 63084;
    static constexpr uint16_t kMsgLevelRankAck = 63085;
    static constexpr uint16_t kMsgSalesRank = 63086;
    static constexpr uint16_t kMsgSalesRankAck = 63087;
    static constexpr int kModeSales = 1;
    static constexpr int kModeLevel = 2;
    static constexpr int kRows = 10;
    // Names longer than this are cut on a character boundary.
    static constexpr size_t kMaxName = 31;

    CSuperStarRankDlg() = default;
    ~CSuperStarRankDlg() override;

    void InitNet() override { SetDefaultEffects(); }
    void CreateControls() override;
    void SetDefaultEffects() { SetEffects(1, 1, 1); }
    void OnNetMsg(CMsg* msg) override;

    void OnRankTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefresh(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    void RequestLevelRank();
    void RequestSalesRank();
    void OnRankAck(CMsg* msg, int mode);
    void UpdatePageButtons();
    void ShowPageLabel();
    void ClearRankRows();
    void FillRankList();

    int GetMode() const { return m_mode; }
    int32_t GetPage() const { return m_page; }
    int32_t GetPageCount() const { return m_pageCount; }

private:
    void Request();
    void Highlight(const char* name, bool on);

    int m_mode = kModeSales;
    int32_t m_page = 0;
    int32_t m_pageCount = 0;
    Ctl2D::CCtlBase* m_pageLabel = nullptr;
    Ctl2D::CCtlBase* m_prev = nullptr;
    Ctl2D::CCtlBase* m_next = nullptr;
    Ctl2D::CCtlBase* m_levelTitle = nullptr;
};
