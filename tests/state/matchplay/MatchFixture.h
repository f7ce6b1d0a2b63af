#pragma once
// The match state on a fake network client: a room of seated players with the song fixture's
// song in the main list too (the round look-ups; its measures set, so that the replay finds a
// beat), the results layouts, and the messages and frames the match tests drive it with.
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "net/Msg.h"
#include "note/chart/SongRecord.h"
#include "state/StateBase.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayStateFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "support/starter/StatisLayouts.h"

namespace matchfixture {

class MatchTest : public gameplayfixture::StateTest {
protected:
    // A room of `seats` (local seat: the first, or `localSeat`).
    void MakeRoom(std::vector<int> seats, int localSeat = -1)
    {
        m_song = std::make_unique<gameplayfixture::CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::move(seats), localSeat);
        auto* main = new SSongRecord(m_song->record);
        const int32_t measures = 4; // 8 s over four measures of four units: a 500 ms beat
        std::memcpy(main->bytes + 740, &measures, 4);
        m_song->songs.m_songs[0].push_back(main);
        testsupport::WriteStatisFiles(m_fx.cwd.Path());
    }
    void Deliver(uint16_t id, const std::function<void(CMsg&)>& fill)
    {
        CMsg m(id);
        fill(m);
        m.Clear();
        m_fx.current->OnNetMsg(&m);
    }
    void Frames(IState* st, int n, uint32_t step = 50)
    {
        for (int i = 0; i < n; ++i) {
            m_fx.clock->now += step;
            st->MainStep();
        }
    }
    // The body of 2504 as the server writes it.
    void MusicData(CMsg& m, int32_t result, int32_t id, uint8_t level = 0)
    {
        m.Write<int32_t>(result).Write<int32_t>(id).Write<uint8_t>(level);
        uint8_t key[84];
        std::memcpy(key, m_fx.room->startBuffers[0][0], 84);
        m.WriteData(key, 84).WriteData(key, 84);
        if (m_fx.room->gameMode == 5) // the item match's table of the round: two columns, one row
            m.Write<uint8_t>(2).Write<uint8_t>(1).Write<uint8_t>(3).Write<uint8_t>(4);
    }
    // Entered, the five rounds loaded, the stage built and the start of round 0 received, `delay`
    // ms ahead (match phase 3: the countdown and the openings).
    // `beforeStart` runs just before 4028 arrives.
    template <class TProbe>
    TProbe* EnterCountingDown(uint32_t delay = 0, const std::function<void()>& beforeStart = {})
    {
        auto* st = new TProbe;
        m_fx.Enter(st);
        for (int i = 0; i < 400 && st->GetMatchPhase() == CStateGameplayMatch::MATCH_WAIT_THREAD; ++i)
            Frames(st, 1);
        for (int r = 0; r < 5; ++r)
            Deliver(2504, [&](CMsg& m) { MusicData(m, 0, gameplayfixture::kSongId); });
        Frames(st, 1);
        Deliver(2506, [](CMsg& m) {
            for (int i = 0; i < 6; ++i)
                m.Write<uint8_t>(i == 0 ? 0 : 255).Write<uint32_t>(30).Write<uint8_t>(1);
        });
        if (beforeStart)
            beforeStart();
        Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now + delay); });
        return st;
    }
    // ... round 0 started (after the item match's opening) and its dance begun.
    template <class TProbe>
    TProbe* EnterDancing()
    {
        TProbe* st = EnterCountingDown<TProbe>();
        Frames(st, 2);
        // The item match's opening takes 5000 ms first.
        for (int i = 0; i < 200 && st->GetMatchPhase() == CStateGameplayMatch::MATCH_COUNTDOWN; ++i)
            Frames(st, 1);
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
        st->OnSongStart();
        Frames(st, 1, 1);
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_DANCING);
        return st;
    }
    std::vector<uint8_t> Body(uint16_t id, size_t k = 0) const
    {
        auto all = Sent(id);
        return k < all.size() ? all[k] : std::vector<uint8_t>{};
    }

    std::unique_ptr<gameplayfixture::CSongRoom> m_song;
};

} // namespace matchfixture
