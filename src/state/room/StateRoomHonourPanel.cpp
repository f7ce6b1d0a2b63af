// The honour panel of the room: while the interface is shown, the mouse over a playing seat's
// view on the stage shows beside it up to ten honours of the seat's player (the player
// information manager's completed list) as item previews, with a scroll bar over a longer list;
// the mouse inside the panel keeps it, anywhere else hides it.
#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"

namespace roomhonours {

constexpr int kCompletedList = 2;
constexpr int kInterfaceShown = 2;
constexpr int kScreenW = 800;

Ctl2D::SRectI ScreenRect(const Ctl2D::CCtlBase& c)
{
    Ctl2D::SRectI r{0, 0, c.m_localRect.right - c.m_localRect.left, c.m_localRect.bottom - c.m_localRect.top};
    c.LocalToScreen(&r);
    return r;
}

// Strictly inside: a point on the edge is outside.
bool Inside(const Ctl2D::SRectI& r, int x, int y)
{
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

Ctl2D::CCtlScrollBar* ScrollBar()
{
    return dynamic_cast<Ctl2D::CCtlScrollBar*>(lobbyui::Find("Scr_HonourFullList"));
}

} // namespace roomhonours

void CStateRoom::BindHonourPanel()
{
    m_honourPanel = lobbyui::Find("Win_HonourPanel");
    if (Ctl2D::CCtlBase* stage = lobbyui::Find("win1"))
        stage->AddHandler(Ctl2D::kOnMove, Ctl2D::MakeDelegate(this, &CStateRoom::OnSeatAreaMouseMove));
    if (Ctl2D::CCtlScrollBar* bar = roomhonours::ScrollBar())
        bar->m_scrollHandlers.Add(Ctl2D::MakeDelegate(this, &CStateRoom::OnHonourScroll));
}

void CStateRoom::OnSeatAreaMouseMove(Ctl2D::ICtlInput*, int x, int y)
{
    if (m_interfaceMode != roomhonours::kInterfaceShown)
        return;
    m_honourScratch.clear();
    if (!HitTestSeatAvatars(x, y)) {
        if (m_honourPanel)
            m_honourPanel->SetVisible(false);
        return;
    }
    // A seat without a player keeps what the panel showed.
    if (!m_honourScratch.empty())
        m_honourShownName = m_honourScratch;
    FillHonourPanel(m_honourScratch);
    if (m_honourPanel)
        m_honourPanel->SetVisible(true);
}

bool CStateRoom::HitTestSeatAvatars(int x, int y)
{
    if (m_honourPanel && m_honourPanel->IsVisible() && roomhonours::Inside(roomhonours::ScreenRect(*m_honourPanel), x, y))
        return true;
    const CRoomSession* room = CRoomSession::Get();
    bool hit = false;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const Ctl2D::CCtlBase* view = lobbyui::FindF("AvatarView%d", seat + 1);
        if (!m_seatActors[seat] || !view)
            continue;
        const Ctl2D::SRectI r = roomhonours::ScreenRect(*view);
        if (!roomhonours::Inside(r, x, y))
            continue;
        // A later seat that holds the point too wins.
        hit = true;
        const int centreX = r.left + (r.right - r.left) / 2;
        const int centreY = r.top + (r.bottom - r.top) / 2;
        if (const CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr)
            m_honourScratch = player->m_name;
        if (m_honourPanel) {
            const int width = m_honourPanel->m_localRect.right - m_honourPanel->m_localRect.left;
            m_honourPanel->m_x = float(centreX + width > roomhonours::kScreenW ? centreX - width : centreX);
            m_honourPanel->m_y = float(centreY);
        }
    }
    return hit;
}

void CStateRoom::ClearHonourPanel()
{
    for (Ctl2D::CCtlBase* c : m_honourList)
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(c)) {
            show->ClearModels();
            show->SetVisible(false);
        }
    if (Ctl2D::CCtlScrollBar* bar = roomhonours::ScrollBar())
        bar->SetVisible(false);
}

void CStateRoom::FillHonourPanel(const std::string& name)
{
    if (name.empty())
        return;
    ClearHonourPanel();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    int32_t count = 0;
    if (!players || !players->GetCompletedHonourCount(name, count))
        return;
    if (count > kHonourRows) {
        // The first index stays where the last scroll put it, even past the new range (a
        // shorter list then shows its tail from there).
        if (Ctl2D::CCtlScrollBar* bar = roomhonours::ScrollBar()) {
            bar->SetRange(0, count - kHonourRows);
            bar->SetVisible(true);
        }
    } else {
        m_honourFirst = 0;
    }
    const int32_t first = std::max(m_honourFirst, 0);
    const int32_t end = std::min(int64_t(first) + kHonourRows, int64_t(count));
    int next = 0;
    for (int64_t k = first; k < end && next < kHonourRows; ++k) {
        int32_t id = 0, value = 0;
        if (!players->GetItemListEntry(name, roomhonours::kCompletedList, int(k), id, value))
            continue;
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_honourList[next]);
        if (!show)
            break;
        show->ShowItem(id, 1);
        show->SetVisible(true);
        ++next;
    }
}

void CStateRoom::OnHonourScroll(Ctl2D::ICtlInput*, int value)
{
    m_honourFirst = value;
    FillHonourPanel(m_honourShownName);
}
