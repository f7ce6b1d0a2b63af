// The photo booth's costume picker dressing real avatar show controls: models on a skeleton,
// meshes in the avatar package, the partner's wear messages through the picker.
#include <gtest/gtest.h>

#include "AvtShowFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "dialog/photo/PhotoCostumePicker.h"
#include "net/Msg.h"

namespace photo_costume_dress_test {

using avtshow_test::AvtShowFixture;

// Puts an own and a partner avatar control behind one costume picker, sends it wear messages and
// checks the partner's parts. SetUp registers the items, gives both controls a model and seeds the
// partner's body ids, which the picker falls back on when a slot loses its one-piece. Wear hands
// the message straight to OnNetMsg, so its effect can be read on the next line.
class PhotoCostumeDress : public AvtShowFixture {
protected:
    void SetUp() override
    {
        AvtShowFixture::SetUp();
        ASSERT_NE(rs, nullptr);
        for (int32_t id : {20001, 90002, 40003})
            AddItem(id, id == 90002 ? 2 : 3);
        AddItem(30150, 150);
        const Ctl2D::SRectI r{0, 0, 100, 100};
        own.Create("own", &r, nullptr);
        partner.Create("partner", &r, nullptr);
        own.SetAvatar(Model(), 1);
        partner.SetAvatar(Model(), 0);
        partner.m_pMain->m_nBodyItemIds[2] = 90002;
        partner.m_pMain->m_nBodyItemIds[3] = 40003;
        ownRecord = Record(1);
        partnerRecord = Record(0);
    }
    void TearDown() override
    {
        // The controls are members and outlive TearDown, so their models go here, while the base
        // fixture is still up.
        own.ClearModels();
        partner.ClearModels();
        AvtShowFixture::TearDown();
    }
    static void Wear(CPhotoCostumePicker& picker, int32_t slot, int32_t item)
    {
        CMsg msg(CPhotoCostumePicker::kMsgPartnerWear);
        msg.Write(slot).Write(item);
        picker.OnNetMsg(msg);
    }

    Ctl2D::CCtlAvtShow own, partner;
    CPlayerInfo ownRecord{}, partnerRecord{};
};

TEST_F(PhotoCostumeDress, AOnePieceTakesTheTrousersOffAndTrousersBringTheModelsCoatBack)
{
    CPhotoCostumePicker picker(&own, &ownRecord, &partner, &partnerRecord);
    picker.Create();
    // One message changes two parts: 30150 fills slot 2 and slot 3 is emptied.
    Wear(picker, 2, 30150);
    EXPECT_EQ(PartFile(partner.m_pMain, 2), "30150.msh");
    EXPECT_EQ(partner.m_pMain->GetPart(3), nullptr);
    EXPECT_TRUE(picker.PartnerOnePiece());

    // The message names slot 3 alone, yet slot 2 changes too: the one-piece gives way to 90002
    // from m_nBodyItemIds[2].
    Wear(picker, 3, 20001);
    EXPECT_EQ(PartFile(partner.m_pMain, 2), "90002.msh");
    EXPECT_EQ(PartFile(partner.m_pMain, 3), "20001.msh");
    EXPECT_FALSE(picker.PartnerOnePiece());
    EXPECT_EQ(own.m_pMain->GetPart(2), nullptr); // the own avatar stays as it was
}

TEST_F(PhotoCostumeDress, AControlWithoutAModelIsNotDressed)
{
    // Neither Create nor SetAvatar is called on this control, so the picker gets a valid pointer
    // with no model behind it.
    Ctl2D::CCtlAvtShow empty;
    CPhotoCostumePicker picker(&own, &ownRecord, &empty, &partnerRecord);
    picker.Create();
    Wear(picker, 2, 20001);
    EXPECT_EQ(picker.PartnerItems()[2], CPhotoCostumePicker::kNoItem);
    CPhotoAvatarShowView view(&empty);
    EXPECT_FALSE(view.HasModel());
    EXPECT_EQ(view.BodyItem(0), CPhotoCostumePicker::kNoItem);
}

} // namespace photo_costume_dress_test
