// The results dialogs on arbitrary values: result records filled field by field from the input
// into any row number, the match-item answer, the server's gift and rose answers and the
// leave and challenge messages, with the room's channel, modes and present state from the input
// too. Rows and indexes out of range are refused; nothing reads outside its table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "dialog/results/StatisticOwner.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace fuzz_statistic_target {

namespace {

// Each callback has an empty body, so the dialogs run without scene, network or camera.
// StatisticRoom() returns a reference to the one member, so both dialogs of a run read and change
// the same record.
class CQuietOwner : public IStatisticOwner {
public:
    SStatisticRoom& StatisticRoom() override { return room; }
    void SendKeyPressCount() override {}
    void ClearActiveCamera() override {}
    void PlayEffect3D(int, int, const float*, const float*, float, bool) override {}
    void StopEffect3D(int) override {}
    void ShowPlayerHead(Ctl2D::CCtlBase*, const CPlayerInfo&) override {}
    SStatisticRoom room;
};

struct SWorld {
    // Members are built in declaration order, so the instance manager exists before the room and
    // the player table and is destroyed after them.
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo me;
        std::strcpy(me.m_name, "Me");
        players.AddOrUpdatePlayer(me, true, false);
        // Seat 0 gets the table's own record, so the own player has to be added first. No other
        // seat is given a player here.
        room.seatPlayers[0] = players.GetOwnInfo();
        room.seatStates[0] = 1;
    }
    CInstanceMgr instance;
    CRoomSession room;
    CPlayerInfoMgr players;
};

class CReader {
public:
    CReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_at < m_size; }
    // Past the end this returns 0 and does not move, so a short input still fills each field.
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    void Bytes(void* out, size_t n)
    {
        auto* o = static_cast<uint8_t*>(out);
        for (size_t i = 0; i < n; ++i)
            o[i] = Byte();
    }
    CMsg Message(uint16_t id)
    {
        // The length byte gives 0 to 31, then is cut to what is left: a byte of 40 asks for 8, and
        // with 5 bytes remaining the body is 5 long. m_at never passes m_size, so the subtraction
        // cannot wrap.
        const size_t length = Byte() % 32;
        const size_t take = length < m_size - m_at ? length : m_size - m_at;
        CMsg msg(id, m_data + m_at, take);
        m_at += take;
        return msg;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

const uint16_t kMsgs[] = {1010, 2107, 2162, 4017, 4118, 57025, 2507};

} // namespace

} // namespace fuzz_statistic_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_statistic_target;
    // Built once and kept for the process, while the owner and both dialogs are new for each
    // input.
    static SWorld* world = new SWorld;
    CReader in(data, size);
    CQuietOwner owner;
    world->room.lineKind = in.Byte() % 9;
    world->room.gameMode = in.Byte() % 13;
    world->room.keyStyle = in.Byte() % 8;
    world->room.showTime = in.Byte() % 2;
    world->room.specialMode = in.Byte() % 5;
    world->room.localSeat = in.Byte() % 8;
    // The record is overwritten as raw bytes, which is valid only while SStatisticRoom stays
    // trivially copyable; a string or pointer member would be filled with input bytes.
    in.Bytes(&owner.room, sizeof owner.room);
    CPlayerInfo* own = world->players.GetOwnInfo();
    own->m_angelLevel = in.Byte();
    in.Bytes(&own->m_angelPoints, sizeof own->m_angelPoints);
    own->m_level = in.Byte();
    CStatisticDlg dlg(&owner, in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte());
    dlg.SetOwnerSeat(in.Byte() & 1);
    dlg.Run();
    // The cast lets the count go negative: a byte of 200 becomes -56.
    dlg.SetRevealCount(static_cast<int8_t>(in.Byte()));
    world->room.vzMode = in.Byte() % 11;
    CStatisticDlg_VZ vz(&owner, in.Byte(), in.Byte(), in.Byte());
    vz.SetOwnerSeat(in.Byte() & 1);
    vz.Run();
    vz.SetRevealCount(static_cast<int8_t>(in.Byte()));
    // Each round consumes at least the pick byte, so the loop ends. Picks 0-127 fill a row,
    // 128-199 send a message and 200-255 answer a challenge.
    while (in.More()) {
        const uint8_t pick = in.Byte();
        if (pick < 128) {
            CPlayerInfo record;
            std::strcpy(record.m_name, (pick & 1) ? "Me" : "Other");
            record.m_seat = in.Byte() % 8;
            record.m_profileByte1 = in.Byte();
            record.m_profileByte2 = in.Byte();
            record.m_roomTeam = in.Byte();
            in.Bytes(record.m_statValues, sizeof record.m_statValues);
            in.Bytes(record.m_resultShorts, sizeof record.m_resultShorts);
            in.Bytes(&record.m_experience, sizeof record.m_experience);
            in.Bytes(&record.m_profileValue2, sizeof record.m_profileValue2);
            in.Bytes(record.m_miscValues1, sizeof record.m_miscValues1);
            in.Bytes(record.m_explosionBytes, sizeof record.m_explosionBytes);
            record.m_statBytes[0] = in.Byte();
            record.m_miscByte2 = in.Byte();
            record.m_tailByte1 = in.Byte();
            record.m_onlineTimeHidden = in.Byte() & 1;
            in.Bytes(&record.m_onlineMinutes, sizeof record.m_onlineMinutes);
            // Signed, so rows before the table are tried as well as rows past it: 255 gives row
            // -1.
            const int row = static_cast<int8_t>(in.Byte());
            // Copied before the first dialog sees the record, so nothing FillResults may do to it
            // reaches the second dialog.
            CPlayerInfo copy = record;
            dlg.FillResults(record, row);
            vz.FillPlayerInfo(copy, row);
        } else if (pick < 200) {
            // With seven ids, pick 128 leaves 2 and sends 2162, while pick 132 leaves 6 and sends
            // 2507, which has its own handler below.
            CMsg msg = in.Message(kMsgs[pick % (sizeof kMsgs / sizeof kMsgs[0])]);
            if (msg.GetID() == 2507)
                dlg.OnMatchItemResult(&msg);
            else
                dlg.OnNetMsg(&msg);
        } else {
            // The answer ranges from 0 to 55. Only this branch runs further frames, so rows and
            // messages can pile up between two of them.
            dlg.OnChallengeAnswer(pick - 200);
            dlg.Run();
            vz.Run();
        }
    }
    // No condition is tested here; a run fails only by crashing, hanging or a sanitizer report.
    return 0;
}
