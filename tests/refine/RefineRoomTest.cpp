// The room hosts the refine and compose dialogs of this client (no test maker stands in): 19005
// opens the refine dialog, which loads its layout and takes the room's messages; closing it
// brings the compose dialog, whose 19005 replaces it again.
#include <gtest/gtest.h>

#include "2DControl/CtlBase.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "RefineMsgs.h"
#include "state/room/RoomFixture.h"
#include "support/starter/RefineExLayout.h"
#include "support/starter/RefineLayout.h"

namespace refineroomtest {
using namespace roomtest;

class RefineRoom : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        RoomLinks().dialogs.plain[RDLG_REFINE] = nullptr;
        RoomLinks().dialogs.plain[RDLG_COMPOSE] = nullptr;
        testsupport::WriteRefineFiles(fx->cwd.Path());
        testsupport::WriteRefineExFiles(fx->cwd.Path());
    }
};

TEST_F(RefineRoom, RefineOn19005ThenComposeWhenItCloses)
{
    Enter();
    Deliver(CMsg(19005));
    auto* refine = dynamic_cast<CRefineDlg*>(room->GetDialog(RDLG_REFINE));
    ASSERT_NE(refine, nullptr);
    Frame();
    EXPECT_EQ(CountSent(CRefineDlg::kMsgAskMaterials), 1u);
    Deliver(refinetest::MaterialList(3, {{0, 4}}));
    EXPECT_EQ(refine->GetBook().Owned(0), 4);
    fx->Click("closes");
    for (int i = 0; i < 200 && room->GetDialog(RDLG_REFINE); ++i) {
        fx->clock->now += 50;
        Frame();
    }
    EXPECT_EQ(room->GetDialog(RDLG_REFINE), nullptr);
    ASSERT_NE(dynamic_cast<CRefineExDlg*>(room->GetDialog(RDLG_COMPOSE)), nullptr);
    Frame();
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskInfo), 1u);
    fx->Click("ButtonRefine");
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgToRefine), 1u);
    Deliver(CMsg(19005));
    EXPECT_EQ(room->GetDialog(RDLG_COMPOSE), nullptr);
    EXPECT_NE(dynamic_cast<CRefineDlg*>(room->GetDialog(RDLG_REFINE)), nullptr);
    EXPECT_EQ(CountSent(CRefineExDlg::kMsgAskOwnRecord), 1u) << "the deleted compose dialog asks for the record";
}

} // namespace refineroomtest
