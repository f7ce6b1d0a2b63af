// What the entry makes in code on the UI manager's sixteen seat overlays: the speech bubbles of
// the six playing seats, the overhead plate of every seat with its controls, the angel-badge
// pictures of the playing seats, the honour panel and the local player's arrows.
#include <cstdio>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "2DControl/effects/EftAnimation.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/OverlayControls.h"
#include "state/room/SpeechBubbles.h"
#include "state/room/StateRoom.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

using lobbyui::Find;
using lobbyui::Show;

// Both colours carry an opaque alpha byte (0xff) in front: full white for the text, and for the
// shadow a dark grey with 0x2b in each channel.
constexpr uint32_t kPlateTextColour = 0xffffffffu;
constexpr uint32_t kPlateShadowColour = 0xff2b2b2bu;
constexpr uint32_t kSeatAnimationPeriodMs = 200;
// The item row is made at one place and then moved along the plate, middle first.
constexpr int32_t kItemRowX[SOverheadPlate::kItemRow] = {-16, -52, 20, -88, 56, -124, 92};

// The one way controls are made in these helpers. The result can be null, so the code that goes on
// to set a property of a new control tests the pointer first.
template <class T>
T* Make(const char* picture, const SRectI& rect, CCtlBase* parent)
{
    return roomseats::MakeOverlayControl<T>(picture, rect, parent);
}

// Hands its argument back, null included, so it can wrap a creation call directly, as PlateLabel
// does.
CCtlLabel* Stretched(CCtlLabel* label)
{
    if (label)
        label->m_stretch = 1;
    return label;
}

CCtlLabel* PlateLabel(const SRectI& rect, CCtlBase* parent)
{
    return Stretched(Make<CCtlLabel>("empty.an", rect, parent));
}

// The show-control counterpart of PlateLabel. CCtlAvtShow has its own m_stretch, so Stretched,
// which takes a label, can't be used on it.
CCtlAvtShow* PlateShow(const SRectI& rect, CCtlBase* parent)
{
    CCtlAvtShow* show = Make<CCtlAvtShow>("empty.an", rect, parent);
    if (show)
        show->m_stretch = 1;
    return show;
}

// White bold text with a dark outline, as the name, level and family labels have.
void NameStyle(CCtlLabel* label)
{
    if (!label)
        return;
    label->SetFontHeight(14);
    label->SetBold();
    label->SetTextColor(kPlateTextColour);
    label->SetShadowMode(3);
    label->SetShadowColor(kPlateShadowColour);
}

// The background animation plays once.
void PlayOnce(CCtlLabel* label)
{
    if (CEftAnimation* animation = label ? label->GetAnimation() : nullptr)
        animation->SetRepeatTimes(1);
}

// Without a picture manager the list comes back empty, so callers get no frames rather than an
// error.
std::vector<STexRect> Frames(const char* name)
{
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetPic(name, &frames);
    return frames;
}

// Sets only the position, so a control keeps the size its creation rectangle gave it.
void MoveTo(CCtlBase* c, int32_t x, int32_t y)
{
    if (c) {
        c->m_x = float(x);
        c->m_y = float(y);
    }
}

} // namespace

// m_chatSeats must be set before this runs, because its input tables are written without a test.
// The chat then holds the same pointers as m_bubbles, which is why ReleaseSeatOverlays has to
// clear both.
void CStateRoom::CreateSpeechBubbles()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CCtlBase* overlay = ui ? ui->GetSubLayer(seat) : nullptr;
        for (int sex = 0; sex < 2; ++sex)
            m_bubbles[seat][sex] = roomseats::MakeSpeechBubble(overlay, sex);
        // The chat shows a seat's lines in the bubble of the player's sex.
        m_chatSeats->maleInputs[seat] = m_bubbles[seat][0];
        m_chatSeats->femaleInputs[seat] = m_bubbles[seat][1];
    }
}

// Undoes CreateSpeechBubbles and CreateOverheadPlates for the overlays. Only the plate itself is
// handed to the UI manager. Its controls were created as its children, so their pointers are
// simply dropped with the struct.
void CStateRoom::ReleaseSeatOverlays()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int seat = 0; seat < kSeats; ++seat) {
        // Must come before the struct is reset, because the plate pointer is read from it.
        if (ui)
            ui->DeleteSubLayerChild(seat, m_plates[seat].plate);
        m_plates[seat] = SOverheadPlate{};
        // This table and m_seatControls repeat pointers to controls on the plate, so they are
        // emptied in the same step and keep no stale entries.
        m_badgeLabels[seat] = nullptr;
        m_seatControls.erase(seat);
    }
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        // The reference to the pointer makes the null below land in m_bubbles itself and not in a
        // loop copy.
        for (Ctl2D::CCtlChatBubble*& bubble : m_bubbles[seat]) {
            if (ui)
                ui->DeleteSubLayerChild(seat, bubble);
            bubble = nullptr;
        }
        if (m_chatSeats) {
            m_chatSeats->maleInputs[seat] = nullptr;
            m_chatSeats->femaleInputs[seat] = nullptr;
        }
    }
}

// Builds the plates in passes over all seats. The first makes each plate, and the later ones hang
// more controls on it, so the first pass must stay first. ReleaseSeatOverlays should run before a
// second call, since the pointers here are overwritten without deleting what they held.
void CStateRoom::CreateOverheadPlates()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int seat = 0; seat < kSeats; ++seat) {
        SOverheadPlate& p = m_plates[seat];
        // The rectangles are left, top, right, bottom around the overlay's origin: this one is 100
        // wide and 50 high. The plate starts hidden.
        p.plate = Make<CCtlStatic>("empty.an", SRectI{-70, -35, 30, 15}, ui ? ui->GetSubLayer(seat) : nullptr);
        if (p.plate)
            p.plate->SetVisible(false);
        p.name = PlateLabel(SRectI{-60, -35, 40, 15}, p.plate);
        NameStyle(p.name);
        p.badge = PlateLabel(SRectI{-107, -101, 107, 10}, p.plate);
        m_badgeLabels[seat] = p.badge;
        p.firstBadge = PlateShow(SRectI{-76, -47, -44, -15}, p.plate);
    }
    // The server's honour data for the plates' titles.
    StateNetSend(CMsg(kMsgHonourInfo), 1);
    for (int seat = 0; seat < kSeats; ++seat) {
        SOverheadPlate& p = m_plates[seat];
        // The icons are 25 wide and touch each other: icon 0 spans -35 to -10, icon 1 spans -10 to
        // 15.
        for (int k = 0; k < SOverheadPlate::kStatusIcons; ++k)
            p.status[k] = PlateLabel(SRectI{-35 + 25 * k, -70, -10 + 25 * k, -45}, p.plate);
        // Made without the stretch flag that PlateLabel sets. It is also styled by hand, because
        // NameStyle would make it bold and use shadow mode 3 instead of 1.
        p.title = Make<CCtlLabel>("empty.an", SRectI{-40, -70, 80, -45}, p.plate);
        if (p.title) {
            p.title->SetFontHeight(14);
            p.title->SetTextColor(kPlateTextColour);
            p.title->SetShadowMode(1);
            p.title->SetShadowColor(kPlateShadowColour);
        }
        p.level = PlateLabel(SRectI{-70, -35, 100, 15}, p.plate);
        NameStyle(p.level);
        p.levelPicture = PlateLabel(SRectI{-70, -35, -45, -10}, p.plate);
        p.emblemEffect = PlateLabel(SRectI{-42, -42, 22, 22}, p.plate);
        PlayOnce(p.emblemEffect);
    }
    // Each playing seat's angel badge sits on its seat view; the picture comes with the seat.
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        m_angelBadgePics[seat] = Make<CCtlLabel>("empty.an", SRectI{-15, -15, 30, 30}, lobbyui::FindF("AvatarView%d", seat + 1));
    // The longest name, with the number 15, takes 25 characters and the terminator, so 48 is
    // ample.
    char name[48];
    for (int n = 1; n <= 15; ++n) {
        std::snprintf(name, sizeof name, "AngelBadge\\angel_eft%d.an", n);
        // File numbers start at 1 and the table at 0, so angel_eft15 goes to slot 14.
        m_angelEffects[n - 1] = Frames(name);
    }
    m_angelEmptyEffect = Frames("AngelBadge\\empty_eft.an");
    CAngelBadgeMgr* badges = CAngelBadgeMgr::Get();
    // Stays 0 when the manager is absent or the loading fails. RenderSeatPortraits tests this flag
    // before it takes a small badge picture.
    m_angelBadgePicsReady = badges && badges->LoadBadges() ? 1 : 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        SOverheadPlate& p = m_plates[seat];
        p.emblem = PlateLabel(SRectI{-20, -42, 0, -22}, p.plate);
        p.familyName = Make<CCtlLabel>("empty.an", SRectI{8, -37, 28, -17}, p.plate);
        NameStyle(p.familyName);
        // The marks are 26 wide, side by side: mark 0 spans -50 to -24, mark 1 spans -24 to 2.
        for (int j = 0; j < SOverheadPlate::kPlantMarks; ++j)
            p.plantMarks[j] = PlateLabel(SRectI{-50 + 26 * j, -57, -24 + 26 * j, -31}, p.plate);
        // By reference, so that the new label is stored in the plate's array.
        for (CCtlLabel*& animation : p.seatAnimations) {
            animation = Make<CCtlLabel>("empty.an", SRectI{25, -5, 125, 55}, p.plate);
            if (animation) {
                animation->SetVisible(false);
                animation->SetAniPeriod(kSeatAnimationPeriodMs);
            }
        }
        p.secondBadge = PlateShow(SRectI{-76, -47, -20, -17}, p.plate);
        std::vector<CCtlBase*>& row = m_seatControls[seat];
        // Emptied first, so building again doesn't append to the controls of an earlier build.
        row.clear();
        for (int k = 0; k < SOverheadPlate::kItemRow; ++k) {
            p.itemRow[k] = PlateShow(SRectI{-100, -82, -68, -48}, p.plate);
            // The table steps by 36, alternating sides: item 0 at -16, item 1 at -52, item 2 at
            // 20. A partly filled row therefore stays near the middle.
            MoveTo(p.itemRow[k], kItemRowX[k], -95);
            if (p.itemRow[k])
                row.push_back(p.itemRow[k]);
        }
    }
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->LoadHonourInfo();
}

// Needs CreateOverheadPlates to have run, as the arrows are created as children of the plates.
void CStateRoom::CreateHonourPanel()
{
    Find("unnamed3");
    Find("Lab_showMsg");
    Show(Find("Win_HonourPanel"), false);
    if (auto* scroll = dynamic_cast<CCtlScrollBar*>(Find("Scr_HonourFullList"))) {
        scroll->SetPageSize(10);
        scroll->SetStep(5);
    }
    for (int n = 0; n < kHonourRows; ++n) {
        auto* show = dynamic_cast<CCtlAvtShow*>(lobbyui::FindF("Avt_HonourFull_%d", n));
        // Null when the row is absent or isn't a show control, so readers of m_honourList must
        // test each entry.
        m_honourList[n] = show;
        if (show) {
            show->ClearModels();
            show->SetVisible(false);
        }
    }
    BindHonourPanel();
    // The arrows take their picture from their own folder; the folder of the screen comes back.
    CPicFolderScope folder("Arrow\\");
    // Every plate gets an arrow, hidden for now, not just the local player's.
    for (SOverheadPlate& p : m_plates) {
        p.arrow = PlateLabel(SRectI{-10, -65, 10, -45}, p.plate);
        if (p.arrow) {
            p.arrow->SetAnimationName("arrow.an");
            p.arrow->SetVisible(false);
        }
    }
}

// Gives pointers to a chosen part of the plate; the status icons, item row, badge label, emblem
// effect and seat animations are left out. Entries can be null, either because a control wasn't
// made or because the arrows don't exist before CreateHonourPanel. A seat outside the table gives
// an empty list.
std::vector<CCtlBase*> CStateRoom::PlateControls(int seat) const
{
    if (seat < 0 || seat >= kSeats)
        return {};
    const SOverheadPlate& p = m_plates[seat];
    std::vector<CCtlBase*> controls = {p.levelPicture, p.familyName, p.title, p.secondBadge, p.emblem};
    controls.insert(controls.end(), std::begin(p.plantMarks), std::end(p.plantMarks));
    controls.insert(controls.end(), {p.arrow, p.name, p.level, p.firstBadge});
    return controls;
}
