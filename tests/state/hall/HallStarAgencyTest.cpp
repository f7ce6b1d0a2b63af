// The carnival hub's star-agency entry in the hall sets the hall's way out to the agency screen
// (27) with all three leave flags.
#include "state/hall/HallFixture.h"

#include "dialog/angel/CarnieDlg.h"

namespace hallstaragencytest {

using namespace halltest;

// From the lobby view (whose leave waits for its own flag as well).
TEST_F(HallFixture, TheHubsStarAgencyEntryLeavesForTheAgency)
{
    Enter(3);
    hall->hallPlace = 4;
    auto* hub = dynamic_cast<CCarnieDlg*>(hall->OpenDialog(HALL_PLAY_ZONE));
    ASSERT_NE(hub, nullptr);
    hub->OnSuperStar(0, nullptr, 0);
    EXPECT_EQ(hall->nextStateId, 27);
    EXPECT_EQ(hall->leaveRequested, 1);
    EXPECT_EQ(hall->lobbyLeaveRequested, 1);
    EXPECT_EQ(hall->changeBackground, 1);
}

} // namespace hallstaragencytest
