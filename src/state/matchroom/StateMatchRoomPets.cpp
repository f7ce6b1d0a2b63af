// The pets of the match rooms: a seat's pet shown behind its owner, its mood icon, the own pet's
// action menu (two rows, then the learned actions of the row on up to twenty buttons), the action
// request 11028 with its answer and broadcast, the pet flags of 4099, the stage change, and the
// adventure result (11013), which waits for the open dialogs.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/matchroom/MatchRoomMenuRules.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/room/RoomPetMotions.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {

constexpr uint16_t kMsgPetAction = 11028;
constexpr const char* kMotionMenu = "Room\\motionpop.xml";
// The order is fixed by the click handler. The row number passed to OnPetActionRow is the position
// in this array, and row 1 is the one filled with the actions that IsInteraction accepts.
constexpr const char* const kRows[] = {"单体动作", "交互动作"};
constexpr uint32_t kRowColour = 0xff00223a;
constexpr int32_t kButtonWeight = 700;
constexpr uint32_t kButtonColour = 0xff003492, kButtonOutline = 0xffb9efff;
constexpr uint32_t kButtonAlignment = 2;
constexpr uint32_t kDressedPetCategory = 45, kPetCategory = 0;
// A seat entry of 4099 with this mark leaves its seat as it is. It is also the starting value of a
// mark.
constexpr uint8_t kNoFlags = 255;
constexpr int kOwnPetSlots = 8;

// The line number written is that of this helper, so the function name passed in is what leads
// back to the caller. Without a log the warning is dropped.
void WarnPets(const char* source, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, source, __LINE__, function, text.c_str());
}

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Null when there is no player manager, no own record or no current pet, so each caller tests the
// result before using it.
CPetInfo* OwnPet()
{
    CPlayerInfo* own = OwnPlayer();
    return own ? own->m_pCurrentPet : nullptr;
}

// Adds the node only when the scene root is not yet its parent, so repeated calls do not link it
// twice. A null node or a missing root makes the call do nothing, which lets ShowSeatPet pass a
// pet model that was not created.
void LinkToScene(CSceneNode* node)
{
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (node && root && node->GetParent() != root)
        root->AddChild(node);
}

// The action names of a pet kind: the first table for 1000120, the second for every kind above it.
int ActionFamily(int32_t kind)
{
    // A kind below the first species would also get 1 here, so callers must rule those kinds out
    // first, as PlayPetAction and OnPetActionChoice do.
    return kind == roompetmotions::kFirstSpecies ? 0 : 1;
}

// The name is a fixed array that may be filled to its last byte without a closing zero. The length
// is therefore bounded by the array size before the exact comparison.
bool SameName(const CPlayerInfo& player, const std::string& name)
{
    return std::string(player.m_name, strnlen(player.m_name, sizeof player.m_name)) == name;
}

} // namespace

// ---- the messages --------------------------------------------------------------------------

bool CStateMatchRoom::OnPetMsg(CMsg* msg)
{
    // The result says whether the id belongs to the pets, not whether the message was good: a
    // handler that ignores a damaged message still yields true.
    switch (msg->GetID()) {
    case 2001: OnOwnRecordChanged(); return true;
    case 3032: OnSeatPetRecord(msg); return true;
    case 3033: OnSeatPetMood(msg); return true;
    case 3048: OnSeatPetAction(msg); return true;
    case 4099: OnSeatPetFlags(msg); return true;
    case 11013: OnPetAdventureResult(msg); return true;
    case 11015: OnOwnPetChanged(); return true;
    case 11019: OnOwnPetStatus(msg); return true;
    case 11025: OnPetStageChanged(msg); return true;
    case 11029: OnPetActionAck(msg); return true;
    default: return false;
    }
}

// Every visible change of a seat's pet comes through here, and showing always builds the model
// anew. A seat outside the room or without an avatar is ignored, so callers may pass the local
// seat unchecked.
void CStateMatchRoom::ShowSeatPet(int seat, bool show)
{
    CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_actors[seat] : nullptr;
    if (!actor)
        return;
    // Hiding takes away the avatar's pet only. The player's pet record stays, and a later call
    // with show set can bring the pet back.
    if (!show) {
        actor->RemovePet();
        return;
    }
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    // The old model goes before the avatar takes the pet, so that a pet record the session
    // has just replaced is never drawn again.
    actor->RemovePet();
    // An empty seat or a player without a pet hands over null, so asking to show such a seat ends
    // with the old pet removed.
    actor->SetPet(player ? player->m_pCurrentPet : nullptr);
    actor->CreatePetModel();
    // The dressed category needs both the room kind's setting and a costume in slot 0; otherwise
    // category 0 is used. The clip drawn from it is for the owner's own model and gender, not for
    // the pet.
    const uint32_t category = m_kind.dressedPetClip && actor->m_byCostume[0] ? kDressedPetCategory : kPetCategory;
    CMotionLib* motions = CMotionLib::Get();
    CAvatarModel* model = actor->GetModel();
    if (const CMotion* clip = motions && model && player ? motions->GetRandomMotion(category, player->m_gender) : nullptr)
        model->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
    LinkToScene(actor->m_pPetModel);
}

// There is no test for a current pet here, unlike in OnOwnPetChanged. If the own record has lost
// its pet, ShowSeatPet removes the model that is still standing.
void CStateMatchRoom::OnOwnRecordChanged()
{
    if (const CRoomSession* room = CRoomSession::Get())
        ShowSeatPet(room->localSeat, true);
}

// Without a current pet this returns early and leaves the seat's picture untouched.
void CStateMatchRoom::OnOwnPetChanged()
{
    const CRoomSession* room = CRoomSession::Get();
    if (room && OwnPet())
        ShowSeatPet(room->localSeat, true);
}

void CStateMatchRoom::OnSeatPetRecord(CMsg* msg)
{
    uint8_t seat = 255;
    int32_t petId = -1;
    msg->Read(seat);
    if (msg->HasError())
        return;
    // The seat comes from the message and indexes the session's seats next, so it must be checked
    // first.
    if (seat >= kSeats) {
        WarnPets(m_kind.source, "CStateMatchRoom::OnSeatPetRecord", "3032 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    msg->Read(petId);
    if (msg->HasError())
        return;
    // An id of -1 means the seat has no pet. The id and the pointer are cleared together so that
    // they never disagree, and the record itself is not deleted here.
    if (petId == -1) {
        player->m_currentPetId = -1;
        player->m_pCurrentPet = nullptr;
        ShowSeatPet(seat, false);
        return;
    }
    // The room session has made the pet's record from this very message; the room shows that
    // record by its out flag and makes no second one (which would delete a record an avatar or
    // the own pet list still holds).
    const CPetInfo* pet = player->m_pCurrentPet;
    // Comparing the ids keeps the room from showing an earlier pet under the new id when the
    // session holds a different record.
    if (!pet || pet->m_id != petId) {
        WarnPets(m_kind.source, "CStateMatchRoom::OnSeatPetRecord",
                 "the session kept no pet " + std::to_string(petId) + " for seat " + std::to_string(seat));
        return;
    }
    ShowSeatPet(seat, pet->m_isOut == 1);
}

void CStateMatchRoom::OnSeatPetMood(CMsg* msg)
{
    uint8_t seat = 255;
    int16_t mood1 = 0, mood2 = 0;
    msg->Read(seat).Read(mood1).Read(mood2);
    if (msg->HasError())
        return;
    if (seat >= kSeats) {
        WarnPets(m_kind.source, "CStateMatchRoom::OnSeatPetMood", "3033 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    // The values go to the avatar's icons in the order of the message, and setting wanted asks for
    // the icons to be shown. The pet record is not changed.
    if (CRoomAvatar* actor = m_actors[seat]) {
        actor->m_petIcons.status1 = mood1;
        actor->m_petIcons.status2 = mood2;
        actor->m_petIcons.wanted = 1;
    }
}

// All five fields are read before the first is stored, so a short message leaves both the pet and
// its icons as they were.
void CStateMatchRoom::OnOwnPetStatus(CMsg* msg)
{
    uint8_t level = 0;
    int32_t value = 0;
    int16_t a = 0, b = 0, c = 0;
    msg->Read(level).Read(value).Read(a).Read(b).Read(c);
    if (msg->HasError()) {
        WarnPets(m_kind.source, "CStateMatchRoom::OnOwnPetStatus", "11019 is cut short: ignored");
        return;
    }
    if (CPetInfo* pet = OwnPet()) {
        pet->m_level = level;
        pet->m_exp = uint32_t(value);
        pet->m_hunger = a;
        pet->m_mood = b;
        pet->m_value2 = c;
    }
    const CRoomSession* room = CRoomSession::Get();
    // The icons take mood first and hunger second, the reverse of the message. With a = 30 and b =
    // 70 the pet gets hunger 30 and mood 70, while status1 becomes 70 and status2 becomes 30.
    if (CRoomAvatar* actor = room ? GetSeatActor(room->localSeat) : nullptr) {
        actor->m_petIcons.status1 = b;
        actor->m_petIcons.status2 = a;
        actor->m_petIcons.wanted = 1;
    }
}

void CStateMatchRoom::OnSeatPetFlags(CMsg* msg)
{
    // The message carries no seat numbers: the position of an entry is its seat. Entries for empty
    // seats must therefore be read too, and all are gathered before any is applied.
    struct SEntry {
        uint8_t mark = kNoFlags, dressed = 0, flag7 = 0;
    } entries[kSeats];
    for (SEntry& e : entries)
        msg->Read(e.mark).Read(e.dressed).Read(e.flag7);
    if (msg->HasError()) {
        WarnPets(m_kind.source, "CStateMatchRoom::OnSeatPetFlags", "4099 is cut short: no seat changed");
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; seat < kSeats && room; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        if (entries[seat].mark == kNoFlags || !player)
            continue;
        // The message's second and third bytes go to flags 0 and 6 of the player. The third is
        // also copied to the current pet, so that both records hold the same value.
        player->m_itemFlags[0] = entries[seat].dressed;
        player->m_itemFlags[6] = entries[seat].flag7;
        if (player->m_pCurrentPet)
            player->m_pCurrentPet->m_itemFlag6 = entries[seat].flag7;
    }
}

void CStateMatchRoom::OnPetStageChanged(CMsg* msg)
{
    // The result starts at -1 so that it cannot pass for success. Any result but 0 ends the
    // handler before the pet id is read.
    int32_t result = -1, petId = 0;
    uint8_t stage = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(petId).Read(stage);
    if (msg->HasError()) {
        WarnPets(m_kind.source, "CStateMatchRoom::OnPetStageChanged", "11025 is cut short: ignored");
        return;
    }
    CPlayerInfo* own = OwnPlayer();
    // The slots may have gaps, so a null slot is skipped and does not end the search. An id that
    // is in no slot changes nothing.
    for (int i = 0; own && i < kOwnPetSlots; ++i) {
        CPetInfo* pet = own->m_pets[i];
        if (!pet || pet->m_id != petId)
            continue;
        pet->m_stage = stage;
        // Each pet in the list takes its new stage, but only the current one is shown in the room
        // and needs its model rebuilt.
        if (const CRoomSession* room = CRoomSession::Get(); room && pet == own->m_pCurrentPet) {
            SetCurrentPackage("Datas\\PetAvatar.bin");
            ShowSeatPet(room->localSeat, true);
        }
        return;
    }
}

// Shared by the answer to the own request and the broadcast for other players. The index selects a
// name from the table of the pet's kind, and the avatar plays the motion by that name. The
// function argument serves the log line only.
void CStateMatchRoom::PlayPetAction(int seat, uint8_t index, const char* function)
{
    if (index >= roompetmotions::kMotions) {
        WarnPets(m_kind.source, function, "action " + std::to_string(index) + " past the twelve: nothing plays");
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room && seat >= 0 && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    const CPetInfo* pet = player ? player->m_pCurrentPet : nullptr;
    CRoomAvatar* actor = GetSeatActor(seat);
    // Kinds below the first acting kind have no action names.
    if (!pet || !actor || pet->m_kind < roompetmotions::kFirstSpecies)
        return;
    actor->PetChatCommand(roompetmotions::MotionName(ActionFamily(pet->m_kind), index));
}

// The own pet starts to act here, once the result is 0. OnPetActionChoice only sends the request
// and plays nothing.
void CStateMatchRoom::OnPetActionAck(CMsg* msg)
{
    int32_t result = -1;
    uint8_t index = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(index);
    const CRoomSession* room = CRoomSession::Get();
    if (!msg->HasError() && room)
        PlayPetAction(room->localSeat, index, "CStateMatchRoom::OnPetActionAck");
}

// The broadcast names the player instead of the seat, so the seat is found by comparing names.
// Only playing seats are searched, so an onlooker's name matches nothing.
void CStateMatchRoom::OnSeatPetAction(CMsg* msg)
{
    std::string name;
    int32_t unused = 0;
    uint8_t index = 0;
    // The middle number is not used, but it has to be read to reach the index behind it.
    msg->ReadString(name).Read(unused).Read(index);
    const CRoomSession* room = CRoomSession::Get();
    if (msg->HasError() || !room)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (const CPlayerInfo* p = room->seatPlayers[seat]; p && SameName(*p, name)) {
            PlayPetAction(seat, index, "CStateMatchRoom::OnSeatPetAction");
            return;
        }
}

// ---- the action menu -----------------------------------------------------------------------

void CStateMatchRoom::ShowPetActionMenu()
{
    if (m_petMenuQueue.empty())
        return;
    // An empty seat gets NAN, which makes every less-than and greater-than comparison false, so it
    // does not pass for a real depth.
    float depths[kSeats];
    for (int seat = 0; seat < kSeats; ++seat)
        depths[seat] = m_actors[seat] ? m_actors[seat]->m_fPetHeadDepth : NAN;
    const int seat = matchmenu::NearestQueuedSeat(m_petMenuQueue, depths);
    // Emptied before the checks below, so a click that opens no menu is not taken up again on the
    // next call.
    m_petMenuQueue.clear();
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room && seat >= 0 ? room->seatPlayers[seat] : nullptr;
    const CPlayerInfo* own = OwnPlayer();
    const CPetInfo* pet = own ? own->m_pCurrentPet : nullptr;
    // Only the own pet of the four kinds that act has a menu.
    if (!player || !own || player != own || !pet || roompetmotions::FamilyOf(pet->m_kind) < 0)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // The menu is built from this package. The package is reset on both ways out, after an
    // exception as well, so later loads do not look in it by mistake.
    SetCurrentPackage("Datas\\UI.bin");
    try {
        ui->CreatePopMenu(kMotionMenu);
    } catch (const CQelException&) {
        ResetCurrentPackage();
        WarnPets(m_kind.source, "CStateMatchRoom::ShowPetActionMenu", "the pop menu Room\\motionpop.xml cannot be built");
        return;
    }
    ResetCurrentPackage();
    // A new menu: its button group is bound again on the first row choice.
    m_petMenu = Find("Pop_Menu");
    m_petButtonsBound = false;
    // Old handlers are cleared first, so the list calls OnPetActionRow once for a click even if it
    // was bound before.
    if (auto* rows = dynamic_cast<CCtlListCtrl*>(Find("dongzuobody"))) {
        rows->m_clickHandlers.Clear();
        rows->m_clickHandlers.Add(MakeDelegate(this, &CStateMatchRoom::OnPetActionRow));
    }
    // Everything starts hidden, then the menu and its list are shown below. The combo part and the
    // buttons stay hidden until OnPetActionRow shows them.
    for (const char* n : {"dongzuoxuanze", "combo", "Pop_Menu", "Pop_Button"})
        Show(n, false);
    if (!m_petMenu)
        return;
    m_petMenu->MoveToCursor();
    Show(m_petMenu, true);
    Enable(m_petMenu, true);
    Show("dongzuoxuanze", true);
    Show("dongzuobody", true);
    // The group list is a text list in the match room's own layout and a report list in the
    // room's motion menu, which the two rooms share: both kinds get the two rows.
    if (auto* rows = dynamic_cast<CCtlListCtrl*>(Find("dongzuobody"))) {
        // Old rows are removed first, or they would shift the two new ones away from row numbers 0
        // and 1.
        rows->DeleteAllItems();
        for (const char* text : kRows) {
            if (auto* textList = dynamic_cast<CCtlTextList*>(rows)) {
                textList->AddStringColor(text, kRowColour, true);
            } else if (auto* report = dynamic_cast<CCtlReportList*>(rows)) {
                const int32_t row = report->InsertItem(text, 0);
                if (row >= 0) {
                    report->SetItemColor(row, 0, kRowColour);
                    report->SetItemFont(row, 0, true);
                }
            }
        }
        rows->ClearSelection();
    }
}

void CStateMatchRoom::OnPetActionRow(ICtlInput*, int row)
{
    Show("combo", true);
    Show("Pop_Menu", true);
    SetCurrentPackage("Datas\\UI.bin");
    auto* group = dynamic_cast<CCtlComboButton*>(Find("Pop_Button"));
    ResetCurrentPackage();
    if (!group)
        return;
    Show(group, true);
    // Bound once a menu: a second row choice adds no second handler, so one click sends one request.
    if (!m_petButtonsBound) {
        group->AddHandler(kOnChildClick, MakeDelegate(this, &CStateMatchRoom::OnPetActionChoice));
        m_petButtonsBound = true;
    }
    // Every button is blanked before filling. The rows differ in length, and a name left from the
    // other row would be taken for a real choice, since OnPetActionChoice reads the button's text.
    for (int i = 0; i < kPetActionButtons; ++i)
        if (CCtlButton* button = group->GetChild(i)) {
            button->SetFontWeight(kButtonWeight);
            button->SetText("");
            button->SetTextColor(kButtonColour);
            button->SetShadowColor(kButtonOutline);
            // The button's own vertical format and line mode are passed back in, so only the
            // horizontal alignment changes.
            button->SetFormat(kButtonAlignment, button->m_vFormat, button->m_singleLine);
        }
    const CPetInfo* pet = OwnPet();
    const int family = pet ? roompetmotions::FamilyOf(pet->m_kind) : -1;
    int shown = 0;
    if (family >= 0 && (row == 0 || row == 1)) {
        // Bit n set means that action n is learned. With the value 5, bits 0 and 2 are set; if
        // both actions belong to the chosen row, they land on buttons 0 and 1 and shown ends at 2.
        const uint32_t learned = uint32_t(pet->m_value3);
        for (int index = 0; index < roompetmotions::kMotions; ++index) {
            if (roompetmotions::IsInteraction(family, index) != (row == 1) || !(learned >> index & 1u))
                continue;
            if (CCtlButton* button = group->GetChild(shown))
                button->SetText(roompetmotions::MotionName(family, index));
            ++shown;
        }
    }
    // With no pet, a kind that does not act or nothing learned in this row, the count is 0.
    group->SetActiveCount(shown);
}

// Buttons are packed without gaps, so a button number is not an action index. The name on the
// button is looked up again: in the example of mask 5, button 1 bears the name of action 2, and 2
// is sent.
void CStateMatchRoom::OnPetActionChoice(ICtlInput*, int button)
{
    const CPetInfo* pet = OwnPet();
    auto* group = dynamic_cast<CCtlComboButton*>(Find("Pop_Button"));
    const CCtlButton* chosen = group ? group->GetChild(button) : nullptr;
    if (!pet)
        return;
    // For kinds below the first species, which have no names, the button number itself is sent.
    int32_t index = button;
    if (pet->m_kind >= roompetmotions::kFirstSpecies) {
        const std::string text = chosen ? chosen->GetText() : std::string();
        index = roompetmotions::IndexOfName(ActionFamily(pet->m_kind), text.c_str());
    }
    Show("Pop_Menu", false);
    CMsg msg(kMsgPetAction);
    msg.Write(pet->m_id).Write(index);
    StateNetSend(msg, 1);
}

void CStateMatchRoom::OnRoomPetButton(int, ICtlInput*, int)
{
    SetDialog(SLOT_PET_INFO, MakeLobbyDialog(LobbyLinks().dialogs.petInfo, "CPetInfoDlg"));
}

// ---- the adventure result ------------------------------------------------------------------

void CStateMatchRoom::OnPetAdventureResult(CMsg* msg)
{
    // Cleared first, so a result without a haul does not leave the numbers of an earlier one
    // behind.
    m_adventureCount = -1;
    std::fill(std::begin(m_adventureValues), std::end(m_adventureValues), 0);
    // The shared reader shows the notices, keeps five places (a money bag for a gain in the
    // first free one) and sends 2000 in every case.
    ownitems::SAdventure result;
    const bool haul = ownitems::ReadAdventure(*msg, result, m_kind.source);
    if (CPlayerInfo* own = OwnPlayer(); own && result.money != 0) {
        // Added in 64 bits and then clamped, because the sum may not fit the field: 2147483000 +
        // 1000 gives 2147484000, which is stored as 2147483647. The money counts even when there
        // is no haul to show.
        const int64_t sum = int64_t(own->m_gCoins) + result.money;
        own->m_gCoins = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
    if (!haul || result.count <= 0)
        return;
    m_adventureCount = result.count;
    std::copy(std::begin(result.items), std::end(result.items), m_adventureValues);
    // The result is marked as waiting before the attempt to open it. If a dialog is open, the mark
    // stays set and a later call of OpenPendingAdventure shows the result.
    m_adventurePending = true;
    OpenPendingAdventure();
}

// May be called at any time, since it does nothing unless a result waits and no dialog is open.
// The mark is cleared before the dialog is made, so one result opens one dialog.
void CStateMatchRoom::OpenPendingAdventure()
{
    if (!m_adventurePending || AnyDialogOpen())
        return;
    m_adventurePending = false;
    // A reference keeps the type of an array of five, where a plain pointer would lose the length.
    // A change of the member's size would stop the build here.
    const int32_t(&items)[5] = m_adventureValues;
    SetDialog(SLOT_ADVENTURE_RESULT,
              MakeLobbyDialog(LobbyLinks().dialogs.riskResult, "CRiskResultDlg", int(m_adventureCount), items));
}
