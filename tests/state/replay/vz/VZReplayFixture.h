#pragma once
// The second style's replay on the song state's fake client: replay files of the writer (mode,
// players, own seat, song 77), the state loaded by its own thread's work run in the test, a
// probe that reaches its dancers, records and frame fields, and the controls its events write
// to taken from a song screen of the same mode (the replay's screen finds the same names).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../vz/VZPlayFixture.h"
#include "../../gameplay/GameplayFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "support/files/ReplayWriter.h"
#include "system/options/GameOption.h"

namespace vzreplayfixture {

class CProbe : public CStateReplay_VZ {
public:
    // A dancer with a model of its own (the file's avatars need data the tests do not have).
    CDancerVZ* PutDancer(int seat, uint8_t colour = 0)
    {
        if (!m_pDancers[seat])
            m_pDancers[seat] = new CDancerVZ(0, CAvatarModel::Create(nullptr), nullptr);
        m_pDancers[seat]->m_nTeam = colour;
        return m_pDancers[seat];
    }
    CDancerVZ* Dancer(int seat) const { return m_pDancers[seat]; }
    CPlayerInfo& Record(int seat)
    {
        if (!m_seatRecords[seat])
            m_seatRecords[seat] = std::make_unique<CPlayerInfo>();
        return *m_seatRecords[seat];
    }
    using CStateReplay_VZ::ApplyEvent;
    using CStateReplay_VZ::SpeedFactor;
    void SetStartTime(uint32_t t) { m_nStartTime = t; }
    void SetPlayPhase(int phase) { m_nPlayPhase = phase; }
    int32_t Gauge() const { return m_nSkillGauge; }
    int32_t GaugeLevel() const { return m_nSkillLevel; }
    bool GaugeFull() const { return m_bSkillFull != 0; }
    bool GaugeResetPending() const { return m_bSkillUsed != 0; }
};

// A replay of `mode` with players at `seats`, recorded at `own`, of song 77.
inline testsupport::CReplayWriter Song(uint8_t mode, const std::vector<int>& seats, uint8_t own)
{
    testsupport::CReplayWriter w;
    w.Seated(int32_t(seats.size()));
    for (int s : seats) {
        SReplayPlayer p;
        std::snprintf(p.name, sizeof p.name, "P%d", s);
        w.FilePlayer(s, p);
    }
    w.block[42] = mode;
    w.block[144] = 1;
    const int32_t song = vzplayfixture::kSongId;
    std::memcpy(w.block + 24, &song, 4);
    w.block[28] = own;
    return w;
}

inline SReplayEvent Event(uint8_t seat, int32_t kind)
{
    SReplayEvent e;
    e.seat = seat;
    e.kind = kind;
    return e;
}

// Kind 29: a seat's judgement and score.
inline SReplayEvent SeatJudgement(uint8_t seat, uint8_t judgement, int32_t gain, uint8_t combo = 0,
                                  int32_t motion = 7, int32_t beat = 3, float phase = 0.25f, uint8_t value = 0)
{
    SReplayEvent e = Event(seat, 29);
    e.SetWord(28, motion);
    e.SetWord(36, gain);
    e.SetByte(32, judgement);
    e.SetByte(33, combo);
    e.SetWord(40, beat);
    float f = phase;
    int32_t bits;
    std::memcpy(&bits, &f, 4);
    e.SetWord(16, bits);
    e.SetByte(34, value);
    return e;
}

// Kinds 30 and 34: the recording player's judgement.
inline SReplayEvent OwnJudgement(int32_t kind, int32_t judgement, uint8_t combo, uint8_t count, uint8_t row)
{
    SReplayEvent e = Event(0, kind);
    e.SetWord(28, judgement);
    e.SetByte(32, combo);
    e.SetByte(33, count);
    e.SetByte(34, row);
    return e;
}

class CReplayFixture {
public:
    CReplayFixture() : m_vz(uint8_t(0), std::vector<int>{0, 1, 2, 3, 4, 5})
    {
        std::filesystem::create_directories(Root() + "/record");
    }
    ~CReplayFixture()
    {
        for (auto& st : m_states)
            st->Leave();
    }
    std::string Root() const { return m_vz.m_fx.cwd.Path(); }
    CProbe* Load(const testsupport::CReplayWriter& w, int tag = 12)
    {
        gameplayfixture::WriteFile(Root() + "/record/r.rec", w.VZFileBytes(tag, 0));
        m_vz.m_fx.options->SetReplayFileName("r.rec");
        auto* st = new CProbe;
        st->SetBaseFolder(Root() + "/");
        st->LoadingThread();
        m_states.emplace_back(st);
        return st;
    }
    // A song screen of `mode` whose controls the replay's events write to.
    CStateGamePlay_VZ* Screen(uint8_t mode)
    {
        m_vz.m_fx.room->vzMode = mode;
        return m_vz.EnterReady<vzplayfixture::CDancing>();
    }

    vzplayfixture::CVZPlayFixture m_vz;
    std::vector<std::unique_ptr<CProbe>> m_states;
};

} // namespace vzreplayfixture
