#pragma once
// The song state on a fake network client that reports itself connected: the login fixture's
// folder, fake clock and managers, the state's short waits kept short (2 ms), and the song
// state's room values fresh for each test. Entering runs frames on the fake clock until the
// state reported itself ready (loaded, 4027 sent).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"

namespace gameplayfixture {

// The player name a results row shows (its `nick%d` label), "<none>" without the label.
inline std::string ResultNick(const testsupport::CLoginFixture& fx, int row)
{
    char name[16];
    std::snprintf(name, sizeof name, "nick%d", row);
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(name));
    return label ? label->GetText() : std::string("<none>");
}

// The names of the results rows 1..n.
inline std::vector<std::string> ResultNicks(const testsupport::CLoginFixture& fx, int n)
{
    std::vector<std::string> out;
    for (int row = 1; row <= n; ++row)
        out.push_back(ResultNick(fx, row));
    return out;
}

// Frames of `step` ms on the fixture's fake clock until `done` holds, at most `limit` frames;
// `eachFrame` runs after the clock moved and before the state steps (keys fed at that time).
inline bool RunFrames(testsupport::CLoginFixture& fx, CStateGameplay* st, const std::function<bool()>& done,
                      int limit = 2000, uint32_t step = 50, const std::function<void()>& eachFrame = {})
{
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        fx.clock->now += step;
        if (eachFrame)
            eachFrame();
        st->MainStep();
    }
    return done();
}

// Enters `st` and runs 50 ms frames until it reported itself ready.
template <class TProbe>
TProbe* EnterReady(testsupport::CLoginFixture& fx, TProbe* st)
{
    fx.Enter(st);
    RunFrames(fx, st, [st] { return st->GetPlayPhase() >= CStateGameplay::PLAY_READY; });
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    return st;
}

class CStateFixture {
public:
    CStateFixture() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        m_net->SetConnected(true);
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    ~CStateFixture() { GameplayRoomValues() = SGameplayRoomValues{}; }
    CStateFixture(const CStateFixture&) = delete;
    CStateFixture& operator=(const CStateFixture&) = delete;

    // A new state (of the probe class that opens up what a test reads) entered and ready.
    template <class TProbe = CStateGameplay>
    TProbe* EnterReady()
    {
        return gameplayfixture::EnterReady(m_fx, new TProbe);
    }
    bool Frames(CStateGameplay* st, const std::function<bool()>& done, int limit = 2000, uint32_t step = 50)
    {
        return RunFrames(m_fx, st, done, limit, step);
    }
    // Forgets what was sent so far (the ready report, the loading's messages).
    void ClearSent()
    {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // Bodies of the sent messages of one id, in order.
    std::vector<std::vector<uint8_t>> Sent(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }

    CFakeNetHandler* m_net; // owned by the login fixture's instance manager
    testsupport::CLoginFixture m_fx;
};

class StateTest : public ::testing::Test, public CStateFixture {};

template <class TParam>
class StateTestWithParam : public ::testing::TestWithParam<TParam>, public CStateFixture {};

} // namespace gameplayfixture
