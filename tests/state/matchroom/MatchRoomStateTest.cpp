// The match room on our layout with a fake network client: the arrival requests, the forced
// leave on entry, the team, speed and hit-effect buttons, the start check of each game mode
// through the start button (bytes written out), the refusals, the start answers into states 10
// and 11, leaving by the button and by 3010, Escape, the seat lines and the countdown, the glow
// switched off by the folder release and the portraits released by the options' reset.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "MatchRoomFixture.h"
#include "state/lobby/LobbyHooks.h"
#include "system/render/GaussianGlow.h"

namespace matchroomstate_test {

using namespace matchroomtest;

// The room fields are set before Enter because the screen is built from them: speed index 3
// becomes the label 2.5, and match mode 2 selects both the picture and the text of `matchmode2`.
// The order of the three requests is part of the check.
TEST_F(MatchRoom, ArrivalBuildsTheScreenAndAsks)
{
    fx.room->scrollSpeedIndex = 3;
    fx.room->matchMode = 2;
    Enter();
    ASSERT_TRUE(state->IsBuilt());
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{2048, 4039, 2500}));
    for (const CMsg& m : net->m_sent)
        EXPECT_TRUE(Body(m).empty());
    EXPECT_EQ(Label("songname"), " 赛事指定歌曲 ");
    EXPECT_EQ(Label("songspeed"), "2.5");
    EXPECT_TRUE(Shown("matchmode2"));
    EXPECT_FALSE(Shown("matchmode0"));
    EXPECT_EQ(Label("matchmode2"), "激战模式");
    EXPECT_TRUE(Checked("teamFreedom"));
    EXPECT_EQ(fx.room->matchFlag, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 3), 1);
}

TEST_F(MatchRoom, ASeatToLeaveSendsThePlayerBackAtOnce)
{
    Seat(0, "me", 0, 1, 3);
    Enter(0);
    // The leave is decided before the screen is built, yet the request for state 4 still comes
    // through the ordinary steps.
    EXPECT_FALSE(state->IsBuilt());
    EXPECT_EQ(state->GetNextState(), 4);
    for (int i = 0; i < 100 && fx.states->GetRequestedStateId() != 4; ++i)
        Step(50);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 4);
}

TEST_F(MatchRoom, TeamSpeedAndHitEffectButtons)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    fx.room->lineKind = 6; // a room whose teams the players choose
    // The line kind was changed after the build, so the screen has to be refreshed to follow it.
    state->RefreshRoom();
    net->m_sent.clear();
    fx.Click("teamB");
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{4004}));
    // Team B goes out as the number 2 in four little-endian bytes. The button changes with the
    // click itself, without waiting for 4005.
    EXPECT_EQ(Body(net->m_sent[0]), (Bytes{2, 0, 0, 0}));
    EXPECT_TRUE(Checked("teamB"));
    EXPECT_FALSE(Checked("teamFreedom"));
    CMsg team(4005);
    team.Write(uint8_t(0)).Write(uint8_t(3));
    Deliver(team);
    EXPECT_TRUE(Checked("teamC"));
    EXPECT_FALSE(Checked("teamB"));
    CMsg bad(4005);
    // 9 names no team button, so the message must leave the choice as it was.
    bad.Write(uint8_t(0)).Write(uint8_t(9));
    Deliver(bad);
    EXPECT_TRUE(Checked("teamC"));

    // 8 is the last speed: one step on wraps to index 0, and one step back from there returns to
    // the last, 8.0.
    fx.room->scrollSpeedIndex = 8;
    fx.Click("songnext");
    EXPECT_EQ(fx.room->scrollSpeedIndex, 0);
    EXPECT_EQ(Label("songspeed"), "1.0");
    fx.Click("songpre");
    EXPECT_EQ(Label("songspeed"), "8.0");
    // The sets run from 0 to 10 and the pictures from 1 to 11, so set 10 shows `hiteft11`. Both
    // ends wrap.
    fx.room->noteImageSet = 0;
    fx.Click("eftpre");
    EXPECT_EQ(fx.room->noteImageSet, 10);
    EXPECT_TRUE(Shown("hiteft11"));
    EXPECT_FALSE(Shown("hiteft1"));
    fx.Click("eftnext");
    EXPECT_EQ(fx.room->noteImageSet, 0);
    EXPECT_TRUE(Shown("hiteft1"));
    fx.Click("ready");
    EXPECT_EQ(net->m_sent.back().GetID(), 4008);
    EXPECT_TRUE(Body(net->m_sent.back()).empty());
}

TEST_F(MatchRoom, StartRequestsAndRefusals)
{
    // Two teams of two, each of one sex. That suits two against two, but it makes the couple mode
    // fail and keeps mode 5 from starting.
    Seat(0, "me", 1, 1);
    Seat(1, "阿杰", 1, 1);
    Seat(2, "小舞", 2, 0);
    Seat(3, "远方", 2, 0);
    Enter(0);
    net->m_sent.clear();
    struct SCase {
        uint8_t mode;
        uint16_t id;
        const char* notice;
    };
    for (const SCase& c : {SCase{0, 4010, ""}, SCase{5, 0, "ShowTime模式不能组队游戏，请检查组队情况"}, SCase{2, 0, "情侣模式组队不正确!"},
                           SCase{3, 0, ""}}) {
        fx.room->gameMode = c.mode;
        // Without closing it, the notice of the mode before would still be there, and the last
        // case, which expects none, would fail.
        fx.ui->CloseNotice();
        // Counts only what this one click sends; an id of 0 in the table means nothing at all.
        const size_t before = net->m_sent.size();
        fx.Click("start");
        EXPECT_EQ(net->m_sent.size() - before, c.id ? 1u : 0u) << int(c.mode);
        if (c.id)
            EXPECT_EQ(net->m_sent.back().GetID(), c.id);
        EXPECT_EQ(fx.NoticeText(), c.notice) << int(c.mode);
    }
    EXPECT_EQ(fx.room->teamLayout, 1);

    // Two against two: three songs of the keyboard list of at most 150 s, two unused places.
    CSongListMgr songs;
    std::vector<SSongRecord> records(4);
    // 151 is just over the limit and 150 just on it, so the three songs left are 100, 102 and 103.
    const int32_t lengths[4] = {120, 151, 150, 90};
    for (int i = 0; i < 4; ++i) {
        records[size_t(i)].SetId(100 + i);
        std::memcpy(records[size_t(i)].bytes + 728, &lengths[i], 4);
        songs.m_availableByKind[0].push_back(&records[size_t(i)]);
    }
    fx.room->gameMode = 1;
    fx.room->keyboardPlay = 1;
    fx.room->levelBand = 4;
    fx.Click("start");
    // The list points into the local `records`, which is destroyed before `songs`, so the pointers
    // are taken out once the click has used them.
    songs.m_availableByKind[0].clear();
    ASSERT_EQ(net->m_sent.back().GetID(), 4012);
    const Bytes body = Body(net->m_sent.back());
    // Five song numbers of 4 bytes, two seats for each of the two teams, two bytes of 255 and the
    // level band: 20 + 4 + 2 + 1 = 27.
    ASSERT_EQ(body.size(), 27u);
    std::vector<int32_t> values(5);
    std::memcpy(values.data(), body.data(), 20);
    std::vector<int32_t> drawn(values.begin(), values.begin() + 3);
    // The songs are drawn in no fixed order, so they are sorted before the comparison. The same is
    // done for the seats within a team.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int32_t>{100 + 0xFFFFFF, 102 + 0xFFFFFF, 103 + 0xFFFFFF}));
    // An unused place is 0xFFFFFF - 1, the value that id -1 would give with the offset added to
    // the real ids.
    EXPECT_EQ(values[3], 16777214);
    EXPECT_EQ(values[4], 16777214);
    std::vector<uint8_t> a = {body[20], body[21]}, b = {body[22], body[23]};
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(b, (std::vector<uint8_t>{2, 3}));
    EXPECT_EQ((Bytes{body[24], body[25], body[26]}), (Bytes{255, 255, 4}));

    // The server's readiness refusals.
    CMsg refused(4011);
    refused.Write(int32_t(2));
    Deliver(refused);
    EXPECT_EQ(fx.NoticeText(), "无法开局,请检查组队情况!");
    EXPECT_TRUE(Checked("start"));
    CMsg other(4011);
    other.Write(int32_t(7));
    Deliver(other);
    // A code without a text of its own also takes away the notice of the refusal before.
    EXPECT_EQ(fx.NoticeText(), "");
}

TEST_F(MatchRoom, StartAnswersLeaveForTheSongStates)
{
    Seat(0, "me", 1, 1);
    Seat(1, "阿杰", 1, 0);
    Enter(0);
    // This flag decides which of the two song records in the answer is kept. They are filled with
    // 1 and 2 so that the choice can be seen.
    fx.players->GetOwnInfo()->m_listFlag = 1;
    CMsg cut(4011);
    cut.Write(int32_t(0));
    cut.WriteData(std::vector<uint8_t>(84, 1).data(), 84);
    Deliver(cut);
    EXPECT_EQ(state->GetNextState(), -1); // shorter than two song records: refused whole
    CMsg start(4011);
    start.Write(int32_t(0));
    start.WriteData(std::vector<uint8_t>(84, 1).data(), 84);
    start.WriteData(std::vector<uint8_t>(84, 2).data(), 84);
    Deliver(start);
    EXPECT_EQ(state->GetNextState(), 10);
    ASSERT_NE(fx.room->startBuffers[0][0], nullptr);
    EXPECT_EQ(fx.room->startBuffers[0][0][0], 2); // the keyboard player's record
    // The names of the seats are saved into the session for the song state.
    EXPECT_EQ(fx.room->seatTexts[1], "阿杰");
    EXPECT_EQ(fx.NoticeText(), "游戏开始……");
    for (int i = 0; i < 100 && fx.states->GetRequestedStateId() != 10; ++i)
        Step(50);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 10);
}

TEST_F(MatchRoom, MatchStartAnswerLeadsToMatchPlay)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    CMsg no(4041);
    no.Write(int32_t(1));
    Deliver(no);
    EXPECT_EQ(state->GetNextState(), -1);
    fx.room->teamLayout = 2;
    CMsg yes(4041);
    // The four bytes of the result are enough here, while the stage room refuses an answer to the
    // same message below 64 bytes.
    yes.Write(int32_t(0));
    Deliver(yes);
    EXPECT_EQ(state->GetNextState(), 11);
    EXPECT_EQ(fx.room->teamLayout, 0);
    for (int i = 0; i < 100 && fx.states->GetRequestedStateId() != 11; ++i)
        Step(50);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 11);
}

TEST_F(MatchRoom, LeavingByTheButtonEscapeAndSeatLines)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    net->m_sent.clear();
    state->SetDialog(CStateMatchRoom::SLOT_OPTION, new CClosingDlg);
    state->OnBack();
    EXPECT_TRUE(SentIds().empty()); // Escape closes the dialog first
    // The closed dialog is dropped in this step; only then does going back mean leaving the room.
    Step();
    state->OnBack();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{3005}));
    EXPECT_EQ(fx.NoticeText(), "退回大厅……");
    CMsg refused(3006);
    refused.Write(int32_t(1));
    Deliver(refused);
    // Any result but 0 keeps the player in the room, and a later grant must still work after such
    // a refusal.
    EXPECT_EQ(state->GetNextState(), -1);
    CMsg granted(3006);
    granted.Write(int32_t(0));
    Deliver(granted);
    EXPECT_EQ(state->GetNextState(), 4);
    EXPECT_FALSE(state->IsLeaveNow()); // waits for the end of tranwin12
    for (int i = 0; i < 100 && fx.states->GetRequestedStateId() != 4; ++i)
        Step(50);
    EXPECT_EQ(fx.states->GetRequestedStateId(), 4);
}

// Leaving the room (the state manager's folder release) switches the glow post-effect off.
TEST_F(MatchRoom, TheFolderReleaseSwitchesTheGlowOff)
{
    // The glow is built before the room is entered and is never handed to the state; switching it
    // on after Enter makes sure that the release is what turns it off.
    CGaussianGlow glow(256, 7, nullptr);
    Seat(0, "me", 0, 1);
    Enter(0);
    glow.SetEnabled(true);
    state->UnloadPicFolders();
    EXPECT_FALSE(glow.IsEnabled());
}

// New display settings reported by the open options dialog release the portraits; the next pass
// takes them again. The report is taken once.
TEST_F(MatchRoom, TheOptionsResetReleasesThePortraits)
{
    struct COptions : ILobbyDialog {
        void Run() override {}
        bool IsClosed() const override { return closed; }
        void Close() override { closed = true; }
        void OnNetMsg(CMsg*) override {}
        // Reads and clears the flag in one go, so the portraits are not released again in the next
        // step.
        bool TakeDisplayChanged() override { return std::exchange(changed, false); }
        bool changed = false, closed = false;
    };
    Seat(0, "me", 0, 1);
    Enter(0);
    auto* options = new COptions;
    state->SetDialog(CStateMatchRoom::SLOT_OPTION, options);
    Step();
    // A step with the dialog open but nothing reported must leave the portraits alone; otherwise
    // they would be taken anew in each frame.
    EXPECT_FALSE(state->ArePortraitsDirty());
    options->changed = true;
    Step();
    EXPECT_TRUE(state->ArePortraitsDirty());
    EXPECT_FALSE(options->changed);
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_EQ(state->GetPortraitSurface(seat), nullptr) << seat;
}

TEST_F(MatchRoom, SeatLinesAndCountdown)
{
    Seat(0, "me", 0, 1);
    Enter(0);
    Seat(2, "阿杰", 0, 1);
    Seat(7, "小舞", 0, 0);
    // Seat 2 is a dancer's, 7 an onlooker's, and 20 lies outside the seats and must give no line.
    // With the leave that makes three lines, not four.
    for (uint8_t seat : {uint8_t(2), uint8_t(7), uint8_t(20)}) {
        CMsg entered(3004);
        entered.Write(uint8_t(0)).Write(seat);
        Deliver(entered);
    }
    // The seat is already empty when 3007 arrives, yet the line still has to name the player, so
    // the name cannot come from the seat's pointer.
    fx.room->seatPlayers[2] = nullptr;
    CMsg left(3007);
    left.Write(uint8_t(2));
    Deliver(left);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, "阿杰 进入舞台游戏");
    EXPECT_EQ(lines[0].second, 0xff72c2ffu);
    EXPECT_EQ(lines[1].first, "小舞 进入舞台旁观");
    EXPECT_EQ(lines[2].first, "阿杰 离开舞台");

    timer->now = 1000;
    CMsg countdown(2501);
    // 10.5 s are left, which gives ten whole seconds: sound 16 nine times and 17 once. There are
    // four steps to a second, so a sound played per step instead of per second would be counted
    // here.
    countdown.Write(uint32_t(1000 + 10500));
    Deliver(countdown);
    sounds.clear();
    // Runs 1500 ms past the deadline at 11500, so a sound repeated after the end would show as
    // well.
    for (uint32_t t = 1000; t <= 13000; t += 250) {
        timer->now = t;
        Step();
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 16), 9);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 17), 1);
}

TEST_F(MatchRoom, PetStatusAtMostOnceAMinuteAndOnlyWithAPet)
{
    plat::clock::FakeTimeSource clock(100000);
    GetStateServices().realTime = &clock;
    CPlayerInfo* own = Seat(0, "me", 0, 1);
    Enter(0);
    fx.players->m_createTime = 100000;
    auto count = [this] {
        return std::count_if(net->m_sent.begin(), net->m_sent.end(), [](const CMsg& m) { return m.GetID() == 11018; });
    };
    clock.Advance(70000);
    Step();
    // The time is long up after 70 s, but the missing pet holds the request back without using up
    // the minute: it goes out in the first step with a pet.
    EXPECT_EQ(count(), 0); // no pet: never
    own = fx.players->GetOwnInfo();
    own->m_pets[0] = new CPetInfo;
    // The current pet is the same object as the one in the first place, not a second one.
    own->m_pCurrentPet = own->m_pets[0];
    Step();
    EXPECT_EQ(count(), 1);
    clock.Advance(59000);
    Step();
    EXPECT_EQ(count(), 1);
    // 59 s were too few; with these two it is 61 s since the last request.
    clock.Advance(2000);
    Step();
    EXPECT_EQ(count(), 2);
    // The clock is a local of this test, so the global pointer to it must not outlive it.
    GetStateServices().realTime = nullptr;
}

} // namespace matchroomstate_test
