/*
 * Drives a CStatisticDlg by hand and lets a test read back what it did. The constructor prepares
 * players, seats, files and clock; Make then builds the dialog, Fill hands it rows, and Frame
 * moves the fake clock and runs it once. Make has to come first, because Fill and Frame use dlg
 * without a check. Results are read in three places: controls by name through fx, messages from
 * net, and the owner's calls from its counters and lists.
 */
#pragma once
// What the results-dialog tests share: the front-door fixture with a fake network, our results
// layout on disk, the local player seated at seat 0, an owner that records what the dialog asks
// of it, and records written field by field as the results message fills them.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticOwner.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/StatisLayouts.h"
#include "ui/QelUIMgr.h"

namespace statistest {

class CRecordingOwner : public IStatisticOwner {
public:
    SStatisticRoom& StatisticRoom() override { return room; }
    void SendKeyPressCount() override { ++keyCounts; }
    void ClearActiveCamera() override { ++cameraClears; }
    void PlayEffect3D(int slot, int effect, const float*, const float*, float, bool) override
    {
        // Packs slot and effect into one number, so slot 2 with effect 15 is stored as 2015; this
        // stays unambiguous while effects are below 1000.
        effects.push_back(slot * 1000 + effect);
    }
    void StopEffect3D(int) override {}
    void ShowPlayerHead(Ctl2D::CCtlBase*, const CPlayerInfo& p) override { heads.push_back(p.m_name); }

    SStatisticRoom room;
    int keyCounts = 0;
    int cameraClears = 0;
    std::vector<int> effects;
    std::vector<std::string> heads;
};

// The judgement counts default to zero, so {"Ann", 1, 2} is a row in seat 1 and place 2 with
// nothing judged.
struct SRowSpec {
    const char* name;
    uint8_t seat;
    uint8_t place;
    int32_t perfect = 0, cool = 0, bad = 0, miss = 0;
};

class StatisticFixture {
public:
    // Members initialise in declaration order, so net is set before fx takes it; keep net declared
    // above fx.
    StatisticFixture() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        testsupport::WriteStatisFiles(fx.cwd.Path());
        CPlayerInfo me;
        std::strcpy(me.m_name, "Me");
        me.m_gender = 1;
        fx.players->AddOrUpdatePlayer(me, true, false);
        // The seat must hold the manager's own record, since the local me ends with the
        // constructor.
        own = fx.players->GetOwnInfo();
        fx.room->localSeat = 0;
        Seat(own, 0);
        fx.clock->now = 5000;
    }
    ~StatisticFixture() { dlg.reset(); }

    CPlayerInfo* AddSeat(const char* name, int seat, uint8_t team = 0, uint8_t sex = 0)
    {
        CPlayerInfo p;
        std::strcpy(p.m_name, name);
        p.m_gender = sex;
        fx.players->AddOrUpdatePlayer(p, false, false);
        // Looked up again by name so that the team and the seat go to the manager's record, not to
        // the local copy p.
        CPlayerInfo* q = fx.players->FindPlayer(name);
        q->m_roomTeam = team;
        Seat(q, seat);
        return q;
    }
    void Seat(CPlayerInfo* p, int seat)
    {
        fx.room->seatPlayers[seat] = p;
        fx.room->seatStates[seat] = SEAT_OCCUPIED;
    }

    static CPlayerInfo Row(const SRowSpec& s)
    {
        // The counts sit at fixed indexes: perfect at 2, cool at 3, bad at 4 and miss at 6. A spec
        // of 7 perfect and 1 bad sets [2] to 7 and [4] to 1.
        CPlayerInfo r;
        std::strcpy(r.m_name, s.name);
        r.m_seat = s.seat;
        r.m_profileByte2 = s.place;
        r.m_statValues[2] = s.perfect;
        r.m_statValues[3] = s.cool;
        r.m_statValues[4] = s.bad;
        r.m_statValues[6] = s.miss;
        r.m_onlineTimeHidden = 1;
        return r;
    }

    // The argument order differs from the dialog's constructor: onlooker comes second here and
    // goes to SetOwnerSeat, ahead of the first Run.
    CStatisticDlg& Make(uint8_t gameMode = 0, uint8_t onlooker = 0, uint8_t mission = 0, uint8_t pet = 0,
                        uint8_t percentage = 0)
    {
        dlg = std::make_unique<CStatisticDlg>(&owner, gameMode, mission, pet, 0, 0, percentage);
        dlg->SetOwnerSeat(onlooker);
        dlg->Run();
        return *dlg;
    }
    void Fill(std::vector<CPlayerInfo> rows)
    {
        // The count is given before the rows, and a row's index is its position in the vector, not
        // its seat or place.
        dlg->SetRevealCount(static_cast<int>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            dlg->FillResults(rows[i], static_cast<int>(i));
    }
    void Frame(uint32_t ms)
    {
        // Time moves before the run, so the dialog sees the new time in this very frame.
        fx.clock->now += ms;
        dlg->Run();
    }
    void Frames(int count, uint32_t ms)
    {
        for (int i = 0; i < count; ++i)
            Frame(ms);
    }

    Ctl2D::CCtlBase* Ctl(const char* name) const { return fx.Ctl(name); }
    // A missing control reads as not shown, so a false result does not prove that the control
    // exists.
    bool Shown(const char* name) const
    {
        auto* c = fx.Ctl(name);
        return c && c->IsVisible();
    }
    bool Enabled(const char* name) const
    {
        auto* c = fx.Ctl(name);
        return c && !c->IsDisabled();
    }
    std::string Text(const char* name) const
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(name));
        // The marker tells a missing control, or one that is not a label, from a label with empty
        // text.
        return l ? l->GetText() : std::string("<none>");
    }
    // Ids sent so far, in order.
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // The body of the last message with the id (empty when none was sent).
    std::vector<uint8_t> Body(uint16_t id, int* flag = nullptr) const
    {
        // Walks from the newest message back; testing before the decrement lets the unsigned index
        // end at 0 without wrapping.
        for (size_t i = net->m_sent.size(); i-- > 0;)
            if (net->m_sent[i].GetID() == id) {
                // m_flags runs parallel to m_sent; when no message matches, the caller's flag
                // keeps its old value.
                if (flag)
                    *flag = net->m_flags[i];
                const CMsg& m = net->m_sent[i];
                return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
            }
        return {};
    }
    size_t Count(uint16_t id) const
    {
        size_t n = 0;
        for (const CMsg& m : net->m_sent)
            n += m.GetID() == id;
        return n;
    }
    void Click(const char* name) { fx.Click(name); }

    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    CRecordingOwner owner;
    CPlayerInfo* own = nullptr;
    std::unique_ptr<CStatisticDlg> dlg;
};

} // namespace statistest
