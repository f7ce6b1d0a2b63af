/*
 * Hands server messages straight to a CStateSuperStar and reads back what it sends and shows.
 * SetUp builds the holders, a test fills them through HoldCompany and AddOwnStar, and Enter puts
 * up the screen; Deliver then feeds it, while Sent, Text, Visible and Enabled look at the result.
 * Deliver needs a screen in state, which is null until Enter. Pass moves the clock that the timer
 * table was built on.
 */
#pragma once
// The agency screen's tests share this fixture: a recording network client, a clock the test
// moves, the screen of the starter set, a company and own stars made by hand, and the bytes of
// the server's messages written out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "state/superstar/StateSuperStar.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/services/TimerTable.h"
#include "ui/UIDialog.h"

namespace staragencystatetest {

using Bytes = std::vector<uint8_t>;

class CStepClock : public plat::clock::ITimeSource {
public:
    uint32_t NowMs() const override { return now; }
    uint32_t now = 1000;
};

// A dialog that records each message it is handed: the id, where reading started, the first
// int32, and whether the state was already done with it.
class CRecordingDlg : public IUIDialog {
public:
    struct Seen {
        uint16_t id;
        size_t startPos;
        int32_t first;
    };
    // The counter is optional; when given, it must outlive the dialog, since the destructor adds
    // one to it.
    explicit CRecordingDlg(int* deleted = nullptr) : m_deleted(deleted) {}
    ~CRecordingDlg() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        // The position is taken before the read below moves it on.
        Seen s{msg->GetID(), msg->GetReadPos(), 0};
        msg->Read(s.first);
        seen.push_back(s);
    }
    std::vector<Seen> seen;
    bool m_closed = false;
    int* m_deleted;
};

// Low byte first: 63066 (0xF65A) gives 5A F6 00 00, and -1 gives four FF bytes.
inline Bytes I32(int32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
// A two-byte length, low byte first, then the bytes with no closing zero: "f0" gives 02 00 66 30.
inline Bytes Str(const std::string& s)
{
    Bytes out{uint8_t(s.size()), uint8_t(s.size() >> 8)};
    out.insert(out.end(), s.begin(), s.end());
    return out;
}
// Joins the parts in order and adds nothing between them, so a list's count has to be passed as a
// part of its own.
inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class StarAgencyState : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        timers = std::make_unique<CTimerTable>(&clock);
        company = std::make_unique<CSuperStarCompany>();
        data = std::make_unique<CSuperStarData>();
        CPlayerInfo own;
        // HoldCompany and AddOwnStar use this same name; all three must agree for the company and
        // stars to count as the player's own.
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_mCoins = 500;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    void TearDown() override
    {
        // The login fixture goes first, while the stars, company and timers still exist.
        fx.reset();
        ResetAgencyDlgMakers();
        data.reset();
        company.reset();
        timers.reset();
    }
    void HoldCompany(int32_t level, int32_t experience)
    {
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "me");
        record->level = level;
        record->experience = experience;
        record->customerKinds = 3;
        company->SetCompany(std::move(record));
    }
    void AddOwnStar(const char* name, int32_t id, int32_t state)
    {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", name);
        star->id = id;
        star->state = state;
        data->AddStar("me", std::move(star));
    }
    // Forgets what the screen sent on entering, so a test counts only later messages. A test that
    // checks the entry's own messages calls fx->Enter itself and sets state.
    CStateSuperStar* Enter()
    {
        state = new CStateSuperStar;
        fx->Enter(state);
        net->m_sent.clear();
        net->m_flags.clear();
        return state;
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        // The message lives only for this call.
        CMsg msg(id, body.data(), body.size());
        state->OnNetMsg(&msg);
    }
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // A missing label gives "(none)", which keeps it apart from a label with empty text.
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetText() : std::string("(none)");
    }
    // False for a missing control too, as is Enabled, so a false result alone doesn't prove the
    // control exists.
    bool Visible(const char* name) const { return fx->Ctl(name) && fx->Ctl(name)->IsVisible(); }
    bool Enabled(const char* name) const { return fx->Ctl(name) && !fx->Ctl(name)->IsDisabled(); }
    // One jump and one tick: Pass(3000) ticks the timers once, 3000 ms later, not once a second.
    void Pass(uint32_t ms)
    {
        clock.now += ms;
        timers->TickAll();
    }

    // Declared before timers, which holds its address, so it is destroyed after them.
    CStepClock clock;
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CTimerTable> timers;
    std::unique_ptr<CSuperStarCompany> company;
    std::unique_ptr<CSuperStarData> data;
    CStateSuperStar* state = nullptr;
};

} // namespace staragencystatetest
