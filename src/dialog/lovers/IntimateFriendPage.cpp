// The close-friend page (6514/6515: both friends, the bond's points, level stars, vow, ring and
// badge) and the friendship badges (6516/6517 the badge's name, 14002/14003 wearing).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "dialog/lovers/LoversMsgs.h"
#include "dialog/lovers/LoversRecords.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace intimatefriendpage {
// Log source name passed with each warning of this file; the method's own name goes beside it.
constexpr const char* kSource = ".\\dialog\\lovers\\IntimateFriendPage";
constexpr const char* kChosenBadgePicture = "IntimateFriend\\buttonHonour2.an";
constexpr const char* kBadgePicture = "IntimateFriend\\buttonHonour1.an";

// Returns the frames by value; without a picture manager the list comes back empty, and callers
// pass it on to the control as it is.
std::vector<STexRect> Frames(const char* picture)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(picture, &frames);
    return frames;
}

void Send(CMsg& msg, int flag)
{
    DataNetSend(msg, flag);
}
} // namespace intimatefriendpage

namespace ifp = intimatefriendpage;

// Reads one player's block of the page in message order: name, gender, base parts, worn items.
// OnInfoAck calls it twice on the same reader, so it must consume exactly one block, or the second
// would start at the wrong place. False means the block was incomplete, and the record must not be
// shown then.
bool CIntimateFriendDlg::ReadFriend(CBodyReader& r, CPlayerInfo& record, std::string& name)
{
    char field[kNameField] = {};
    r.Text(field);
    // The full name goes back through name for the label, while the record keeps a copy cut to its
    // own buffer, less one byte for the terminator.
    name = field;
    const size_t kept = GbkCutLength(name.c_str(), name.size(), sizeof record.m_name - 1);
    std::snprintf(record.m_name, sizeof record.m_name, "%s", name.substr(0, kept).c_str());
    // These values are not used, but they must be read with these widths so that the fields behind
    // them line up.
    uint8_t spare1 = 0, spare2 = 0;
    int32_t spare = 0;
    r >> record.m_gender >> spare1 >> spare2 >> spare;
    r >> record.m_baseParts[1] >> record.m_baseParts[2] >> record.m_baseParts[3] >> record.m_baseParts[5];
    // The friend's body-size class is the standard one, whatever the message says.
    record.m_bodyShape = 1;
    std::vector<int32_t> worn;
    if (!lovers::ReadWornList(r, worn, "CIntimateFriendDlg::OnInfoAck"))
        return false;
    lovers::PlaceWornItems(record, worn, "CIntimateFriendDlg::OnInfoAck");
    // Runs after the worn items are placed, so that the defaults are filled in with the message's
    // clothes already on the record.
    record.FillDefaultDress();
    return r.Ok();
}

// Works in two phases: everything is read into locals, then the controls and members are changed.
// Keep new fields in the first phase, so that a message that ends early cannot leave half a page
// on screen. A non-zero result ends it without notice or log.
void CIntimateFriendDlg::OnInfoAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnInfoAck", "a page without its result changes nothing");
        return;
    }
    if (result != 0)
        return;
    // The whole page is read before anything shows: a short one changes nothing.
    int32_t points = 0, spare = 0;
    uint8_t spareByte = 0, badge = 0, level = 0;
    char vow[kVowField] = {};
    r >> points >> spareByte >> badge >> spare >> level;
    r.Text(vow);
    // Two blocks follow the vow, the player's own first and the friend's second. The own block is
    // read only to reach the friend's; the player's side is drawn from the client's own record
    // instead.
    CPlayerInfo ownBlock, friendRecord;
    std::string ownBlockName, friendName;
    if (!ReadFriend(r, ownBlock, ownBlockName) || !ReadFriend(r, friendRecord, friendName) || !r.Ok()) {
        DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnInfoAck", "a page shorter than its fields changes nothing");
        return;
    }
    // The cast gives null for a missing control or one of another type, and then just this field
    // is skipped.
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("RingNameNow")))
        label->SetTextInt(points);
    // A badge number outside 1 to 5, such as 0, leaves the two badge labels as they were.
    ShowBadgeName(badge);
    // The same count limits the list and the indexes OnBadgeListSelect accepts. Level 12 gives (12
    // - 1) / 5 + 1 = 3, so three buttons are active and indexes 0 to 2 pass.
    m_badgeButtons = BadgeButtonsOf(level);
    if (auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(FindDlgCtl("Ring_List1")))
        list->SetActiveCount(m_badgeButtons);
    familydlg::SetLabel(FindDlgCtl("GGContent"), vow);
    if (const CPlayerInfo* own = familydlg::Own()) {
        lovers::ShowPartner(FindDlgCtl("GGAvt0"), *own);
        familydlg::SetLabel(FindDlgCtl("GGName0"), own->m_name);
    }
    lovers::ShowPartner(FindDlgCtl("GGAvt1"), friendRecord);
    familydlg::SetLabel(FindDlgCtl("GGName1"), friendName);
    // The package is selected before the star picture's frames are fetched; keep this order. Level
    // 12 picks PatchStar3.
    SetCurrentPackage("Datas\\UI.bin");
    m_starPicture = StarPictureOf(level);
    lobbyui::SetFrames(FindDlgCtl("GGPoint"), ifp::Frames(m_starPicture.c_str()));
    // The ring comes from OwnRing, not from the message. With 0 the ring display is left
    // untouched.
    const uint8_t ring = OwnRing();
    if (ring > 0) {
        const CPlayerInfo* own = familydlg::Own();
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("RingAvt"));
        // RingItemOf gives 0 above 11, so such a ring is logged instead of passed on. Ring 3 shows
        // item 26304 - 2 * 2 = 26300. The second argument is 1 only when the own record exists and
        // its gender is 1.
        if (ring > kRings)
            DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnInfoAck",
                           "close-friend ring " + std::to_string(ring) + " has no item; no ring shown");
        else if (show)
            show->ShowItem(RingItemOf(ring), own && own->m_gender == 1 ? 1 : 0);
    }
}

// Shared by the page and the 6517 answer. The range check keeps BadgeNameOf's "error" off the
// labels.
void CIntimateFriendDlg::ShowBadgeName(int badge)
{
    if (badge < 1 || badge > kBadges)
        return;
    for (const char* label : {"RingNameChange", "RingNameChange1"})
        familydlg::SetLabel(FindDlgCtl(label), BadgeNameOf(badge));
}

void CIntimateFriendDlg::OnBadgeListBtn(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(FindDlgCtl("Ring_List1"));
}

// Asks for the name of the badge picked in the list; the labels change only when OnBadgeInfoAck
// gets the answer.
void CIntimateFriendDlg::OnBadgeListSelect(Ctl2D::ICtlInput*, int index)
{
    if (index < 0 || index >= m_badgeButtons)
        return;
    m_askedBadge = uint8_t(index);
    CMsg msg(lovers::kMsgBadgeInfo);
    // The list counts from 0 and the message from 1: index 2 asks for badge 3.
    msg.Write(uint8_t(index + 1));
    ifp::Send(msg, 1);
    ShowCtl(FindDlgCtl("Ring_List1"), false);
}

// Result 3 shows an error, other non-zero results are ignored, and the badge byte is read only
// after a 0.
void CIntimateFriendDlg::OnBadgeInfoAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnBadgeInfoAck", "an answer without its result changes nothing");
        return;
    }
    if (result == 3) {
        familydlg::ShowError("数据库错误");
        return;
    }
    if (result != 0)
        return;
    const uint8_t badge = r.Get<uint8_t>();
    if (!r.Ok() || badge < 1 || badge > kBadges) {
        DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnBadgeInfoAck",
                       "badge " + std::to_string(badge) + " is no badge; nothing shown");
        return;
    }
    ShowBadgeName(badge);
}

// Opens the badge panel and disables merry6 meanwhile. OnHonourCancel undoes both steps, so a
// change to one method needs its counterpart in the other.
void CIntimateFriendDlg::OnHonour(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(FindDlgCtl("merry6"), false);
    ShowCtl(FindDlgCtl("merryHonour"), true);
}

void CIntimateFriendDlg::OnHonourCancel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(FindDlgCtl("merry6"), true);
    ShowCtl(FindDlgCtl("merryHonour"), false);
}

// One handler serves the five badge buttons, buttonHonour0 to buttonHonour4, and finds which was
// pressed by comparing controls. It only records the choice; SendBadge sends it.
void CIntimateFriendDlg::OnHonourButton(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    int index = -1;
    for (int i = 0; i < kBadges; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "buttonHonour%d", i);
        // The null test keeps a sender without a control from matching a button that was not
        // found.
        if (clicked && clicked == FindDlgCtl(name))
            index = i;
    }
    if (index < 0)
        return;
    const std::vector<STexRect> chosen = ifp::Frames(ifp::kChosenBadgePicture);
    const std::vector<STexRect> other = ifp::Frames(ifp::kBadgePicture);
    for (int i = 0; i < kBadges; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "buttonHonour%d", i);
        Ctl2D::CCtlBase* button = FindDlgCtl(name);
        lobbyui::SetFrames(button, i == index ? chosen : other);
        // The chosen button is disabled and the other four enabled, so the previous choice can be
        // pressed again.
        EnableCtl(button, i != index);
    }
    m_chosenBadge = index;
}

// Sends 14002 with the badge's item and 1 to wear it or 0 to take it off. m_wornBadge stays as it
// is until OnBadgeAck reads a success.
void CIntimateFriendDlg::SendBadge(uint8_t wear)
{
    // Before a badge button was pressed there is no badge to send.
    if (m_chosenBadge < 0 || m_chosenBadge >= kBadges)
        return;
    CMsg msg(lovers::kMsgBadge);
    // The choice counts from 0, so button 2 sends item 100163 + 2 = 100165.
    msg.Write(int32_t(kFirstBadgeItem + m_chosenBadge)).Write(wear);
    ifp::Send(msg, 1);
}

void CIntimateFriendDlg::OnHonourEquip(int, Ctl2D::ICtlInput*, int)
{
    SendBadge(1);
}

void CIntimateFriendDlg::OnHonourUnload(int, Ctl2D::ICtlInput*, int)
{
    SendBadge(0);
}

// Results -1 to -5 are refusals with fixed texts, -6 is a refusal that names a badge, 0 is a
// success with item and action, and other results are ignored.
void CIntimateFriendDlg::OnBadgeAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnBadgeAck", "an answer without its result changes nothing");
        return;
    }
    // Ordered by result: -1 is entry 0 and -5 is entry 4, so the order and the range test below
    // belong together.
    static const char* const kTexts[] = {"该徽章未获得", "该徽章已装备", "该徽章已卸载", "徽章信息错误", "栏位已满"};
    if (result <= -1 && result >= -5) {
        familydlg::ShowError(kTexts[-result - 1]);
        return;
    }
    if (result == -6) {
        const int32_t item = r.Get<int32_t>();
        if (!r.Ok()) {
            DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnBadgeAck", "a refusal without its badge shows nothing");
            return;
        }
        char text[256];
        // Turns the item back into a badge number: 100165 gives 100165 - 100163 + 1 = 3. An item
        // outside the five gives 0, which BadgeNameOf answers with "error".
        std::snprintf(text, sizeof text, "请卸下当前的密友徽章(%s)，再进行替换。", BadgeNameOf(item >= kFirstBadgeItem && item < kFirstBadgeItem + kBadges ? item - kFirstBadgeItem + 1 : 0));
        familydlg::ShowError(text);
        return;
    }
    if (result != 0)
        return;
    int32_t item = 0;
    uint8_t action = 0;
    r >> item >> action;
    if (!r.Ok()) {
        DataLogWarning(ifp::kSource, "CIntimateFriendDlg::OnBadgeAck", "a success without its badge and action changes nothing");
        return;
    }
    if (action == 1) {
        familydlg::ShowError("徽章装备成功!");
        m_wornBadge = item;
    } else if (action == 0) {
        familydlg::ShowError("徽章卸载成功!");
        m_wornBadge = 0;
    } else {
        familydlg::ShowError("");
    }
    // Reached only after a complete success; the refusals have returned above.
    const CPlayerInfo* own = familydlg::Own();
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->RequestPlayerExtra(own ? own->m_name : "");
}
