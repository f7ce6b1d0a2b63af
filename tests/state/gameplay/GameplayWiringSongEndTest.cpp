// The song's end around the results dialog: the event-token report (4129) before the dialog
// opens, in a song room only, the level meter given back and the partner section's effects
// stopped, after the ceremony and after a game over; the degree test's pass byte copied to the
// angel badge manager.
#include "GameplaySongEndFixture.h"

#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/options/GameOption.h"

namespace wiringsongend {

using songendfx::SBytes;
using gameplayfixture::CSongRoom;

class CMeterProbe : public CStateGameplay {
public:
    using CStateGameplay::CreateEnergyMeter;
};

class GameplayWiringSongEnd : public songendfx::SongEndFixture {
protected:
    CMeterProbe* Ready()
    {
        auto* st = new CMeterProbe;
        m_fx.Enter(st);
        EXPECT_TRUE(Frames(st, [&] { return st->GetPlayPhase() >= CStateGameplay::PLAY_READY; }));
        return st;
    }
    // Tokens counted during the song, a level meter made, the room of the given kind.
    CMeterProbe* SongWithTokens(int roomKind, uint8_t tokens)
    {
        CMeterProbe* st = Ready();
        m_fx.room->SetRoomKind(roomKind);
        st->OnCountToken(&tokens);
        st->CreateEnergyMeter(22, 14, 510, 29, false);
        EXPECT_NE(st->GetEnergyMeter(), nullptr);
        const uint8_t partnerOn = 1;
        m_fx.options->SetNoteView(0);
        m_fx.options->SetPlayerEffect(true);
        st->OnPartnerSection(&partnerOn); // a partner section still running at the end
        EXPECT_FALSE(st->PartnerEffect(0).IsStopped());
        m_net->m_sent.clear();
        return st;
    }
    struct SRow {
        int roomKind;
        uint8_t tokens;
        std::vector<uint8_t> report; // the body of 4129, empty: none sent
    };
    static std::vector<SRow> Rows()
    {
        return {{0, 5, {0x05, 0x00, 0x00, 0x00}}, {0, 0, {0x00, 0x00, 0x00, 0x00}}, {1, 200, {0xC8, 0x00, 0x00, 0x00}},
                {3, 5, {}}};
    }
    void Check(CStateGameplay* st, const SRow& row)
    {
        ASSERT_NE(st->GetStatisticDlg(), nullptr);
        EXPECT_EQ(Count(4129), row.report.empty() ? 0u : 1u);
        EXPECT_EQ(Body(4129), row.report);
        EXPECT_EQ(st->GetEnergyMeter(), nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(st->PartnerEffect(i).IsStopped()) << "partner effect " << i;
    }
};

TEST_F(GameplayWiringSongEnd, CeremonyReportsTheTokensAndGivesTheMeterBack)
{
    for (const SRow& row : Rows()) {
        SCOPED_TRACE(row.roomKind);
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
        CMeterProbe* st = SongWithTokens(row.roomKind, row.tokens);
        st->SetCeremonyStep(6);
        st->RunCeremony();
        Check(st, row);
        Drop();
    }
}

TEST_F(GameplayWiringSongEnd, GameOverReportsTheTokensAndGivesTheMeterBack)
{
    for (const SRow& row : Rows()) {
        SCOPED_TRACE(row.roomKind);
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
        CMeterProbe* st = SongWithTokens(row.roomKind, row.tokens);
        st->SetGameOverFrames(0);
        st->GetMyDancer()->m_nLife = CDancer::kLifeFloor;
        st->UpdateGameOver();
        st->UpdateGameOver();
        ASSERT_EQ(st->GameOverState(), 3);
        m_net->m_sent.clear(); // the final play report
        st->OnSongEndNormal();
        Check(st, row);
        Drop();
    }
}

TEST_F(GameplayWiringSongEnd, DegreeTestPassIsCopiedToTheAngelBadges)
{
    CAngelBadgeMgr badges;
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    m_fx.room->gameMode = 9;
    CPlayerInfo me;
    std::strcpy(me.m_name, "P0");
    m_fx.players->AddOrUpdatePlayer(me, true, false);
    CStateGameplay* st = EnterReady();
    st->SetCeremonyStep(6);
    st->RunCeremony();
    ASSERT_NE(st->GetStatisticDlg(), nullptr);
    for (uint8_t pass : {1, 0, 1}) {
        // One row: seat 0, the pass byte, then the counts and gains.
        SBytes b = SBytes().U32(1).U8(0).U8(pass).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6).U8(1).U16(7).U16(8)
                       .U32(9).U32(10).U8(2).U32(11).U8(12);
        Deliver(st, 4018, b);
        EXPECT_EQ(badges.degreePass, pass);
    }
}

} // namespace wiringsongend
