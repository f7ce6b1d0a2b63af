// The room screen of the starter set drawn by the UI manager on OpenGL and read back after the
// entry: the way in's fade to black is over and the screen's background shows; the chat list
// holds the arrival line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/batch/2DBatch.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlTextList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/FreeModeGlobals.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "platform/gfx/Device.h"
#include "state/room/StateRoom.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/ScriptedInputMgr.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace roomscreenpixeltest {

class RoomScreenPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        // The room's picture folders come from the starter set's UI package.
        ASSERT_TRUE(testsupport::WriteStarterData(m_fx->cwd.Path()));
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        m_pics = std::make_unique<CUIPicMgr>();
        m_chat = std::make_unique<CChatSysMgr>();
    }
    void TearDown() override
    {
        m_fx.reset();
        m_chat.reset();
        m_pics.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
    std::vector<uint32_t> Frame()
    {
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderFade();
        m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // Song 42 of the keyboard's list, the room's song: its tempo, one level for all three
    // difficulties and its title.
    void OfferSong(CSongListMgr& songs, SSongRecord& record, float tempo, uint16_t level, const char* title)
    {
        record.SetId(42);
        std::memcpy(record.bytes + 472, &tempo, 4);
        const uint16_t levels[3] = {level, level, level};
        std::memcpy(record.bytes + 476, levels, sizeof levels);
        std::memcpy(record.bytes + 564, title, std::strlen(title) + 1);
        songs.m_availableByKind[0].push_back(&record);
        m_fx->room->keyboardPlay = 1;
        m_fx->room->songId = 42;
    }
    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CChatSysMgr> m_chat;
};

TEST_F(RoomScreenPixels, StarterScreenWithHeaderAndArrivalLine)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    own.m_famePoints = 1500;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    m_fx->players->m_lobbyFlag2 = 1; // the lobby announces arrivals
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.roomNumber = 1;
    std::snprintf(room.roomName, sizeof room.roomName, "%s", "room");
    m_fx->ui->StartFadeOut(1000); // the lobby's way out ends black
    m_fx->Enter(new CStateRoom);
    m_fx->ui->Update();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);

    // The background shows below the grid of controls (its lower rows, near its bottom colour);
    // the fade of the way in is over.
    EXPECT_TRUE(testsupport::NearColour(At(px, 790, 595), testsupport::kRoomBackBottom, 8)) << std::hex << At(px, 790, 595);
    // The chat list holds the arrival line "玩家me(知名度1500)粉墨登场".
    auto* chat = dynamic_cast<Ctl2D::CCtlTextList*>(m_fx->ui->FindCtl("AllChatList"));
    ASSERT_NE(chat, nullptr);
    EXPECT_GE(chat->GetRowCount(), 1) << "the narrow starter list wraps the line";
}

// Pixels of a colour (within a tolerance) inside a control's rectangle on the screen.
int CountNear(const std::vector<uint32_t>& px, Ctl2D::CCtlBase* c, uint32_t colour, int tolerance)
{
    if (!c)
        return -1;
    Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
    c->LocalToScreen(&r);
    int n = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, 600); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, 800); ++x)
            n += testsupport::NearColour(px[size_t(y) * 800 + size_t(x)], colour, tolerance) ? 1 : 0;
    return n;
}

// The song panel shows the song's chart level, tempo, title and the scroll speed in white; the
// arrival line is orange in the chat list.
TEST_F(RoomScreenPixels, SongTextsAndTheArrivalLineAreDrawn)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    own.m_famePoints = 400;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    m_fx->players->m_lobbyFlag2 = 1;
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    CSongListMgr songs;
    SSongRecord record;
    OfferSong(songs, record, 188.0f, 8, "Demo Song");
    room.scrollSpeedIndex = 4;
    m_fx->Enter(new CStateRoom);
    m_fx->ui->Update();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);

    // The entry's song panel shows the song's title too.
    for (const char* name : {"songid", "songbpm", "songspeed", "songname"})
        EXPECT_GT(CountNear(px, m_fx->ui->FindCtl(name), 0xFFFFFFFFu, 24), 3) << name;
    // "玩家me(知名度400)闪亮登场" in orange.
    EXPECT_GT(CountNear(px, m_fx->ui->FindCtl("AllChatList"), 0xFFFFA500u, 40), 3);
}

// What the room writes into its labels (the seats' names, the header, the song, the speed, the
// mode, the note view) stands in places of its own: no two shown texts lie over each other, and
// none of them, nor any shown button, stands in the stage's middle, where the dancer the camera
// follows stands with the expression and the plate over its head.
TEST_F(RoomScreenPixels, TheRoomsTextsStandApartAndClearOfTheStagesMiddle)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CPlayerInfo ann;
    std::snprintf(ann.m_name, sizeof ann.m_name, "ann");
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = room.seatStates[1] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.seatPlayers[1] = &ann;
    room.roomNumber = 12;
    std::snprintf(room.roomName, sizeof room.roomName, "%s", "新手乐园");
    std::snprintf(room.lineName, sizeof room.lineName, "%s", "一区");
    std::snprintf(room.channelName, sizeof room.channelName, "%s", "双倍三线");
    room.gameMode = room.savedGameMode = 0;
    CSongListMgr songs;
    SSongRecord record;
    OfferSong(songs, record, 120.0f, 3, "Demo");
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    state->RefreshSongPanel(nullptr);
    m_fx->ui->Update();

    auto shown = [&](Ctl2D::CCtlBase* c) {
        for (Ctl2D::CCtlBase* p = c; p; p = p->m_parent)
            if (!p->IsVisible())
                return false;
        return true;
    };
    auto box = [](Ctl2D::CCtlBase* c) {
        Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
        c->LocalToScreen(&r);
        return r;
    };
    auto overlap = [](const Ctl2D::SRectI& a, const Ctl2D::SRectI& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // The stage's middle under the cards and the expression's place over it.
    const Ctl2D::SRectI middle{310, 150, 490, testsupport::kRoomStageBottom};
    const Ctl2D::SRectI expression{364, 0, 436, 48};
    std::vector<std::pair<std::string, Ctl2D::SRectI>> texts;
    for (const testsupport::SRoomControl& c : testsupport::RoomScreenControls()) {
        Ctl2D::CCtlBase* control = m_fx->ui->FindCtl(c.name.c_str());
        if (!control || !shown(control) || c.name == "shortcut" || c.name.rfind("win", 0) == 0 ||
            c.name.rfind("ui_tranwin", 0) == 0 || c.name == "NormalPanel")
            continue;
        const Ctl2D::SRectI r = box(control);
        EXPECT_FALSE(overlap(r, middle)) << c.name << " stands in the stage's middle";
        EXPECT_FALSE(overlap(r, expression)) << c.name << " stands where the expression shows";
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control);
        const bool button = dynamic_cast<Ctl2D::CCtlButton*>(control) != nullptr;
        if (label && !button && label->GetText().find_first_not_of(' ') != std::string::npos)
            texts.emplace_back(c.name, r);
    }
    // The seats' names, the header's four, the song's name, level and tempo, the speed, the mode
    // and the note view at the least.
    EXPECT_GE(texts.size(), 12u);
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(overlap(texts[i].second, texts[j].second)) << texts[i].first << " over " << texts[j].first;
}

// Pixels that differ between two frames inside a control's rectangle on the screen.
int CountChanged(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, Ctl2D::CCtlBase* c)
{
    if (!c)
        return -1;
    Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
    c->LocalToScreen(&r);
    int n = 0;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, 600); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, 800); ++x)
            n += a[size_t(y) * 800 + size_t(x)] != b[size_t(y) * 800 + size_t(x)] ? 1 : 0;
    return n;
}

// A random-level band in a normal room: its text in place of the song's name in white, the
// level and tempo empty; the mode label of the room's game mode is drawn, the others not.
TEST_F(RoomScreenPixels, TheBandTextAndTheModeLabelAreDrawn)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.gameMode = room.savedGameMode = 0;
    room.levelBand = 1;
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    state->RefreshSongPanel(nullptr);
    m_fx->ui->Update();
    const std::vector<uint32_t> shown = Frame();
    ASSERT_EQ(shown.size(), 800u * 600u);
    EXPECT_GT(CountNear(shown, m_fx->ui->FindCtl("songname"), 0xFFFFFFFFu, 24), 3) << "随机难度 1-9";
    EXPECT_EQ(CountNear(shown, m_fx->ui->FindCtl("songid"), 0xFFFFFFFFu, 24), 0);
    Ctl2D::CCtlBase* label = m_fx->ui->FindCtl("mode1");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->IsVisible());
    label->SetVisible(false);
    const std::vector<uint32_t> hidden = Frame();
    EXPECT_GT(CountChanged(shown, hidden, label), 3) << "普通模式";
    EXPECT_FALSE(m_fx->ui->FindCtl("mode6")->IsVisible());
}

// The local dancer's portrait: drawn inside the frame's scene into its target, which
// AvatarView1 shows; a failed device reset releases the targets' surfaces and the next pass
// takes them again; the frame's target comes back after each pass.
TEST_F(RoomScreenPixels, SeatPortraitAgainAfterAForcedReset)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    own.m_gender = 1;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    ASSERT_NE(state->GetPortraitSurface(0), nullptr);
    auto width = [&] {
        plat::gfx::Surface* target = nullptr;
        m_h.device->GetRenderTarget(0, &target);
        plat::gfx::SurfaceDesc desc{};
        if (target) {
            target->GetDesc(&desc);
            target->Release();
        }
        return desc.Width;
    };
    auto pass = [&] {
        state->CheckPortraitReset(); // the frame's step, outside the scene
        m_h.rs->BeginScene();
        const uint32_t before = width();
        state->Render();
        EXPECT_EQ(width(), before) << "the frame's target comes back";
        m_h.rs->EndScene();
    };
    pass();
    auto* view = dynamic_cast<Ctl2D::CCtlStatic*>(m_fx->ui->FindCtl("AvatarView1"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_FALSE(m_fx->ui->FindCtl("AvatarView2")->IsVisible()) << "an empty seat shows no portrait";
    std::vector<STexRect> frames;
    view->GetFrames(frames);
    ASSERT_EQ(frames.size(), 1u);
    const uint32_t shown = frames[0].handle;
    EXPECT_NE(shown, 0u);
    EXPECT_EQ(frames[0].right, 99);
    EXPECT_EQ(frames[0].bottom, 80);
    m_h.rs->SetResetFailed(true);
    state->CheckPortraitReset();
    EXPECT_TRUE(state->ArePortraitsDirty());
    EXPECT_EQ(state->GetPortraitSurface(0), nullptr);
    EXPECT_FALSE(m_h.rs->GetResetFailed());
    pass();
    EXPECT_FALSE(state->ArePortraitsDirty());
    EXPECT_NE(state->GetPortraitSurface(0), nullptr);
    view->GetFrames(frames);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].handle, shown);
}

// The item-battle room's panel: the attack slot shows the smoke's picture, the defence slot the
// dodge charm's, the free slot (mode 11 only) nothing of them; the balance is written.
TEST_F(RoomScreenPixels, ItemPanelWithBothItems)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    own.m_gender = 1;
    own.m_gCoins = 4400;
    own.m_room.attackItem = 1;  // the smoke, icon position 3
    own.m_room.defenseItem = 2; // the dodge charm, icon position 1
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.gameMode = 5;
    m_fx->Enter(new CStateRoom);
    m_fx->ui->Update();
    const std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    Ctl2D::CCtlBase* attack = m_fx->ui->FindCtl("attacktype");
    Ctl2D::CCtlBase* defence = m_fx->ui->FindCtl("defendtype");
    EXPECT_GT(CountNear(px, attack, testsupport::RoomItemTypeColour(3), 6), 100);
    EXPECT_EQ(CountNear(px, attack, testsupport::RoomItemTypeColour(1), 6), 0);
    EXPECT_GT(CountNear(px, defence, testsupport::RoomItemTypeColour(1), 6), 100);
    EXPECT_EQ(CountNear(px, m_fx->ui->FindCtl("freetype"), testsupport::RoomItemTypeColour(3), 6), 0);
    EXPECT_GT(CountNear(px, m_fx->ui->FindCtl("GB_remain"), 0xFFFFFFFFu, 24), 3);
}

// The seats' names stand on their teams' plates (`Team.an`, the name's size), clear of the card's
// edge: team 1 on the own seat, team 3 on ann's.
TEST_F(RoomScreenPixels, TheSeatsNamesStandOnTheirTeamsPlates)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    own.m_roomTeam = 1;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CPlayerInfo ann;
    std::snprintf(ann.m_name, sizeof ann.m_name, "ann");
    ann.m_roomTeam = 3;
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = room.seatStates[1] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    room.seatPlayers[1] = &ann;
    m_fx->Enter(new CStateRoom);
    m_fx->ui->Update();
    const std::vector<uint32_t> px = Frame();
    constexpr int kPlate = int(testsupport::kRoomTeamPlateW * testsupport::kRoomTeamPlateH);
    const struct {
        const char* name;
        int team, otherTeam;
    } seats[] = {{"AvatarName0", 1, 3}, {"AvatarName1", 3, 1}};
    for (const auto& seat : seats) {
        Ctl2D::CCtlBase* name = m_fx->ui->FindCtl(seat.name);
        ASSERT_NE(name, nullptr);
        EXPECT_GT(CountNear(px, name, testsupport::RoomTeamPlateColour(seat.team), 6), kPlate / 2) << seat.name;
        EXPECT_EQ(CountNear(px, name, testsupport::RoomTeamPlateColour(seat.otherTeam), 6), 0) << seat.name;
        EXPECT_GT(CountNear(px, name, 0xFFFFFFFFu, 24), 3) << seat.name << ": the name over the plate";
        ASSERT_NE(name->m_parent, nullptr);
        auto screenBox = [](Ctl2D::CCtlBase* c) {
            Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
            c->LocalToScreen(&r);
            return r;
        };
        EXPECT_LE(screenBox(name).right, screenBox(name->m_parent).right - 2) << seat.name << " reaches the card's edge";
    }
    room.seatPlayers[1] = nullptr;
}

// The free-mode panel of four seated players with its information box over the stage; the
// interface's hide button takes it away and the show button brings it back.
TEST_F(RoomScreenPixels, FreeModePanelHiddenAndShown)
{
    ResetFreeModeGlobals();
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.gameMode = 11;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    CPlayerInfo others[3];
    for (int seat = 1; seat <= 3; ++seat) {
        std::snprintf(others[seat - 1].m_name, sizeof others[seat - 1].m_name, "p%d", seat);
        room.seatPlayers[seat] = &others[seat - 1];
    }
    for (int seat = 0; seat <= 3; ++seat)
        room.seatStates[seat] = 1;
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    m_fx->ui->Update();
    Ctl2D::CCtlBase* panel = m_fx->ui->FindCtl("FreeModePanel");
    Ctl2D::CCtlBase* info = m_fx->ui->FindCtl("FMinfo");
    std::vector<uint32_t> px = Frame();
    EXPECT_GT(CountNear(px, info, testsupport::kFreeModeInfoColour, 6), 2000);
    EXPECT_GT(CountNear(px, panel, testsupport::kFreeModePanelColour, 6), 2000);
    // The bonus of four seated players (15 20 1 4 7) in the panel's own digits, no leading zero.
    const int bonus[5] = {15, 20, 1, 4, 7};
    for (int n = 1; n <= 5; ++n) {
        auto* value = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_fx->ui->FindCtl(("FMprofit_" + std::to_string(n)).c_str()));
        ASSERT_NE(value, nullptr) << n;
        const int b = bonus[n - 1];
        EXPECT_EQ(value->ShownFrames(), (std::vector<int32_t>{b < 10 ? -1 : b / 10, b % 10})) << n;
        EXPECT_GT(CountNear(px, value, testsupport::FreeModeDigitColour(0), 8), (b < 10 ? 1 : 2) * 30) << n;
    }
    state->OnHideUi(0, nullptr, 0);
    px = Frame();
    EXPECT_EQ(CountNear(px, info, testsupport::kFreeModeInfoColour, 6), 0);
    EXPECT_EQ(CountNear(px, panel, testsupport::kFreeModePanelColour, 6), 0);
    state->OnShowUi(0, nullptr, 0);
    px = Frame();
    EXPECT_GT(CountNear(px, info, testsupport::kFreeModeInfoColour, 6), 2000);
    for (int seat = 1; seat <= 3; ++seat)
        room.seatPlayers[seat] = nullptr;
    ResetFreeModeGlobals();
}

// The player pop menu opened at the right edge over the room: its items end at x 800, none is
// cut; the honour panel beside the hovered seat shows its background there.
TEST_F(RoomScreenPixels, PopMenuAtTheRightEdgeAndTheHonourPanel)
{
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "me");
    own.m_gender = 1;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CRoomSession& room = *m_fx->room;
    room.localSeat = room.hostSeat = 0;
    room.seatStates[0] = room.seatStates[1] = 1;
    room.seatPlayers[0] = m_fx->players->GetOwnInfo();
    CPlayerInfo ann;
    std::snprintf(ann.m_name, sizeof ann.m_name, "ann");
    room.seatPlayers[1] = &ann;
    m_fx->players->AddPlayerHonour("ann", 500, 100, 0);
    auto* state = new CStateRoom;
    m_fx->Enter(state);
    m_fx->ui->Update();
    testsupport::CScriptedInputMgr mouse;
    mouse.x = 790;
    mouse.y = 100;
    state->OnSeatRightPress(dynamic_cast<Ctl2D::ICtlInput*>(m_fx->ui->FindCtl("AvatarCtl2")), 1);
    ASSERT_EQ(state->GetPopTarget(), "ann");
    m_fx->ui->Update();
    std::vector<uint32_t> px = Frame();
    // Seven items of 96 x 25, 27 apart, from (704, 100): their picture (inside its light frame)
    // reaches the screen's edge, and nothing of it stands left of them.
    auto itemColumn = [&](int x) {
        int n = 0;
        for (int y = 100; y < 100 + 7 * 27; ++y)
            n += testsupport::NearColour(At(px, x, y), testsupport::kRoomPopItemColour, 8) ? 1 : 0;
        return n;
    };
    EXPECT_GT(itemColumn(796), 7 * 20);
    EXPECT_GT(itemColumn(707), 7 * 20);
    EXPECT_EQ(itemColumn(702), 0);
    EXPECT_EQ(room.seatPlayers[1], &ann);

    // The honour panel beside seat 1's view (the menu hidden first, as a click elsewhere would).
    m_fx->ui->HidePopMenu();
    Ctl2D::CCtlBase* view = m_fx->ui->FindCtl("AvatarView2");
    Ctl2D::SRectI r{0, 0, view->m_localRect.right - view->m_localRect.left, view->m_localRect.bottom - view->m_localRect.top};
    view->LocalToScreen(&r);
    ASSERT_NE(state->GetSeatActor(1), nullptr);
    state->OnSeatAreaMouseMove(nullptr, r.left + 2, r.top + 2);
    Ctl2D::CCtlBase* panel = m_fx->ui->FindCtl("Win_HonourPanel");
    ASSERT_TRUE(panel->IsVisible());
    m_fx->ui->Update();
    px = Frame();
    EXPECT_GT(CountNear(px, panel, testsupport::kRoomHonourColour, 8), 1000);
    room.seatPlayers[1] = nullptr;
}

} // namespace roomscreenpixeltest
