#pragma once
// The stage match on a fake network client with a picture manager of its own: the fixture has
// none of the state's picture folders, so the probe loads none and the manager reads only the
// stage's frame lists (portraits, award row).
#include <memory>
#include <vector>

#include "state/matchplay/MatchFixture.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/render/UIPicMgr.h"

namespace stagefixture {

class CProbe : public CStateGameplayMatch_Stage {
public:
    void LoadPicFolders() override {}
    using CStateGameplayMatch_Stage::m_awaitingContinue;
    using CStateGameplayMatch_Stage::m_seatCameras;
    using CStateGameplayMatch_Stage::m_segmentIndex;
    using CStateGameplayMatch_Stage::StepSegment;
};

class StageTest : public matchfixture::MatchTest {
protected:
    StageTest()
    {
        if (!CUIPicMgr::Get())
            m_pics = std::make_unique<CUIPicMgr>();
    }
    // Entered with `seats` seated (local seat: the first, or `localSeat`), round 0 dancing.
    CProbe* Enter(std::vector<int> seats, int localSeat = -1)
    {
        MakeRoom(std::move(seats), localSeat);
        CProbe* st = EnterDancing<CProbe>();
        ClearSent();
        return st;
    }
    std::unique_ptr<CUIPicMgr> m_pics;
};

} // namespace stagefixture
