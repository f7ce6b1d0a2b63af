#pragma once
// The close-friend dialog of the hall's wedding building: a woman applies to become another
// player's close friend, ends the bond, changes the pair's close-friend ring, looks at the
// bond's page and wears friendship badges. Eight screens (main, three of information, apply,
// end the bond, the page, change ring), the hall bar, the partner-name chooser and the music
// banner of the wedding dialogs, and a flying fox beside it. Split: IntimateFriendDlg.cpp
// (creation, screens, ring entries), IntimateFriendSend.cpp (the requests, confirmations,
// answers and the partner's ring request), IntimateFriendPage.cpp (the page and the badges),
// IntimateFriendTables.cpp (rings, badges, stars).
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"
#include "dialog/lovers/WeddingHallParts.h"
#include "net/Msg.h"

class CBodyReader;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CIntimateFriendDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "IntimateFriend\\IntimateFriend.xml";
    static constexpr const char* kFoxSkeleton = "1000238_feixing_one_1.hrc";
    static constexpr const char* kFoxMesh = "1000238_feixing_one_1.msh";
    static constexpr int32_t kFoxMotion = 122;
    static constexpr int kScreens = 8;
    static constexpr int kScreenButtons = 7;
    static constexpr int kRings = 11;
    static constexpr int kBadges = 5;
    static constexpr int32_t kFirstBadgeItem = 100163;
    static constexpr size_t kVowField = 260;
    static constexpr size_t kNameField = 33;
    enum EScreen { SCREEN_MAIN = 0, SCREEN_APPLY = 4, SCREEN_END = 5, SCREEN_PAGE = 6, SCREEN_CHANGE_RING = 7 };

    // Close-friend ring r (1 to 11): its item and its name in the bag and in the ring table.
    static int32_t RingItemOf(int ring);
    static const char* RingNameOf(int ring);
    // Ring r's name in the partner's ring-change request; "" outside 1 to 11.
    static const char* RequestRingNameOf(int ring);
    // The close-friend ring of an item; 0 for another item.
    static uint8_t RingOfItem(int32_t itemId);
    // Badge n's name (1 to 5); "error" for another number.
    static const char* BadgeNameOf(int badge);
    // The star picture of a bond's level.
    static const char* StarPictureOf(int level);
    // How many badges a bond's level allows (1 to 5).
    static int BadgeButtonsOf(int level);

    CIntimateFriendDlg();
    ~CIntimateFriendDlg() override;

    void ShowContents() override;
    void HideContents() override;
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    // Leaves for the hall's exit (code 13) without the leave effect.
    void Close() override;

    void OnApplyAck(CMsg& msg);      // 6501
    void OnBreakUpAck(CMsg& msg);    // 6503
    void OnChangeRingAck(CMsg& msg); // 6507
    void OnInfoAck(CMsg& msg);       // 6515
    void OnBadgeInfoAck(CMsg& msg);  // 6517
    void OnBadgeAck(CMsg& msg);      // 14003

    void OnScreenButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBack(int code, Ctl2D::ICtlInput* sender, int value);
    void OnQuit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRingListBtn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRingListSelect(Ctl2D::ICtlInput* list, int index);
    void OnBadgeListBtn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBadgeListSelect(Ctl2D::ICtlInput* list, int index);
    void OnHonour(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourEquip(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHonourUnload(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConfirmSend(int answer);
    void OnConfirmChangeRing(int answer);
    void OnRingRequestAnswer(int answer);

    // What the tests read.
    int GetPendingScreen() const { return m_pendingScreen; }
    int GetChosenEntry() const { return m_chosenEntry; }
    int GetRingEntryCount() const { return m_ringEntries; }
    const std::string& GetRingEntryName(int i) const { return m_ringEntryNames[i]; }
    int GetChosenBadge() const { return m_chosenBadge; }
    int GetBadgeButtons() const { return m_badgeButtons; }
    int32_t GetWornBadge() const { return m_wornBadge; }
    const std::string& GetStarPicture() const { return m_starPicture; }
    CWeddingHallParts& Parts() { return m_parts; }

private:
    void ShowScreen(int screen);
    void FillRingEntries();
    void FillBadges();
    void ShowOwnRingName(const char* label);
    // The ring whose name matches the chosen entry's item name; 0 for none.
    uint8_t ChosenRing() const;
    void Confirm(const std::string& text, int kind, void (CIntimateFriendDlg::*onAnswer)(int));
    void SendBadge(uint8_t wear);
    void ShowBadgeName(int badge);
    bool ReadFriend(CBodyReader& r, CPlayerInfo& record, std::string& name);
    uint8_t OwnRing() const;
    std::string OwnFriendName() const;

    CWeddingHallParts m_parts{this};
    int m_pendingScreen = 0;
    uint8_t m_screenChanged = 0;
    int m_chosenEntry = -1; // no entry picked yet
    int m_ringEntries = 0;
    uint8_t m_ringEntryRings[kRings] = {};
    std::string m_ringEntryNames[kRings];
    CMsg m_held;
    uint8_t m_requestKind = 0, m_requestRing = 0;
    int m_chosenBadge = -1;
    uint8_t m_askedBadge = 0;
    int m_badgeButtons = kBadges; // buttons the badge list shows
    int32_t m_wornBadge = 0;
    std::string m_starPicture;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
