#pragma once
// Game state 17, the web screen: one of thirteen pages of the game's web sites, opened in the
// desktop's browser over a placeholder of the screen (the page host of the web browse control),
// or the ranking screen (kind 4), or both (kind 11). Other screens store the page kind (and a
// query for some kinds) in the options record before they ask for the state; it leaves through
// a fade, normally to the state it came from. The ranking screen shows nine server-side lists
// ten rows a page (StateWebRank.cpp) and side buttons to the hall's places, and answers the
// love-house invitations (StateWebShortcuts.cpp).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "state/StateBase.h"
#include "state/family/FamilyCohabitInvite.h"
#include "state/web/RankRows.h"

class CMsg;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CCtlWebBrowse;
class ICtlInput;
} // namespace Ctl2D

// The address of page `kind` (0..12) with `area` (kind 0) and `query` (kinds 6, 7, 8, 11);
// "" for a kind above 12 or a site whose host setting names no host.
std::string WebPageAddress(int kind, uint8_t area, const std::string& query);
// The host setting of the site that serves page `kind` (null above 12).
const char* WebPageHostKey(int kind);

class CStateWeb : public IState {
public:
    static constexpr int kStateId = 17;
    static constexpr int kStateServerSelection = 2;
    static constexpr int kStateMatchLobby = 4;
    static constexpr int kStateHall = 16;
    static constexpr int kLastReturnState = 27;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr int kPageRanking = 4;
    static constexpr int kPageStar = 1;
    static constexpr int kPageMatch = 10;
    static constexpr int kPageBlog = 11;
    static constexpr int kPageShop = 12;
    static constexpr int kLastPage = 12;
    static constexpr const char* kLayout = "StateWeb\\StateWeb.xml";
    static constexpr const char* kPackage = "datas\\ui.bin";
    static constexpr const char* kSource = ".\\state\\StateWeb";
    static constexpr const char* kCreateFailed = "Fail to create web browser!";
    static constexpr const char* kMatchOverText = "本轮大赛已经结束,相关大赛信息请关注官方公告";
    static const char* const kListPictures[7];
    enum : uint16_t {
        kMsgEnterChannel = 1004,
        kMsgEnterChannelAck = 1005,
        kMsgIntegratePage = 55000,
        kMsgMyRank = 55014,
        kMsgIntegrateCount = 55020,
        kMsgIntegrateCountAck = 55021,
        kMsgMyRankAck = 55015,
        kMsgAddFriend = 2033,
        kMsgAddFriendAck = 2034,
    };
    // The page labels' colours and the integrate movement's.
    static constexpr uint32_t kLabelColour = 0xFFFFFCA5, kLabelShadow = 0xFF5E242A, kLabelSelected = 0xFFFF7E00,
                              kLabelGrey = 0xFFC4C4C4, kRiseColour = 0xFFDD0000, kDropColour = 0xFF00981B,
                              kTopNameColour = 0xFFFF7600;
    static constexpr int kPageLabels = 5;
    static constexpr const char* kRankPopMenu = "StateWeb\\PopMenu.xml";
    static constexpr const char* kAddFriendFailed = "添加好友失败或该用户已在好友列表中";
    // The hall actions the rank page's shortcuts leave with.
    static constexpr int kStateMyHouse = 15, kStateFamilyCenter = 23, kStateCohabitHouse = 26;
    static constexpr int kHallActionMyHouse = 27; // also the move into the love house

    CStateWeb();
    ~CStateWeb() override;

    void LoadPicFolders() override;
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    void OnBack() override;
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    // Buttons.
    void OnCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBackClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnGetRewardClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEnterClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChannelEntryAck(CMsg& msg); // 1005
    // The placeholder shows again once the notice over it is answered.
    void ShowWebPos(int answer);

    // Starts the fade out to the next state; `always`: without the return-state condition.
    void Leave(bool always);
    // The award exchange dialog the rank page opens (ignored while one is open).
    void OpenExchangeAward(IUIDialog* dialog);

    // The ranking lists.
    void OnIntegrateCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLevelCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAngelCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWinCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCharmCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnOnlineCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFamousCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAdmireCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnIntimateCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageNumberClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLeftPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRightPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFirstPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLastPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRankListClick(Ctl2D::ICtlInput* sender, int row); // a right press on a row
    void OnViewPlayerInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSendMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRankPageAck(int kind, CMsg& msg); // 55001 ... 55025
    void OnMyRankAck(CMsg& msg);             // 55015
    void OnIntegrateCountAck(CMsg& msg);     // 55021
    void OnAddFriendAck(CMsg& msg);          // 2034
    // Draws page B + S of list `kind` from its cache (ten rows).
    void ShowRankPage(int kind);
    bool IsRowUncached(int kind, int index) const;

    // The rank page's side buttons and the hall's two menus.
    void OnGoFamilyCenter(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHouseMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInfoMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEventInquiryClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRankExitClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplyMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFormalMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplyPop0();
    void OnApplyPop1();
    void OnApplyPop2();
    void OnFormalPop2();
    void OnAwardExchangeClick();
    // Leaves (when the return state allows) and stores the hall action; a flag of -1 and an
    // override of -1 leave those as they are.
    void LeaveWithHallAction(int action, int flag, int nextState);

    // What tests read.
    int GetRankKind() const { return m_rankKind; }
    int GetPageLabel() const { return m_pageLabel; }
    int GetPageBase() const { return m_pageBase; }
    int GetRankOffset() const { return m_rankOffset; }
    int GetIntegrateTotal() const { return m_integrateTotal; }
    const RankRow* GetCachedRow(int kind, int index) const;
    const RankRow* GetMyRow(int kind) const;
    IUIDialog* GetPlayerInfo() const { return m_playerInfo.get(); }
    IUIDialog* GetMail() const { return m_mail.get(); }
    IUIDialog* GetInquiries() const { return m_inquiries.get(); }
    IUIDialog* GetExchange() const { return m_exchange.get(); }
    const CFamilyCohabitInvite& GetCohabitInvite() const { return m_cohabit; }
    Ctl2D::CCtlWebBrowse* GetBrowser() const { return m_browser; }
    const std::string& GetUrl() const { return m_url; }
    int GetReturnState() const { return m_returnState; }
    // The state it came from, as Initialize stores it (tests set another).
    void SetReturnState(int state) { m_returnState = state; }
    int GetNextStateOverride() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving != 0; }
    bool HasNoBrowser() const { return m_noBrowser != 0; }
    IUIDialog* GetRankReward() const { return m_rankReward.get(); }

private:
    static int PageKind();
    void SetVisibility(int kind);
    void StartRankPage();
    void CreateBrowser();
    void RunDialog(std::unique_ptr<IUIDialog>& dialog);
    void HideBrowserUnderNotice();
    void InitRankScreen();
    void BindRankScreen();
    void BindShortcuts();
    void OnRankTab(int kind);
    void LoadRankPage(int kind, int page);
    void SendPageQuery(int kind, int page);
    void ResetPageLabels();
    // Labels B + 1 .. B + 5, the selected one marked, pages past `lastPage` grey; then R and the
    // page load.
    void ShowPageLabels(int lastPage);
    void AfterPaging();
    int LastPageIndex() const;
    std::string PopMenuName() const;
    Ctl2D::CCtlReportList* ShownList() const;

    int m_returnState = 0;
    int m_nextState = -1;
    std::string m_url;
    uint8_t m_noBrowser = 0;
    uint8_t m_leaving = 0;
    int m_shownMusic = -1;
    Ctl2D::CCtlBase* m_place = nullptr;
    Ctl2D::CCtlWebBrowse* m_browser = nullptr; // a child of the placeholder once created
    std::unique_ptr<IUIDialog> m_exchange;
    std::unique_ptr<IUIDialog> m_inquiries;
    std::unique_ptr<IUIDialog> m_rankReward;
    std::unique_ptr<IUIDialog> m_playerInfo;
    std::unique_ptr<IUIDialog> m_mail;
    // The ranking lists: every page received stays for the life of the state.
    std::map<int, std::unique_ptr<RankRow>> m_rankCache[ranklists::kListCount];
    std::unique_ptr<RankRow> m_myRank[ranklists::kListCount];
    // The pages asked for, per list, in the order asked: each answer is filed under its own.
    std::deque<int> m_pendingPages[ranklists::kListCount];
    std::deque<int> m_pendingMine; // the lists of the own-row queries, in the order asked
    int m_rankKind = 0;
    int m_pageLabel = 0;  // S
    int m_pageBase = 0;   // B
    int m_rankOffset = 0; // R
    int m_integrateTotal = 0; // T
    int m_popRow = -1;
    CFamilyCohabitInvite m_cohabit;
    // Outlives the state for the notice listeners it leaves behind.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
