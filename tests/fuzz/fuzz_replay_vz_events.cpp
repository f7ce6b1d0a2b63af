// Any recorded events and sequence records played by the second style's replay for 300 frames:
// the input's records become events of any kind, seat and payload (fed to the recorder as the
// file reader does, and some applied at once), or sequence records of the engine's lists; the
// mode, own seat, family teams, dancers and pets come from the input too. The frames dispatch,
// apply the sequences, start the song and play the moves on a clock of the input's steps.
// Nothing crashes, reads outside its record or leaves the bounds of the moves' list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzRecords.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"
#include "state/replay/vz/ReplayEventFeedVZ.h"
#include "state/replay/vz/ReplayStageVZ.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStep.h"

namespace fuzz_replay_vz_events_target {

class CFuzzReplay : public CStateReplay_VZ {
public:
    void Prepare(uint8_t mode, uint8_t own, const uint8_t (&teams)[6], uint8_t seatsWithDancers, uint8_t pets,
                 const plat::clock::ITimeSource& clock)
    {
        m_replayRoom[42] = mode;
        m_replayRoom[28] = own;
        std::memcpy(m_replayRoom + 180, teams, 6);
        m_nModeByte = mode;
        m_pRecorder = new CReplayRecorder;
        m_pRecorder->SetTimeSource(&clock);
        m_pMode.reset(vzreplay::CreateReplayMode(mode));
        m_pMode->watchOnly = true;
        m_pMode->SetTimeSource(&clock);
        m_pMode->Init(mode, 0);
        for (int s = 0; s < kSeats; ++s) {
            if (!(seatsWithDancers >> s & 1))
                continue;
            m_pDancers[s] = new CDancerVZ(uint8_t(s & 1), CAvatarModel::Create(nullptr), nullptr);
            m_pDancers[s]->m_nTeam = uint8_t(s % 4);
            auto record = std::make_unique<CPlayerInfo>();
            if (pets >> s & 1) {
                record->m_pets[0] = new CPetInfo;
                record->m_pets[0]->m_kind = 1000120 + s * 7;
                record->m_pets[0]->m_stage = uint8_t(s % 4);
                record->m_pCurrentPet = record->m_pets[0];
            }
            m_seatRecords[s] = std::move(record);
        }
    }
    void Feed(const std::vector<SReplayEvent>& events) { vzreplayevents::Feed(*m_pRecorder, 12, events); }
    using CStateReplay_VZ::ApplyEvent;
    void SetStart(uint32_t t) { m_nStartTime = t; }
    void Step()
    {
        DispatchDueEvents();
        ApplyDueSequences();
        if (m_nPlayPhase == PLAY_STARTING)
            m_nPlayPhase = PLAY_PLAYING;
        else if (m_nPlayPhase == PLAY_PLAYING)
            PlayDueMoves();
        if (m_pMode)
            m_pMode->Update();
    }
};

SReplayEvent EventOf(const SFuzzRecord& r)
{
    SReplayEvent e;
    uint8_t raw[44] = {};
    std::memcpy(raw, r.body, r.size < sizeof raw ? r.size : sizeof raw);
    e.seat = raw[0];
    // Mostly the kinds the replay knows, sometimes any.
    static const int32_t kKinds[] = {1, 2, 7, 13, 25, 26, 28, 29, 30, 31, 32, 33, 34, 35, 36};
    int32_t kind = 0;
    std::memcpy(&kind, raw + 4, 4);
    e.kind = r.selector & 0x40 ? kind : kKinds[raw[4] % (sizeof kKinds / sizeof kKinds[0])];
    std::memcpy(&e.time, raw + 8, 4);
    e.time %= 20000;
    std::memcpy(e.payload, raw + 16, sizeof e.payload);
    return e;
}

SReplayStepRecord SequenceOf(const SFuzzRecord& r)
{
    SReplayStepRecord s;
    std::memcpy(s.bytes, r.body, r.size < sizeof s.bytes ? r.size : sizeof s.bytes);
    uint32_t time = 0;
    std::memcpy(&time, s.bytes, 4);
    time %= 20000;
    std::memcpy(s.bytes, &time, 4);
    return s;
}

} // namespace fuzz_replay_vz_events_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_replay_vz_events_target;
    if (size < 12)
        return 0;
    plat::clock::FakeTimeSource clock(1000);
    const uint8_t teams[6] = {data[3], data[4], data[5], data[6], data[7], data[8]};
    CFuzzReplay st;
    st.Prepare(data[0] % 11, data[1], teams, data[2], data[9], clock);
    st.SetStart(clock.NowMs());
    std::vector<SReplayEvent> events;
    std::vector<SReplayEvent> direct;
    std::vector<std::vector<SReplayStepRecord>> lists(1);
    std::vector<SReplayStepRecord> single;
    size_t at = 12;
    SFuzzRecord r;
    while (NextFuzzRecord(data, size, at, r) && events.size() < 2000) {
        switch (r.selector % 4) {
        case 0:
        case 1: events.push_back(EventOf(r)); break;
        case 2: direct.push_back(EventOf(r)); break;
        default:
            if (r.selector & 0x80)
                lists.emplace_back();
            (r.selector & 0x20 ? single : lists.back()).push_back(SequenceOf(r));
            break;
        }
    }
    st.GetMode()->SetHistories(std::move(lists), std::move(single));
    st.Feed(events);
    const uint32_t stepMs = 10 + data[10] % 90;
    for (int frame = 0; frame < 300; ++frame) {
        clock.Advance(stepMs);
        if (frame == int(data[11] % 64))
            st.StartSongPlayback();
        if (size_t(frame) < direct.size())
            st.ApplyEvent(direct[size_t(frame)]);
        st.Step();
        if (st.ReplayMoves().size() > CStateReplay_VZ::kMostReplayMoves ||
            st.SyncEntryCount() > CStateReplay_VZ::kMostSyncEntries)
            std::abort();
        for (int i = 0; i < CStateGamePlay_VZ::kEffects; ++i)
            if (st.GetEffect(i).GetEffectId() != -1 && st.GetEffect(i).GetEffectId() != 64)
                std::abort();
    }
    if (st.GetMode()->ShownInput().count > 22)
        std::abort();
    for (const VZStep& s : st.GetMode()->ShownSequences())
        if (s.count > 22)
            std::abort();
    st.Leave();
    return 0;
}
