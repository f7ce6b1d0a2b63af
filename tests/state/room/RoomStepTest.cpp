// The room's per-frame step on fakes: the order of its blocks, its clocks and what each block
// shows, sends and sounds.
#include <gtest/gtest.h>

#include "data/player/PlayerInfo.h"
#include "net/Msg.h"
#include "sound/MusicPlayer.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomFixture.h"
#include "system/options/GameOption.h"

namespace roomsteptest {
using namespace roomtest;

// Tests move three clocks on their own: fx->clock->now drives the seat request, countdown, mute
// stages and music title, `tick` the snowball, and `realTime` the label pages, blink, voice item
// and pet report. A new test has to advance the clock its block reads, or the block's time stands
// still.
class RoomStep : public RoomFixture {
protected:
    // Puts a new player in a seat and cuts the name to fit m_name. The room gets a raw pointer
    // while `seated` owns the object, so a player replaced in the same seat still lives until the
    // fixture is destroyed.
    CPlayerInfo* Seat(int seat, const char* name)
    {
        auto* p = new CPlayerInfo;
        std::snprintf(p->m_name, sizeof(p->m_name), "%s", name);
        seated.emplace_back(p);
        fx->room->seatPlayers[seat] = p;
        return p;
    }
    // A label's text; a scrolling label (the music title) runs its text in from blanks, so its
    // text is the one it scrolls.
    std::string Text(const std::string& name) const
    {
        // A missing control and one that is not a label both give "?", which keeps a failed lookup
        // apart from a label whose text is empty.
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name.c_str()));
        if (!label)
            return "?";
        return label->GetTextMode() == Ctl2D::CCtlLabel::kMarquee ? label->m_marqueeSource : label->GetText();
    }
    bool Visible(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name.c_str());
        return c && c->IsVisible();
    }
    void TearDown() override
    {
        // The seats are emptied before the base teardown. The players themselves go later, when
        // the fixture object and its `seated` vector are destroyed, so the room keeps no pointer
        // to a freed player.
        for (auto& seat : fx->room->seatPlayers)
            seat = nullptr;
        RoomFixture::TearDown();
    }
    std::vector<std::unique_ptr<CPlayerInfo>> seated;
};

TEST_F(RoomStep, BlocksRunInTheirOrder)
{
    Enter();
    std::vector<int> blocks;
    // The callback holds a reference to the local vector, so frames may run only while this test
    // body is active.
    room->SetStepTrace([&](int block) { blocks.push_back(block); });
    Frame();
    ASSERT_EQ(blocks.size(), 54u);
    for (int i = 0; i < 54; ++i)
        EXPECT_EQ(blocks[size_t(i)], i + 1);
}

// Across blocks: the wings dialog (4) runs before the mail request (34), the item bag (38)
// before the player information (39), the entry sound (41) before the award exchange (42).
TEST_F(RoomStep, DialogBlocksFollowTheFrameOrder)
{
    Enter();
    // The dialogs are opened in another order than the one expected. The award exchange, for
    // example, opens first and runs last, so the log shows the order of the blocks and not the
    // order of opening.
    Open(RDLG_EXCHANGE_AWARD);
    Open(RDLG_PLAYER_INFO);
    Open(RDLG_ITEM_BAG);
    Open(RDLG_WINGS);
    Open(RDLG_EVENT_INQUIRIES);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"run CChibangDlg", "run CEventInquiresDlg", "run items", "run CPlayerInformationDlg",
                                             "run CExchangeAwardDlg"}));
}

TEST_F(RoomStep, SeatItemRequestAtMostOnceASecondUntilAnswered)
{
    Enter();
    Frame();
    EXPECT_EQ(CountSent(14007), 1u) << "first frame";
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 99 ms make 990, and the 10 ms after the loop bring the total to 1000, where
        // the second request is due.
        fx->clock->now += 99;
        Frame();
    }
    EXPECT_EQ(CountSent(14007), 1u) << "990 ms later: not yet again";
    fx->clock->now += 10;
    Frame();
    EXPECT_EQ(CountSent(14007), 2u);
    // Message 14006 counts as the answer: three more seconds then pass without another request.
    Deliver(CMsg(14006));
    fx->clock->now += 3000;
    Frame();
    EXPECT_EQ(CountSent(14007), 2u);
}

TEST_F(RoomStep, CountdownTicksFromNineAndTheHostStarts)
{
    fx->room->lineKind = 7;
    // Sounds and ticks are the same for the host and for the others; only the start press and the
    // fired flag differ. Enter has to leave `starts` empty, since the second pass checks for that
    // after the first has pressed.
    for (bool host : {true, false}) {
        fx->room->localSeat = 1;
        fx->room->hostSeat = host ? 1 : 2;
        Enter();
        Frame(); // the entry sound
        room->StartCountdown(20000);
        // 9500 ms are left, which counts as second 9. The sound for 9 plays and the tick moves on
        // to 8, the next second that may sound, so the repeated frame stays silent.
        fx->clock->now = 20000 - 9500; // 0:09
        Frame();
        EXPECT_EQ(LastEffect(), 16);
        EXPECT_EQ(room->GetCountdownTick(), 8);
        Frame(); // the same second sounds once
        EXPECT_EQ(room->GetCountdownTick(), 8);
        for (int second = 8; second >= 1; --second) {
            // Each frame lands in the middle of a second, from 8500 ms left down to 1500, so every
            // tick from 8 to 1 is used up and 0 remains.
            fx->clock->now = 20000 - uint32_t(second) * 1000 - 500;
            Frame();
        }
        EXPECT_EQ(room->GetCountdownTick(), 0);
        EXPECT_TRUE(room->starts.empty());
        fx->clock->now = 20000 - 500; // 0:00
        Frame();
        EXPECT_EQ(LastEffect(), 17);
        EXPECT_EQ(room->starts.size(), host ? 1u : 0u);
        EXPECT_EQ(room->IsCountdownFired(), host);
        // One millisecond past the deadline must not press again for the host, nor press at all
        // for another seat.
        fx->clock->now = 20001;
        Frame();
        EXPECT_EQ(room->starts.size(), host ? 1u : 0u) << "pressed once";
    }
}

TEST_F(RoomStep, HostPressesStartAtOnceWhenTheDeadlineHasPassed)
{
    fx->room->lineKind = 7;
    fx->room->localSeat = fx->room->hostSeat = 0;
    Enter();
    // The deadline is already 10,000 ms old when the countdown starts, so no ticking second ever
    // comes up and the first frame presses start.
    fx->clock->now = 90000;
    room->StartCountdown(80000);
    Frame();
    EXPECT_EQ(room->starts.size(), 1u);
    Frame();
    EXPECT_EQ(room->starts.size(), 1u);
}

TEST_F(RoomStep, SnowballOfOneHundredMillisecondsAndItsBurst)
{
    Enter();
    const float from[3] = {0, 0, 0}, to[3] = {10, 0, 20};
    room->StartSnowball(from, to, 100, 1);
    // Half of the 100 ms flight puts x at 10 * 50 / 100 = 5.
    tick.Advance(50);
    Frame();
    EXPECT_NEAR(room->GetSnowballEffect().GetPosition().x, 5.0f, 1e-4);
    EXPECT_NEAR(room->GetSnowballEffect().GetPosition().y, 26.0f, 1e-4);
    EXPECT_NEAR(room->GetSnowballEffect().GetScale().x, -4.0f, 1e-4);
    EXPECT_NE(room->GetSnowballEffect().GetEffectId(), 323) << "no burst before the threshold of 100, not 0";
    tick.Advance(50); // 100: the burst starts
    Frame();
    EXPECT_EQ(room->GetSnowballEffect().GetEffectId(), 323);
    EXPECT_NEAR(room->GetSnowballEffect().GetScale().x, 16.0f, 1e-4);
    EXPECT_NEAR(room->GetSnowballEffect().GetPosition().z, 20.0f, 1e-4);
    tick.Advance(1099); // 1199: still bursting
    Frame();
    EXPECT_TRUE(room->IsSnowballActive());
    tick.Advance(1); // 1200 = duration + 1100
    Frame();
    EXPECT_FALSE(room->IsSnowballActive());
}

// A duration of zero or less is refused when the throw starts, in both directions, so no frame is
// needed to see it.
TEST_F(RoomStep, SnowballOfNoLengthNeverFlies)
{
    Enter();
    const float p[3] = {};
    room->StartSnowball(p, p, 0, 1);
    EXPECT_FALSE(room->IsSnowballActive());
    room->StartSnowball(p, p, -5, 0);
    EXPECT_FALSE(room->IsSnowballActive());
}

TEST_F(RoomStep, SnowballBackwardsStartsAtTheSecondPoint)
{
    Enter();
    const float from[3] = {0, 0, 0}, to[3] = {10, 0, 0};
    room->StartSnowball(from, to, 1000, 0);
    // A quarter of the flight back from the second point leaves 10 - 10 * 250 / 1000 = 7.5 on x,
    // which the effect holds with a minus sign.
    tick.Advance(250);
    Frame();
    EXPECT_NEAR(room->GetSnowballEffect().GetPosition().x, -7.5f, 1e-4);
    EXPECT_NEAR(room->GetSnowballEffect().GetScale().y, 6.0f, 1e-4);
}

TEST_F(RoomStep, SeatLabelPagesTurnEveryFiveSeconds)
{
    CPlayerInfo* friendly = Seat(0, "amy");
    friendly->m_angelPoints = 77;
    Seat(2, "bob")->m_angelPoints = 5;
    // Friends are matched by name: entry 4 belongs to the player in seat 0, and its value 321 sits
    // at the same index in the other array. No entry names bob, so his friend labels stay hidden.
    std::snprintf(fx->room->intimacyNames[4], sizeof fx->room->intimacyNames[4], "amy");
    fx->room->intimacyValues[4] = 321;
    Enter();
    // The screen's seat labels, all shown, so that the first page's turn shows what it hides.
    for (int seat = 0; seat < 6; ++seat)
        for (const char* stem : {"AvatarName", "AvatarAngelValue", "AvatarAngelXin", "AvatarAngel", "Friend", "FriendValue"})
            fx->Ctl((stem + std::to_string(seat)).c_str())->SetVisible(true);
    Frame();
    EXPECT_TRUE(Visible("Friend0")) << "not before 5000 ms";
    realTime.Advance(5001);
    Frame(); // page 1: the angel labels
    EXPECT_FALSE(Visible("AvatarName0"));
    EXPECT_TRUE(Visible("AvatarAngel0"));
    EXPECT_EQ(Text("AvatarAngelValue0"), "77");
    EXPECT_EQ(Text("FriendValue0"), "321");
    EXPECT_TRUE(Visible("FriendValue0"));
    EXPECT_FALSE(Visible("Friend2")) << "bob is no friend";
    EXPECT_EQ(Text("AvatarAngelValue2"), "5");
    EXPECT_FALSE(Visible("AvatarName1")) << "an empty seat hides its labels";
    EXPECT_FALSE(Visible("AvatarAngel1"));
    // The stored page is the one the next turn will show: page 1 is on screen here while the
    // getter already gives 0.
    EXPECT_EQ(room->GetLabelPage(), 0);
    // A seat refresh between two turns (here the seat status 3009) keeps the page that shows.
    fx->room->seatStates[0] = 0;
    CMsg status(3009);
    status.Write(uint8_t(0));
    status.Write(uint8_t(0));
    Deliver(status);
    EXPECT_FALSE(Visible("AvatarName0"));
    EXPECT_TRUE(Visible("AvatarAngel0"));
    realTime.Advance(5001);
    Frame(); // page 0: the names
    EXPECT_TRUE(Visible("AvatarName0"));
    EXPECT_FALSE(Visible("AvatarAngel0"));
    EXPECT_FALSE(Visible("Friend0"));
}

TEST_F(RoomStep, InfoBlinkTenAndFortySeconds)
{
    Ctl2D::CCtlLabel* badge = AddCtl("badge3");
    Ctl2D::CCtlLabel* extra = AddCtl("extra3");
    extra->SetVisible(true);
    Enter();
    room->SeatControls()[3] = {extra};
    room->SetBlinkGate(3, 1, 1);
    Frame();
    EXPECT_FALSE(extra->IsVisible());
    // Exactly 10,000 ms is not enough; the one millisecond added further down turns the state.
    realTime.Advance(10000);
    Frame();
    Frame(); // the previous frame's time is compared: more than 10,000 ms needed
    EXPECT_EQ(room->GetBlinkState(3), 1);
    realTime.Advance(1);
    Frame();
    Frame();
    EXPECT_EQ(room->GetBlinkState(3), 2);
    Frame();
    EXPECT_TRUE(extra->IsVisible());
    realTime.Advance(40001);
    Frame();
    Frame();
    EXPECT_EQ(room->GetBlinkState(3), 1);
    room->SetBlinkGate(3, 0, 1);
    realTime.Advance(50000);
    Frame();
    EXPECT_EQ(room->GetBlinkState(3), 1) << "a closed gate leaves the seat alone";
    (void)badge;
}

TEST_F(RoomStep, EntrySoundOnTheFirstFrameOnly)
{
    Enter();
    Frame();
    EXPECT_EQ(LastEffect(), 231);
    // A replay of the same sound would leave the last effect at 231, so the channel is compared to
    // catch it.
    const int channel = m_sound->GetCurrentEffectChannel();
    Frame();
    EXPECT_EQ(m_sound->GetCurrentEffectChannel(), channel);
}

TEST_F(RoomStep, TransformationSoundsFromOneStart)
{
    Enter();
    // This frame spends the entry sound, which is why the first row still expects 231.
    Frame();
    fx->options->SetBgVolume(10);
    room->SetMusicMuted(1, 60, fx->clock->now);
    const uint32_t start = fx->clock->now;
    // The times count from the one start, not from the stage before. Most thresholds are tried on
    // both sides, such as 999 and 1000 or 2999 and 3000, while 6800 is tried only at the threshold
    // itself.
    struct Row {
        uint32_t at;
        int sound;
        uint8_t stage;
    } rows[] = {{999, 231, 1}, {1000, 336, 2}, {2999, 336, 2}, {3000, 337, 3}, {6800, 338, 4}, {29999, 338, 4}};
    for (const Row& row : rows) {
        fx->clock->now = start + row.at;
        Frame();
        EXPECT_EQ(LastEffect(), row.sound) << row.at;
        EXPECT_EQ(room->GetMusicMuted(), row.stage) << row.at;
    }
    fx->clock->now = start + 30000;
    Frame();
    EXPECT_EQ(room->GetMusicMuted(), 0);
}

TEST_F(RoomStep, VoiceItemSpeaksOnceAfterFiveSeconds)
{
    CPlayerInfo* own = MakeOwn();
    own->m_wornItems[9] = 2104;
    Enter();
    Frame();
    EXPECT_EQ(LastEffect(), 231);
    realTime.Advance(5001);
    Frame();
    EXPECT_EQ(LastEffect(), 87);
    const int channel = m_sound->GetCurrentEffectChannel();
    // Longer than the first wait, so a repeating timer would show up as a new channel.
    realTime.Advance(6000);
    Frame();
    EXPECT_EQ(m_sound->GetCurrentEffectChannel(), channel);
}

TEST_F(RoomStep, PetAndBabyReportsEveryMinute)
{
    CPlayerInfo* own = MakeOwn();
    CPetInfo pet;
    own->m_pCurrentPet = &pet;
    // The minute counts from this time, so the entry frame sends nothing and the one at 60,001 ms
    // sends the first report.
    fx->players->m_createTime = realTime.NowMs();
    Enter();
    Frame();
    EXPECT_EQ(CountSent(11018), 0u);
    realTime.Advance(60001);
    Frame();
    EXPECT_EQ(CountSent(11018), 1u);
    Frame();
    EXPECT_EQ(CountSent(11018), 1u);
    // The pet lives on this test's stack and the player outlives the test body, so the pointer is
    // cleared before the pet goes.
    own->m_pCurrentPet = nullptr;
}

TEST_F(RoomStep, RoomStyleControlsAndRingWindow)
{
    fx->room->roomStyle = 10;
    fx->room->keyStyle = 6;
    fx->room->localSeat = fx->room->hostSeat = 2;
    fx->room->seatStates[2] = 1; // the seat is taken: the room does not leave at once
    Enter();
    Frame();
    EXPECT_TRUE(Visible("LTRoom"));
    EXPECT_FALSE(Visible("Cairen"));
    EXPECT_TRUE(Visible("win_plm_ring"));
    EXPECT_TRUE(Visible("plm_ring1_left"));
    // The local player in seat 2 is no longer the host, so the arrow goes although keyStyle still
    // calls for the window.
    fx->room->hostSeat = 3;
    Frame();
    EXPECT_FALSE(Visible("plm_ring2_right"));
    fx->room->keyStyle = 2;
    Frame();
    EXPECT_FALSE(Visible("win_plm_ring"));
}

TEST_F(RoomStep, MusicTitleOnceForANewTrackThenTheBanner)
{
    m_music->SetTrackTitles({"zero", "one"});
    Enter();
    // The entry turns the music on; without music files the sound module would start a new
    // track every frame. The track set up here stands for the one playing.
    m_sound->SetMusicOff(true);
    CSysMusic::SBackgroundTrack& track = m_music->GetBackgroundTrack();
    track.nKind = 1;
    track.nStartTime = fx->clock->now;
    // The two flags are used up separately: bStarted by the title at once, bAnnounce by the banner
    // after ten seconds. Only with the banner is the track recorded as the last one.
    track.bStarted = 1;
    track.bAnnounce = 1;
    Frame();
    EXPECT_EQ(Text("MusicName"), "one");
    EXPECT_EQ(track.bStarted, 0);
    EXPECT_EQ(track.bAnnounce, 1) << "the banner waits for the title's ten seconds";
    EXPECT_EQ(room->GetLastMusicTrack(), -1);
    fx->clock->now += 10001;
    Frame();
    EXPECT_EQ(track.bAnnounce, 0);
    EXPECT_EQ(room->GetLastMusicTrack(), 1);
    // The list holds titles for 0 and 1 only, so kind 9 clears the label instead of leaving the
    // old title.
    track.nKind = 9; // no title for it
    track.nStartTime = fx->clock->now;
    track.bStarted = 1;
    Frame();
    EXPECT_EQ(Text("MusicName"), "");
    track.nKind = 1;
    track.bStarted = 1;
    // The marker text would be overwritten if the title were announced again. Track 1 was recorded
    // as the last one at its banner, so it stays.
    lobbyui::SetText("MusicName", "x");
    Frame();
    EXPECT_EQ(Text("MusicName"), "x") << "the track shown last is not announced again";
}

} // namespace roomsteptest
