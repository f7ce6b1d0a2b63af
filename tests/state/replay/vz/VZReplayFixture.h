#pragma once
// The second style's replay (state 19) on the song state's fake client: replay files of the
// writer saved in the fixture's "record\" folder, the state's loading thread run on the test's
// thread. `CReplayFixture` serves the screen and frame tests (a replay whose dancers, gauge,
// phase and due moves a test can reach); `CEventsFixture` the events' tests (a probe that
// reaches its dancers, records and frame fields, and the controls its events write to taken
// from a song screen of the same mode, whose names the replay's screen shares).
#include <gtest/gtest.h>

#include <cstdio>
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

class CReplay : public CStateReplay_VZ {
public:
    void PutDancer(int seat, float depth = 0)
    {
        delete m_pDancers[seat];
        m_pDancers[seat] = new CDancerVZ(0, CAvatarModel::Create(nullptr), nullptr);
        m_pDancers[seat]->m_fScreenDepth = depth;
    }
    CDancerVZ* Dancer(int seat) const { return m_pDancers[seat]; }
    void SetPhase(int phase) { m_nPlayPhase = phase; }
    using CStateReplay_VZ::ApplyEvent;
    // A score's second stage effect for `seat`, recorded at `at`.
    void QueueEffect75(uint8_t seat, uint32_t at)
    {
        m_effect75Seats = {seat};
        m_bEffect75 = true;
        m_effect75Time = at;
    }
    bool Effect75Pending() const { return m_bEffect75; }
    void PlayQueuedMoves() override { ++dueMoveRuns; }
    int dueMoveRuns = 0;
};

class CReplayFixture : public ::testing::Test {
protected:
    CReplayFixture() : m_vz(uint8_t(0), std::vector<int>{}) { std::filesystem::create_directories(Root() + "/record"); }
    std::string Root() const { return m_vz.m_fx.cwd.Path(); }
    void Save(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        gameplayfixture::WriteFile(Root() + "/record/" + name, bytes);
        m_vz.m_fx.options->SetReplayFileName(name.c_str());
    }
    // A replay of `mode` with one player at seat `seat`.
    static testsupport::CReplayWriter Song(uint8_t mode, int32_t seat = 2)
    {
        testsupport::CReplayWriter w;
        SReplayPlayer p;
        std::strcpy(p.name, "Ann");
        w.Seated(1).FilePlayer(seat, p);
        w.block[42] = mode;
        w.block[144] = 1;
        w.stepList.resize(3);
        return w;
    }
    CReplay* Load()
    {
        auto* st = new CReplay;
        st->SetBaseFolder(Root() + "/");
        st->LoadingThread();
        m_states.emplace_back(st);
        return st;
    }
    // A replay of `mode` loaded (the seat's player recorded as the own seat).
    CReplay* LoadMode(uint8_t mode, int32_t seat = 2)
    {
        testsupport::CReplayWriter w = Song(mode, seat);
        w.block[28] = uint8_t(seat);
        Save("m.rec", w.VZFileBytes(12, 0));
        return Load();
    }
    ~CReplayFixture() override
    {
        for (auto& st : m_states)
            st->Leave();
    }
    vzplayfixture::CVZPlayFixture m_vz;
    std::vector<std::unique_ptr<CReplay>> m_states;
};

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
    void FinishMove(size_t at) { m_replayMoves.at(at).done = 1; }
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

class CEventsFixture {
public:
    CEventsFixture() : m_vz(uint8_t(0), std::vector<int>{0, 1, 2, 3, 4, 5})
    {
        std::filesystem::create_directories(Root() + "/record");
    }
    ~CEventsFixture()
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
