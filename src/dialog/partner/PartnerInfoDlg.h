#pragma once
// The own partner team's page: both members with their dancers, the level stars, the two
// counters and the team commands (invite, sign up for the contest, hand the captain's role over,
// dissolve, leave, remove the member), and three columns of the prizes the counters buy. Every
// request goes through the partner team module, which has read each answer (and kept its result
// and refusal text) before the dialog sees it. The community hall and the match lobby open it;
// in the match lobby the commands stay off.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "state/lobby/LobbyHooks.h"
#include "system/render/TextureMgr.h"

class CPlayerInfo;
class CPartnerPrize;
struct PartnerTeamRecord;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CPartnerInfoDlg : public CDlgBase, public ILobbyDialog {
public:
    static constexpr const char* kLayout = "Partner\\PartnerInfoDlg\\dialog.xml";
    static constexpr const char* kFolder = "Partner\\PartnerInfoDlg\\";
    static constexpr const char* kGems = "Partner\\PartnerInfoDlg\\gems.an";
    static constexpr const char* kEmptyEmblem = "Partner\\PartnerInfoDlg\\empty.an";
    static constexpr int kButtons = 11, kLabels = 43, kColumns = 3, kStars = 10, kSlots = 3;
    static constexpr int kPrizeNames = 13;
    static constexpr uint16_t kUnknownPoints = 65535;
    static constexpr uint16_t kUnknownLevel = 65535;
    static constexpr uint32_t kNameLineColour = 0xFF906955u;
    static constexpr uint32_t kFriendColour = 0xFF7A000Eu;
    static constexpr uint32_t kSuperLevelColour = 0xFFFF7600u;
    static constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u;
    static constexpr int32_t kMotionAlone = 3, kMotionPair = 80;
    static constexpr uint8_t kViewAlone = 2, kViewPair = 8;
    static constexpr uint16_t kMsgItemList = 7018, kMsgItemListRequest = 7017, kMsgOwnInfo = 2000;
    // The prize names by prize index (the order of the prize list).
    static const char* const kPrizeNameTable[kPrizeNames];

    CPartnerInfoDlg();
    ~CPartnerInfoDlg() override;

    // IUIDialog through the dialog base.
    void Run() override { CDlgBase::Run(); }
    bool IsClosed() const override { return CDlgBase::IsClosed(); }
    void OnEscape() override { CDlgBase::OnEscape(); }
    void Close() override;

    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // Team level 0..12 and stars from the points.
    static int32_t LevelOfPoints(uint16_t points);
    static int32_t StarsOfPoints(uint16_t points);

    // Buttons.
    void OnBtnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnExchange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnSignUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCancelSignUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnTransferCaptain(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnDisband(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnLeave(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnInvite(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnKick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendPicked(Ctl2D::ICtlInput* sender, int value);
    void OnBtnFriendList(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInviteButtons(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSelectColumn(int code, Ctl2D::ICtlInput* sender, int value);

    // The questions' answers (1 is OK).
    void OnExchangeConfirm(int answer);
    void OnTransferConfirm(int answer);
    void OnDisbandConfirm(int answer);
    void OnKickConfirm(int answer);
    void OnLeaveConfirm(int answer);
    void OnExchangeNoticeClosed(int answer);

    // The module's answers.
    void OnTeamInfoAck();       // 12001
    void OnKickAck();           // 12015
    void OnLeaveAck();          // 12023
    void OnInviteAccepted();    // 12011
    void OnDisbandAck();        // 12009
    void OnTransferAck();       // 12007
    void OnSignUpAck();         // 12019
    void OnExchangeAck();       // 12017
    void OnCancelSignUpAck();   // 12021

    void FillTeamPage(const PartnerTeamRecord& team, const CPlayerInfo* first, const CPlayerInfo* second);
    void FillPrizePage(const PartnerTeamRecord& team);
    void FillFriendList();
    // A column's description (row = prize item - 100986) and its required prize's picture.
    void FillPrizeColumn(int column, int32_t row, int32_t requiredSlot);

    uint16_t GetPageEnd() const { return m_pageEnd; }
    int32_t GetSelectedColumn() const { return m_selected; }
    bool IsExchangeable(int column) const { return column >= 0 && column < kColumns && m_exchangeable[column] != 0; }
    // The prize index the exchange question asked about last (-1 none).
    int32_t GetAskedPrize() const { return m_askedPrize; }

private:
    Ctl2D::CCtlBase* Button(int n) const;
    Ctl2D::CCtlBase* Label(int n) const;
    int32_t PrizeCount() const;
    const CPartnerPrize* PrizeAt(int32_t index) const;
    void Confirm(const std::string& text, void (CPartnerInfoDlg::*answer)(int));
    // The name line of a shown member (labels 14 and 15) and its special-level emblem.
    void FillNameLine(int label, const char* emblem, const char* name, uint16_t level);
    void ShowMembers(const CPlayerInfo* first, const CPlayerInfo* second);
    void EnableCommands(const PartnerTeamRecord& team);
    void RefreshPageButtons();
    void ShowCounters(const PartnerTeamRecord& team);
    void Refresh();

    uint16_t m_pageEnd = 2;
    int32_t m_selected = -1;
    uint8_t m_exchangeable[kColumns] = {};
    int32_t m_askedPrize = -1;
    std::vector<STexRect> m_gems;
    std::vector<STexRect> m_levelPics[5];
    std::unique_ptr<CPlayerInfo> m_first, m_second;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
