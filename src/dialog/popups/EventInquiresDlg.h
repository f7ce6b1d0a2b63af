#pragma once
// The information desk of the PK match event in the dialog layer: the match list (61002/61003,
// eight rows a page), the sign-up page (61000/61001, only on the PK channel) and the flower page
// (61007/61008 bettors, 61009/61010 own gifts five a page, 61004/61005 giving flowers). List
// requests are limited to one per 5 s. The owner state runs it, passes it 61001, 61003, 61005,
// 61008 and 61010 and deletes it once closed.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/popups/EventLists.h"
#include "dialog/popups/EventPager.h"

namespace Ctl2D {
class CCtlListCtrl;
}

class CEventInquiresDlg : public CDlgBase {
public:
    static constexpr const char* kFolder = "EventInquires\\";
    static constexpr const char* kLayout = "EventInquires\\EventInquires.xml";
    static constexpr uint16_t kMsgSignUp = 61000;
    static constexpr uint16_t kMsgSignUpResult = 61001;
    static constexpr uint16_t kMsgAskMatches = 61002;
    static constexpr uint16_t kMsgMatches = 61003;
    static constexpr uint16_t kMsgGive = 61004;
    static constexpr uint16_t kMsgGiveResult = 61005;
    static constexpr uint16_t kMsgAskBettors = 61007;
    static constexpr uint16_t kMsgBettors = 61008;
    static constexpr uint16_t kMsgAskGifts = 61009;
    static constexpr uint16_t kMsgGifts = 61010;
    static constexpr uint32_t kRequestInterval = 5000;
    static constexpr int kMatchRows = 8;
    static constexpr int kGiftRows = 5;
    static constexpr uint32_t kPageCurrent = 0xFFFF7E00;
    static constexpr uint32_t kPageOther = 0xFFFFFCA5;
    static constexpr uint32_t kPageBeyond = 0xFFC4C4C4;

    CEventInquiresDlg();
    ~CEventInquiresDlg() override; // releases the dialog layer

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    bool IsMailRequested() const { return m_mail != 0; }
    void SetMailRequested(uint8_t value) { m_mail = value; }
    // Closes and releases the desk's pictures (the owner calls it when it leaves).
    void CloseAndUnload();

    // Handlers bound to the layout.
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSign(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBackFromFlowers(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMatchPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGiftPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSignUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRefresh(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGive(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuy(int code, Ctl2D::ICtlInput* sender, int value);
    void OnContestantRow(Ctl2D::ICtlInput* list, int row);

    // Sends 61002 when 5 s have passed since the last noted request; otherwise a notice and the
    // noted time cleared, so that the next click is sent.
    void RequestMatches();

    const eventdesk::SMatchList& GetMatches() const { return m_matches; }
    const std::vector<eventdesk::SBettor>& GetBettors() const { return m_bettors; }
    const std::vector<eventdesk::SGift>& GetGifts() const { return m_gifts; }
    const CEventPager& GetMatchPager() const { return m_matchPager; }
    const CEventPager& GetGiftPager() const { return m_giftPager; }
    int GetChosenMatch() const { return m_chosen; }
    // The state picture a match row shows ("" for none).
    const std::string& GetRowPicture(int row) const { return m_rowPictures[row]; }
    const std::string& GetGiftPicture(int row) const { return m_giftPictures[row]; }

private:
    void ShowPage(const char* name);
    void FillMatches();
    void FillGifts();
    void FillBettors();
    void ShowPageButtons(const char* stem, const CEventPager& pager, bool newBlock);
    void OpenFlowers(int match);
    void OnSignUpResult(CMsg* msg);
    void OnGiveResult(CMsg* msg);
    void SetCellPicture(Ctl2D::CCtlListCtrl* list, int row, int column, const char* frameList);

    eventdesk::SMatchList m_matches;
    std::vector<eventdesk::SBettor> m_bettors;
    int32_t m_bettorTotal = 0;
    std::vector<eventdesk::SGift> m_gifts;
    CEventPager m_matchPager{kMatchRows};
    CEventPager m_giftPager{kGiftRows};
    int m_chosen = -1;
    Ctl2D::CCtlBase* m_chosenButton = nullptr;
    uint32_t m_lastRequest = 0;
    uint8_t m_mail = 0;
    std::string m_rowPictures[kMatchRows];
    std::string m_giftPictures[kGiftRows];
    Ctl2D::CCtlListCtrl* m_matchList = nullptr;
    Ctl2D::CCtlListCtrl* m_bettorList = nullptr;
    Ctl2D::CCtlListCtrl* m_contestants = nullptr;
};
