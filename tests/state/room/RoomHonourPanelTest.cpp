// The room's honour panel on the starter layout: a mouse move over a playing seat's view shows
// the seat player's completed honours beside it (ten at most, a scroll bar over more), keeps the
// first index a scroll gave, opens to the left at the right edge, keeps its content over an
// empty seat, stays while the mouse is inside it, and does nothing with the interface hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "state/room/RoomRealFixture.h"

namespace roomhonourpaneltest {

class RoomHonourPanel : public roomtest::RoomReal {
protected:
    void Honours(const char* name, int count, int32_t firstId)
    {
        for (int k = 0; k < count; ++k)
            fx->players->AddPlayerHonour(name, firstId + k, 100, 0);
    }
    Ctl2D::SRectI ViewRect(int seat) const
    {
        Ctl2D::CCtlBase* view = fx->Ctl(("AvatarView" + std::to_string(seat + 1)).c_str());
        Ctl2D::SRectI r{0, 0, view->m_localRect.right - view->m_localRect.left, view->m_localRect.bottom - view->m_localRect.top};
        view->LocalToScreen(&r);
        return r;
    }
    void HoverSeat(int seat)
    {
        const Ctl2D::SRectI r = ViewRect(seat);
        real->OnSeatAreaMouseMove(nullptr, r.left + 1, r.top + 1);
    }
    Ctl2D::CCtlBase* Panel() const { return fx->Ctl("Win_HonourPanel"); }
    Ctl2D::CCtlScrollBar* Bar() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("Scr_HonourFullList")); }
    // The item ids the visible honour shows preview, in order.
    std::vector<int32_t> Shown() const
    {
        std::vector<int32_t> ids;
        for (int n = 0; n < 10; ++n) {
            auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(fx->Ctl(("Avt_HonourFull_" + std::to_string(n)).c_str()));
            if (show && show->IsVisible())
                ids.push_back(show->m_nItemId);
        }
        return ids;
    }
    static std::vector<int32_t> Ids(int32_t first, int32_t last)
    {
        std::vector<int32_t> ids;
        for (int32_t id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(RoomHonourPanel, TenHonoursFillThePanelWithoutAScrollBar)
{
    Other(1, "ten");
    Honours("ten", 10, 500);
    EnterRoom();
    ASSERT_FALSE(Panel()->IsVisible());
    HoverSeat(1);
    EXPECT_TRUE(Panel()->IsVisible());
    EXPECT_EQ(Shown(), Ids(500, 509));
    EXPECT_FALSE(Bar()->IsVisible());
    EXPECT_EQ(real->GetHonourShownName(), "ten");
    // The panel stands at the view's centre (halves rounded down).
    const Ctl2D::SRectI r = ViewRect(1);
    EXPECT_EQ(Panel()->m_x, float(r.left + (r.right - r.left) / 2));
    EXPECT_EQ(Panel()->m_y, float(r.top + (r.bottom - r.top) / 2));
}

TEST_F(RoomHonourPanel, ElevenHonoursScrollByOne)
{
    Other(1, "eleven");
    Honours("eleven", 11, 600);
    EnterRoom();
    HoverSeat(1);
    EXPECT_TRUE(Bar()->IsVisible());
    EXPECT_EQ(Bar()->GetMin(), 0);
    EXPECT_EQ(Bar()->GetMax(), 1);
    EXPECT_EQ(Shown(), Ids(600, 609));
    real->OnHonourScroll(nullptr, 1);
    EXPECT_EQ(Shown(), Ids(601, 610));
}

TEST_F(RoomHonourPanel, TheFirstIndexOfAScrollStaysForTheNextPlayer)
{
    Other(1, "twenty");
    Other(2, "twelve");
    Honours("twenty", 20, 700);
    Honours("twelve", 12, 800);
    EnterRoom();
    HoverSeat(1);
    real->OnHonourScroll(nullptr, 5);
    EXPECT_EQ(Shown(), Ids(705, 714));
    // Away from every seat the panel hides.
    real->OnSeatAreaMouseMove(nullptr, 799, 599);
    EXPECT_FALSE(Panel()->IsVisible());
    HoverSeat(2);
    EXPECT_EQ(real->GetHonourFirst(), 5);
    EXPECT_EQ(Shown(), Ids(805, 811));
}

TEST_F(RoomHonourPanel, APlayerWithoutHonoursShowsAnEmptyPanelAndAnEmptySeatKeepsTheLast)
{
    Other(1, "ann");
    Other(2, "bob");
    Honours("ann", 3, 900);
    EnterRoom();
    HoverSeat(1);
    EXPECT_EQ(Shown(), Ids(900, 902));
    // Seat 2's player leaves; his dancer is still there this frame.
    fx->room->seatPlayers[2] = nullptr;
    real->OnSeatAreaMouseMove(nullptr, -5, -5);
    HoverSeat(2);
    EXPECT_TRUE(Panel()->IsVisible());
    EXPECT_EQ(Shown(), Ids(900, 902));
    EXPECT_EQ(real->GetHonourShownName(), "ann");
}

TEST_F(RoomHonourPanel, AtTheRightEdgeThePanelOpensToTheLeft)
{
    Other(1, "ann");
    EnterRoom();
    Ctl2D::CCtlBase* view = fx->Ctl("AvatarView2");
    view->m_x = 700;
    const Ctl2D::SRectI r = ViewRect(1);
    const int centre = r.left + (r.right - r.left) / 2;
    HoverSeat(1);
    const int width = Panel()->m_localRect.right - Panel()->m_localRect.left;
    EXPECT_EQ(Panel()->m_x, float(centre - width));
}

TEST_F(RoomHonourPanel, ThePanelKeepsItselfWhileTheMouseIsInsideAndEdgesAreOutside)
{
    Other(1, "ann");
    Other(2, "bob");
    Honours("ann", 2, 100);
    Honours("bob", 2, 200);
    EnterRoom();
    HoverSeat(1);
    const float x = Panel()->m_x, y = Panel()->m_y;
    // Inside the panel: its place and content stay, even over another seat's view.
    real->OnSeatAreaMouseMove(nullptr, int(x) + 5, int(y) + 5);
    EXPECT_TRUE(Panel()->IsVisible());
    EXPECT_EQ(Panel()->m_x, x);
    EXPECT_EQ(Shown(), Ids(100, 101));
    // A seat view's edge is outside it.
    real->OnSeatAreaMouseMove(nullptr, -5, -5);
    const Ctl2D::SRectI r = ViewRect(2);
    real->OnSeatAreaMouseMove(nullptr, r.left, r.top + 1);
    EXPECT_FALSE(Panel()->IsVisible());
    real->OnSeatAreaMouseMove(nullptr, r.left + 1, r.top + 1);
    EXPECT_EQ(Shown(), Ids(200, 201));
}

TEST_F(RoomHonourPanel, WithTheInterfaceHiddenHoveringDoesNothing)
{
    Other(1, "ann");
    Honours("ann", 2, 100);
    EnterRoom();
    real->SetInterfaceMode(1);
    HoverSeat(1);
    EXPECT_FALSE(Panel()->IsVisible());
    EXPECT_TRUE(Shown().empty());
}

} // namespace roomhonourpaneltest
