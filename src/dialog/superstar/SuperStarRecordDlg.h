#pragma once
// The file of the player's own stars, one star at a time: its 3D figure in its clothes, name,
// level, attributes, growth and experience, the four clothes it wears and a bag of its other
// items (eight a page, filtered by kind). From here the player dresses and undresses the star,
// renews expired items, levels it up and dismisses it. The dialog reads its answers in its own
// message switch (most through the star store, then redraws): nothing is locked meanwhile.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/superstar/SuperStarInfo.h"
#include "dialog/NetDlgBase.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CSuperStarRecordDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\RecordDlg\\RecordDlg.xml";
    static constexpr uint16_t kMsgMyStarsAck = 63004, kMsgPutOnAck = 63014, kMsgTakeOffAck = 63016;
    static constexpr uint16_t kMsgBuyAck = 63020, kMsgShelves = 63035;
    static constexpr uint16_t kMsgDismiss = 63080, kMsgDismissAck = 63081;
    static constexpr uint16_t kMsgLevelUp = 63082, kMsgLevelUpAck = 63083;
    static constexpr int kBagSlots = 8, kDressButtons = 4, kWornViews = 9, kTabs = 10;
    static constexpr int32_t kAllKinds = 255;
    static constexpr int kAnswerOk = 3;
    static constexpr const char* kDaysLeft = "\n剩余天数:";
    static constexpr const char* kAskRenew = "要续费该物品 ?";
    static constexpr const char* kAskDismiss = "明星解约后其道具将全部删除，并且无法恢复。是否确定将明星删除？";
    // The worn views (the first four show kinds 0-3) and the kind tabs with their kinds.
    static const char* const kWornViewNames[kWornViews];
    static const char* const kTabNames[kTabs];
    static const int32_t kTabKinds[kTabs];

    CSuperStarRecordDlg();
    ~CSuperStarRecordDlg() override;

    void InitNet() override { SetDefaultEffects(); }
    void SetDefaultEffects();
    void CreateControls() override;
    void OnNetMsg(CMsg* msg) override;

    int32_t GetPosition() const { return m_position; }
    int32_t GetPage() const { return m_page; }
    int32_t GetPageCount() const { return m_pageCount; }
    int32_t GetKindFilter() const { return m_kind; }

    void RefreshStar();
    // The handlers (public for the tests' direct calls; people reach them by clicks).
    void OnPrevStar(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextStar(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageLeft(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageRight(int code, Ctl2D::ICtlInput* sender, int value);
    void OnKindTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnWear(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewConfirm(int answer);
    void OnBtnTakeOff(int code, Ctl2D::ICtlInput* sender, int value);
    void SendLevelUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnDismiss(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDismissConfirm(int answer);
    void OnRecordClose(int code, Ctl2D::ICtlInput* sender, int value);

private:
    // What a select or dress button carries.
    struct SButtonItem {
        int32_t itemId = 0;
        int32_t kind = 0;
        bool valid = false;
    };

    void OnDismissAck(CMsg& msg);
    void OnLevelUpAck(CMsg& msg);
    void UpdateStarButtons();
    void ClearBag();
    void ClearWorn();
    void ShowStats();
    void ShowWorn();
    void FillBag();
    void ShowPageNumber();
    void ShowPreview();
    void SelectTab(int32_t kind);
    SuperStarInfo* CurrentStar() const;
    Ctl2D::CCtlAvtShow* Show(const char* name) const;

    int32_t m_position = 0;
    int32_t m_count = 0;
    int32_t m_kind = kAllKinds;
    int32_t m_page = 0;
    int32_t m_pageCount = 0;
    int32_t m_chosenItem = 0;
    std::vector<StarItem> m_items;
    // By slot (select buttons) and by kind 0-3 (dress buttons); the controls are found by name
    // at each use.
    SButtonItem m_select[kBagSlots];
    SButtonItem m_dress[kDressButtons];
    // Cleared by the destructor: answers to questions that come after the dialog has gone do
    // nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
