#pragma once
// Game state 17, the web screen: one of thirteen pages of the game's web sites, opened in the
// desktop's browser over a placeholder of the screen (the page host of the web browse control),
// or the ranking screen (kind 4), or both (kind 11). Other screens store the page kind (and a
// query for some kinds) in the options record before they ask for the state; it leaves through
// a fade, normally to the state it came from. The ranking lists and the rank page's side
// buttons are added to this screen by their own parts.
#include <cstdint>
#include <memory>
#include <string>

#include "state/StateBase.h"

class CMsg;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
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
    };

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

    // What tests read.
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
    // Outlives the state for the notice listeners it leaves behind.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
