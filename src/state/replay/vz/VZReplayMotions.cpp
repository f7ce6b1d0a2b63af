// The motions of the recorded moves: the song's motion lists and step name maps loaded on the
// replay's loading thread (from Step_Info.dom directly: the replay builds no step table), and a
// recorded move played on a seat's dancer and, in the pet modes, its companion.
#include <string>

#include "data/player/PlayerInfo.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStep.h"
#include "state/vz/stage/VZMoveNames.h"
#include "system/files/DomTable.h"
#include "system/files/Package.h"

namespace vzreplaymotions {

constexpr const char* kVZMotionPackage = "Datas\\VZMotion.bin";
constexpr int kStepTableKind = 2;
// One 120th: a speed value of 120 plays the motions at their own speed.
constexpr float kSpeedUnit = 0.008333334f;
constexpr size_t kMaleLetterAt = 4;

// The male form of a step name: its fifth character becomes "m"; a name too short for that has
// none.
std::string MaleStepName(const std::string& step)
{
    if (step.size() <= kMaleLetterAt)
        return {};
    std::string male = step;
    male[kMaleLetterAt] = 'm';
    return male;
}

} // namespace vzreplaymotions

using namespace vzreplaymotions;

void CStateReplay_VZ::LoadMotions()
{
    LoadMotionLists();
    const CDomTable* table = GetDomTable(kStepTableKind);
    if (!table) {
        VZLogWarning("CStateReplay_VZ::LoadMotions", "no Step_Info.dom: the recorded steps dance nothing");
        return;
    }
    const std::vector<std::string>* lists[4] = {&table->GetMotionList(0), &table->GetMotionList(1),
                                                &table->GetMotionList(2), &table->GetMotionList(3)};
    // The counter shared by all rows: rows below level 6 take entries 0..20 in turn, the others
    // go on from where it stands and wrap to 21 after 50. A list shorter than that gives an
    // empty name (no entry) rather than a read past its end.
    int counter = 0;
    const uint32_t rows = table->GetRowCount();
    for (uint32_t r = 0; r < rows; ++r) {
        VZStepInfo row;
        row.FromRow(table->GetRecord(r), table->GetRecordSize());
        // A table's text field may fill its 400 bytes without an end.
        row.secondName[VZStepInfo::kTextField - 1] = 0;
        vzstage::SStepNames names = vzstage::StepMotionNames(row.stepId, row.secondName, row.keyCount, lists, counter);
        names.male = MaleStepName(names.step);
        m_stepMaps.Add(row.stepId, names);
    }
}

float CStateReplay_VZ::SpeedFactor() const { return (m_pMode ? m_pMode->GetTempo() : 120.0f) * kSpeedUnit; }

void CStateReplay_VZ::PlaySeatMotion(uint8_t seat, int16_t motion, uint8_t byIndex, int32_t startMs, uint8_t companion)
{
    if (seat >= kSeats || !m_pDancers[seat])
        return;
    SetCurrentPackage(kVZMotionPackage);
    const CPlayerInfo* record = m_seatRecords[seat].get();
    if (!record)
        return;
    PlayMoveOn(*m_pDancers[seat], *record, motion, byIndex, float(startMs), companion, SpeedFactor());
}
