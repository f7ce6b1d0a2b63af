#pragma once
// State 19 on the song state's fake client: replay files of the writer saved in the fixture's
// "record\" folder, the state's loading thread run on the test's thread, and a replay whose
// dancers, gauge, phase and due moves a test can reach.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../gameplay/GameplayFixture.h"
#include "../../vz/VZPlayFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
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

} // namespace vzreplayfixture
