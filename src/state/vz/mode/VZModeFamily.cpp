/*
 * Judges through the shared group ladder and lets three team entries take turns by bar counter,
 * deciding whose rows show and who reports.
 */
#include "state/vz/mode/VZModeFamily.h"

#include "data/room/RoomSession.h"

CVZSequencer* CVZModeFamily::Init(uint8_t mode, int32_t seed) { return InitGroup(mode, seed, 6); }

void CVZModeFamily::Judge(int32_t) { JudgeFamily(); }

void CVZModeFamily::JudgeFamily() { JudgeLadder({6, 6}); }

void CVZModeFamily::JudgeFamilyEight() { JudgeLadder({7, 6}); }

bool CVZModeFamily::IsLocalSeatEntry(int32_t index)
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room || room->localSeat >= kSeats)
        return false;
    // Wraps negative indexes too: -1 gives entry 2.
    const auto entry = static_cast<size_t>(((index % 3) + 3) % 3);
    const auto names = [room](uint8_t team) { return team < kSeats && team == room->localSeat; };
    return names(room->vzTeamBytesA[entry]) || names(room->vzTeamBytesB[entry]);
}

// In the judgement the bar counter has grown already: the member on turn is two entries on.
bool CVZModeFamily::ReportsJudgement(const SJudgeCapture& before) const
{
    // Counter 3 shows entry 0; judging makes it 4, and 4 + 2 = 6 is entry 0 again, so the member
    // who saw the rows reports.
    return before.finishReady || IsLocalSeatEntry(barCounter + 2);
}

bool CVZModeFamily::ShowsRows() const { return finishReady || IsLocalSeatEntry(barCounter); }

bool CVZModeFamily::ShowsNothing() const { return LocalSeat() >= kSeats; }
