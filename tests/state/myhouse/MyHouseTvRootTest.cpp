// The own house's TV in the running client on the starter set, against a scripted peer over
// TLS, driven by a person's mouse: 电视 (`dianshi`) lists the starter's two replays, newest first;
// the couple replay's row and 播放录像 take the house to the replay state with the file's name
// set; back in the house the TV is open again, and 录制视频 on the same row goes to the replay
// state with the video recording asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "note/chart/SongListMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/myhouse/MyHouseLogInStandIn.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "support/starter/HouseTvStarter.h"
#include "support/starter/ReplayLayouts.h"
#include "support/starter/StarterSong.h"
#include "support/starter/VZStarterSong.h"
#include "system/options/GameOption.h"

namespace myhousetvroottest {

struct SReplaySeen {
    std::string file;
    bool video = false;
    int previous = -1;
};

struct SSeen {
    std::vector<std::string> dates;
    std::vector<SReplaySeen> replays;
    bool reopened = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

std::vector<std::string> ListDates()
{
    std::vector<std::string> dates;
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(testsupport::UiCtl("TvList"));
    for (int32_t row = 0; list && row < list->GetRowCount(); ++row) {
        std::string text;
        list->GetItemText(row, 1, text);
        dates.push_back(text);
    }
    return dates;
}

// A click on row `row` of the TV's list, where the starter layout puts it.
void ClickTvRow(int row)
{
    using namespace testsupport;
    PushClickAt(kHouseTvX + kHouseTvListX + 60, kHouseTvY + kHouseTvListY + row * kHouseTvRowH + kHouseTvRowH / 2);
}

// The real house: at each visit the TV is opened (the first time by 打开 and 电视, after a replay
// by the house itself), the older replay's row is chosen and played, then recorded.
class CTvHouse : public CStateMyHouse {
public:
    void MainStep() override
    {
        CStateMyHouse::MainStep();
        if (!testsupport::RootRoomGuard() || ++m_frames < 5)
            return;
        const bool second = !g_seen.replays.empty();
        switch (m_step) {
        case -1:
            // The demo's song and the saved replays as qelstarter writes them, and the song
            // lists the log-in would load.
            if (!testsupport::WriteStarterSong(".") || !testsupport::WriteStarterReplay(".") ||
                !testsupport::WriteStarterVZReplay("."))
                return testsupport::RootRoomFail("the starter's song and replays could not be written");
            if (CSongListMgr* songs = CSongListMgr::Get())
                songs->LoadServerConfig();
            testsupport::PushWindowFocus();
            m_step = 0;
            break;
        case 0:
            if (m_frames % 10 != 0)
                break;
            if (second) {
                g_seen.reopened = testsupport::UiUsable("TvList");
                m_step = 2;
            } else if (testsupport::UiUsable("dianshi")) {
                testsupport::PushClickOn("dianshi");
                m_step = 1;
            } else if (testsupport::UiUsable("OnOpen")) {
                testsupport::PushClickOn("OnOpen"); // 打开: the folded menu
            }
            break;
        case 1:
            if (testsupport::UiUsable("Play")) {
                g_seen.dates = ListDates();
                m_step = 2;
            }
            break;
        case 2:
            if (m_frames % 10 == 0) {
                ClickTvRow(1);
                m_step = 3;
            }
            break;
        case 3:
            if (m_frames % 10 == 0) {
                testsupport::PushClickOn(second ? "Avi" : "Play");
                m_step = 4;
            }
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
    int m_step = -1;
};

// Stands in for the replay state: notes what it was asked to play; back to the house once, the
// second time the run ends.
class CReplayStandIn : public testsupport::CRootRoomDriver {
public:
    void MainStep() override
    {
        if (!testsupport::RootRoomGuard() || m_done)
            return;
        m_done = true;
        CGameOption* options = CGameOption::Get();
        g_seen.replays.push_back({options ? options->GetReplayFileName() : "", options && options->GetRecordVideo(),
                                  CStateMgr::Get()->GetPreviousStateId()});
        if (options)
            options->SetRecordVideo(false);
        if (g_seen.replays.size() >= 2) {
            testsupport::RootRoomDone(4);
            return;
        }
        testsupport::RootRoomRun().stage = 3;
        ChangeStateTo(CStateMyHouse::kStateId);
    }

private:
    bool m_done = false;
};

class MyHouseTvRoot : public testsupport::CStarterRootTest {
protected:
    MyHouseTvRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_boxes.clear();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new myhousetest::CMyHouseLogInStandIn); });
        CStateFactory::Register(15, [] { return static_cast<IState*>(new CTvHouse); });
        CStateFactory::Register(18, [] { return static_cast<IState*>(new CReplayStandIn); });
    }
};

TEST_F(MyHouseTvRoot, TheTvPlaysAndRecordsTheChosenReplay)
{
    CTestPeer peer;
    myhousetest::ExpectHouseEntry(peer);
    for (uint16_t id : {17008, 6000, 2000, 7017, 13041})
        peer.ExpectId(id);
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 90000, m_hooks));
    EXPECT_EQ(peer.GetFailure(), "");
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(g_boxes, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 4);
    EXPECT_EQ(g_seen.dates, (std::vector<std::string>{"2013年04月25日 13:0:0", "2013年04月25日 12:0:0"}));
    ASSERT_EQ(g_seen.replays.size(), 2u);
    EXPECT_EQ(g_seen.replays[0].file, "130425120000.rec");
    EXPECT_FALSE(g_seen.replays[0].video);
    EXPECT_EQ(g_seen.replays[0].previous, 15);
    EXPECT_TRUE(g_seen.reopened) << "the TV is open again after the replay";
    EXPECT_EQ(g_seen.replays[1].file, "130425120000.rec");
    EXPECT_TRUE(g_seen.replays[1].video);
}

} // namespace myhousetvroottest
