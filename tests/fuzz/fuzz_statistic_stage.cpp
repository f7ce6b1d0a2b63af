// The stage results dialog on arbitrary values: the room kind, stage index, match-over flag and
// reveal count from the input, then result records filled field by field into any row with any
// mark count and value, award answers 2507 of any body, the start of the stage timer, the
// buttons and frames of any length. Rows, marks, stages and sexes out of range show nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticOwner.h"
#include "dialog/results/StatisticStageDlg.h"
#include "net/Msg.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace fuzz_statistic_stage_target {

namespace {

// The input is not written into this owner's room. The stage dialog gets its values from the
// world's room, the own player and its own setters.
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
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo me;
        std::strcpy(me.m_name, "Me");
        players.AddOrUpdatePlayer(me, true, false);
    }
    CInstanceMgr instance;
    CRoomSession room;
    CPlayerInfoMgr players;
};

// Kept an aggregate so that it can be set up with braces, at starting from 0. The message branch
// also reads and moves at directly.
struct SInput {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    int32_t Int()
    {
        // Put together low byte first in an unsigned value, so shifting into the top bit is well
        // defined. Bytes 01 02 00 00 give 513; a lone FF at the end of the input gives 255, as the
        // missing bytes read as 0.
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(Byte()) << (8 * i);
        return int32_t(v);
    }
};

} // namespace

} // namespace fuzz_statistic_stage_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_statistic_stage_target;
    static SWorld* world = new SWorld;
    SInput in{data, size};
    CQuietOwner owner;
    world->room.localSeat = in.Byte() % 8;
    // The whole byte is kept, so values that name neither sex reach the award look-up.
    world->players.GetOwnInfo()->m_gender = in.Byte();
    world->players.GetOwnInfo()->m_level = in.Byte();
    // Both loops go by reference to write into the room's own table; a copy would leave it as it
    // was. Each entry takes any 32-bit value, negative ones included.
    for (auto& sex : world->room.stageAwardItems)
        for (int32_t& item : sex)
            item = in.Int();
    CStatisticStageDlg dlg(&owner, in.Byte(), in.Byte() & 1);
    dlg.SetStageIndex(in.Byte(), in.Int());
    dlg.Run();
    // The kind changes after the first frame, so that frame runs on the kind the world already
    // held.
    world->room.SetRoomKind(in.Byte() % 8);
    // Any 32-bit count is passed, including negative ones and ones far above the row count; the
    // check at the end of the loop needs the dialog to bring it into range.
    dlg.SetRevealCount(int64_t(in.Int()));
    dlg.SetRevealState(in.Byte() % 9);
    while (in.More()) {
        const uint8_t pick = in.Byte();
        if (pick < 100) {
            CPlayerInfo record;
            std::strcpy(record.m_name, (pick & 1) ? "Me" : "Other");
            record.m_seat = in.Byte();
            record.m_profileByte1 = in.Byte();
            record.m_profileByte2 = in.Byte();
            record.m_levelTaskFlag = in.Byte();
            record.m_experience = in.Int();
            record.m_profileValue2 = in.Int();
            record.m_onlineTimeHidden = in.Byte() & 1;
            record.m_onlineMinutes = in.Int();
            // Row and mark count are signed bytes, from -128 to 127, so both sides of each table
            // are tried; the mark value after them is any 32-bit number.
            const int row = int8_t(in.Byte());
            const int passed = int8_t(in.Byte());
            dlg.FillRow(record, row, passed, in.Int());
        } else if (pick < 170) {
            const size_t length = in.Byte() % 16;
            // The body is at most 15 bytes and never longer than what remains, so an award answer
            // can stop in the middle of a field.
            const size_t take = length < size - in.at ? length : size - in.at;
            CMsg msg(2507, data + in.at, take);
            in.at += take;
            dlg.OnMatchAward(&msg);
        } else if (pick < 190) {
            dlg.StartStageTimer(in.Byte() & 1);
        } else {
            // Picks 190 to 255 arrive here: 190 leaves 4 and shows the final table, 192 leaves 0
            // and presses OK. The buttons come in any order, whether or not a stage timer was
            // started.
            switch (pick % 6) {
            case 0: dlg.OnStageOk(0, nullptr, 0); break;
            case 1: dlg.OnStageContinue(0, nullptr, 0); break;
            case 2: dlg.OnStageOver(0, nullptr, 0); break;
            case 3: dlg.OnSaveRecord(0, nullptr, 0); break;
            case 4: dlg.ShowFinalTable(); break;
            default: dlg.Run(); break;
            }
        }
        // Tested after each action, so a trap points at the step that moved the count. kRows
        // itself is allowed, because this is a number of rows and not an index.
        if (dlg.RevealCount() < 0 || dlg.RevealCount() > CStatisticStageDlg::kRows)
            __builtin_trap();
    }
    return 0;
}
