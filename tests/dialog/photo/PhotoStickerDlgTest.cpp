// The photo-sticker booth on its starter layout, driven as a person does: clicks through the UI
// manager, the server's answers as bytes, what the booth sends checked byte by byte.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/DlgControls.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/photo/PhotoStickerDlg.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/PhotoStickerStarter.h"

namespace photo_sticker_test {

using D = CPhotoStickerDlg;
using LobbyDlgTest::I32;
using LobbyDlgTest::U8;

// Opens the booth as host (1) or guest (0) for each case, presses its controls by name, feeds it
// server answers and checks both its state and the bodies it sent. The byte builders at the top
// make the answers as well as the expected bodies, so both sides share one layout. The fixture
// lays out the files and fills two player records before a booth opens, and the booth is given
// pointers to those records. Sent messages pile up across booths, so tests that open several clear
// them where a count depends on it.
void F32(std::vector<uint8_t>& out, float v)
{
    // The bits are copied, not converted: -13.0f goes out as 0xC1500000. Widening the unsigned
    // value to int64_t keeps it positive even when the sign bit is set.
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    I32(out, int64_t(bits));
}

// Twelve bytes, used for a placement (three axes) and for an orientation in the order tilt, turn,
// zoom.
std::vector<uint8_t> Floats(float a, float b, float c)
{
    std::vector<uint8_t> out;
    F32(out, a);
    F32(out, b);
    F32(out, c);
    return out;
}

// A four-byte body, used for a pose, a background or an answer's result, where 0 accepts and 1
// refuses.
std::vector<uint8_t> Int(int32_t v)
{
    std::vector<uint8_t> out;
    I32(out, v);
    return out;
}

// A costume picker that records what the booth asks of it.
struct SPickerLog {
    int created = 0, destroyed = 0;
    std::vector<uint16_t> ids;
};
// The log belongs to the test, so the destructor's count can still be read once the picker is
// gone.
class CFakePicker : public IPhotoBoothCostumes {
public:
    explicit CFakePicker(SPickerLog& log) : m_log(log) {}
    ~CFakePicker() override { ++m_log.destroyed; }
    void Create() override { ++m_log.created; }
    bool OnNetMsg(CMsg& msg) override
    {
        // False leaves a message to the booth: a pose answer must still change the label while a
        // picker exists.
        if (msg.GetID() != 13108 && msg.GetID() != 13109)
            return false;
        m_log.ids.push_back(msg.GetID());
        return true;
    }

private:
    SPickerLog& m_log;
};

class PhotoStickerTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        const std::string layout = testsupport::PhotoStickerLayout();
        testsupport::WriteLooseUIMember(m_cwd.Path(), testsupport::kPhotoStickerLayoutMember, layout.data(), layout.size());
        testsupport::WriteLoosePictureFolders(m_cwd.Path(), testsupport::PhotoStickerPictures());
        std::snprintf(m_own.m_name, sizeof m_own.m_name, "%s", "ab");
        std::snprintf(m_partner.m_name, sizeof m_partner.m_name, "%s", "小舞");
        // The sexes differ because the number of poses depends on them: 25 for 1 and 27 for 0.
        m_own.m_gender = 1;
        m_partner.m_gender = 0;
        for (int slot = 0; slot < 22; ++slot) {
            // The two number ranges show both owner and slot: 30009 can only be the partner's slot
            // 9. Slots 10 to 21 hold INT_MAX, which stands for no item.
            m_own.m_wornItems[slot] = slot < 10 ? 20000 + slot : INT_MAX;
            m_partner.m_wornItems[slot] = slot < 10 ? 30000 + slot : INT_MAX;
        }
        m_own.m_bodyShape = 2;
        m_own.m_bodyVariant = 3;
        m_partner.m_bodyShape = 1;
        m_partner.m_bodyVariant = 4;
    }
    void TearDown() override
    {
        // The booth holds pointers to this fixture's records, so it goes before the rest is taken
        // down.
        Close();
        // The maker outlives a test, while a test's lambda refers to its local log; left set, a
        // later booth would call it with a dangling reference.
        PhotoBoothCostumeMaker() = nullptr;
        EventDlg::TearDown();
    }
    // The records are passed by address, so a test changes them before opening, as the pose test
    // does with the sex.
    D* Booth(uint8_t host) { return Open<D>(host, &m_own, &m_partner); }
    D* Dlg() { return static_cast<D*>(m_roomDlg.get()); }
    // Null when the control is absent or of another type.
    Ctl2D::CCtlAvtShow* Show(const char* name) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(name)); }
    // A button of the notice once the box has opened; the box is gone after.
    void CloseNotice(const char* button = "Dialog-Close")
    {
        Frames(600);
        Press(button);
        Frames(600);
    }

    CPlayerInfo m_own, m_partner;
};

TEST_F(PhotoStickerTest, OpensWithBothAvatarsPlacedAndOnlyTheHostChoosesTheBackground)
{
    for (uint8_t host : {1, 0}) {
        D* booth = Booth(host);
        // The text before any pose answer has a space; once an answer arrives the booth writes it
        // without one.
        EXPECT_EQ(Text("lbl_Pose"), "动作 5") << int(host);
        EXPECT_EQ(Enabled("btn_BGNext"), host == 1);
        EXPECT_EQ(Enabled("btn_BGPrev"), host == 1);
        EXPECT_TRUE(Enabled("btn_PosNext"));
        EXPECT_FALSE(Visible("preview"));
        Ctl2D::CCtlAvtShow* hostShow = Show("Avt_Host");
        Ctl2D::CCtlAvtShow* guestShow = Show("Avt_Partner");
        ASSERT_TRUE(hostShow && guestShow);
        // The avatar controls belong to the roles, not to the player: a guest's own figure is in
        // Avt_Partner, and the start positions below stay with the controls.
        EXPECT_EQ(booth->OwnShow(), host ? hostShow : guestShow);
        EXPECT_EQ(booth->PartnerShow(), host ? guestShow : hostShow);
        EXPECT_EQ(hostShow->m_vFramePos[0], -13.0f);
        EXPECT_EQ(hostShow->m_vFramePos[1], -5.0f);
        EXPECT_EQ(guestShow->m_vFramePos[0], 23.0f);
        for (Ctl2D::CCtlAvtShow* show : {hostShow, guestShow}) {
            EXPECT_EQ(show->m_nViewMode, 10);
            EXPECT_EQ(show->m_fZoomMin, 0.2f);
            EXPECT_EQ(show->m_fZoomMax, 4.0f);
        }
        // Only the own avatar is turned and sized by dragging.
        EXPECT_EQ(booth->OwnShow()->m_bDragEnabled, 1);
        EXPECT_EQ(booth->PartnerShow()->m_bDragEnabled, 0);
        EXPECT_EQ(booth->OwnItems()[3], 20003);
        EXPECT_EQ(booth->PartnerItems()[9], 30009);
        EXPECT_EQ(booth->OwnItems()[15], D::kNoItem);
        Close();
    }
}

TEST_F(PhotoStickerTest, TheOwnPoseWrapsByTheOwnSexAndTheLabelFollowsTheAnswer)
{
    struct SCase {
        uint8_t sex;
        int prevPresses;
        int32_t expect;
    };
    // The booth opens on pose 5, so five presses reach 0 and the sixth wraps to the last pose: 24
    // of 25 for sex 1, 26 of 27 for sex 0.
    for (const SCase& c : {SCase{1, 6, 24}, SCase{0, 6, 26}, SCase{1, 5, 0}}) {
        m_own.m_gender = c.sex;
        m_net->m_sent.clear();
        D* booth = Booth(1);
        EXPECT_EQ(booth->GetPoseCount(), c.sex ? 25 : 27);
        for (int i = 0; i < c.prevPresses; ++i)
            Press("btn_PosPrev");
        EXPECT_EQ(booth->GetOwnPose(), c.expect) << int(c.sex);
        // Each press sends the new pose at once, without waiting for an answer to the one before.
        ASSERT_EQ(Sent(D::kMsgPose).size(), size_t(c.prevPresses));
        EXPECT_EQ(Sent(D::kMsgPose).back(), Int(c.expect));
        // Past the last pose comes the first.
        if (c.expect > 0) {
            Press("btn_PosNext");
            EXPECT_EQ(booth->GetOwnPose(), 0);
        }
        Close();
    }
    m_own.m_gender = 1;
    D* booth = Booth(1);
    Press("btn_PosNext");
    EXPECT_EQ(Text("lbl_Pose"), "动作 5") << "the label waits for the answer";
    Answer(D::kMsgPoseAck, Int(0));
    EXPECT_EQ(Text("lbl_Pose"), "动作6");
    // A refused pose keeps the stored number in the label.
    Press("btn_PosNext");
    // The pose was already stored as 7 when the button was pressed, and the refusal does not roll
    // it back.
    Answer(D::kMsgPoseAck, Int(1));
    EXPECT_EQ(Text("lbl_Pose"), "动作7");
    // 40 lies beyond both sexes' pose counts, so a range check on this message would fail here.
    Answer(D::kMsgPartnerPose, Int(40));
    EXPECT_EQ(booth->GetPartnerPose(), 40) << "the partner's pose is taken as received";
}

TEST_F(PhotoStickerTest, TheBackgroundWrapsAndAGuestFollowsTheHostsChoice)
{
    D* booth = Booth(1);
    Press("btn_BGPrev");
    // The start is background 0 of 20, so one step back wraps to 19 and the next step forward
    // returns to 0.
    EXPECT_EQ(booth->GetBackground(), 19);
    Press("btn_BGNext");
    EXPECT_EQ(booth->GetBackground(), 0);
    EXPECT_EQ(Sent(D::kMsgBackground), (std::vector<std::vector<uint8_t>>{Int(19), Int(0)}));
    Close();
    m_net->m_sent.clear();
    booth = Booth(0);
    Press("btn_BGNext");
    EXPECT_TRUE(Sent(D::kMsgBackground).empty()) << "the guest's buttons are disabled";
    Answer(D::kMsgPartnerBackground, Int(7));
    EXPECT_EQ(booth->GetBackground(), 7);
    // The values just outside 0 to 19 and one far outside; each must leave the 7 taken before.
    for (int32_t bad : {-1, 20, INT_MAX}) {
        Answer(D::kMsgPartnerBackground, Int(bad));
        EXPECT_EQ(booth->GetBackground(), 7) << bad;
    }
}

TEST_F(PhotoStickerTest, MovesStepByOneWithoutBoundsAndMirrorSwapsLeftAndRight)
{
    D* booth = Booth(1);
    Ctl2D::CCtlAvtShow* own = booth->OwnShow();
    for (int i = 0; i < 20; ++i)
        Press("btn_avt_up");
    // Twenty steps of 1 from the start height of -5 give 15.
    EXPECT_EQ(own->m_vFramePos[1], 15.0f);
    EXPECT_EQ(Sent(D::kMsgPlacement).size(), 20u);
    // The message carries the whole resulting position, not the step.
    EXPECT_EQ(Sent(D::kMsgPlacement).back(), Floats(-13.0f, 15.0f, 0.0f));
    struct SCase {
        const char* button;
        int axis;
        float plain, mirrored;
    };
    // Mirroring changes the sign on axis 0 only; the other two axes move alike in both columns.
    const SCase cases[] = {{"btn_avt_left", 0, -1, 1}, {"btn_avt_right", 0, 1, -1}, {"btn_avt_down", 1, -1, -1},
                           {"btn_avt_up", 1, 1, 1},    {"btn_avt_out", 2, 1, 1},    {"btn_avt_in", 2, -1, -1}};
    for (bool mirrored : {false, true}) {
        if (mirrored) {
            Press("btn_avt_Reverse");
            // The mirror flag travels as a single byte, unlike the four-byte pose and background.
            EXPECT_EQ(Sent(D::kMsgMirror).back(), std::vector<uint8_t>{1});
            // Refused, the flag stays inverted: the arrows follow it.
            Answer(D::kMsgMirrorAck, Int(1));
        }
        for (const SCase& c : cases) {
            // Earlier cases have already moved the avatar, so the step is measured from here.
            // Whole numbers this small are exact in a float, which allows the equality check.
            const float before = own->m_vFramePos[c.axis];
            Press(c.button);
            EXPECT_EQ(own->m_vFramePos[c.axis] - before, mirrored ? c.mirrored : c.plain) << c.button << mirrored;
        }
    }
    EXPECT_EQ(booth->GetOwnMirror(), 1);
    Answer(D::kMsgPartnerMirror, {1});
    EXPECT_EQ(booth->GetPartnerMirror(), 1);
}

TEST_F(PhotoStickerTest, ThePartnersPlacementAndOrientationAreTakenUnlessNotFinite)
{
    D* booth = Booth(1);
    Ctl2D::CCtlAvtShow* partner = booth->PartnerShow();
    Answer(D::kMsgPartnerPlacement, Floats(30.0f, -2.0f, 4.0f));
    EXPECT_EQ(partner->m_vFramePos[0], 30.0f);
    EXPECT_EQ(partner->m_vFramePos[2], 4.0f);
    Answer(D::kMsgPartnerOrientation, Floats(0.5f, 1.5f, 2.0f));
    EXPECT_EQ(partner->m_fTilt, 0.5f);
    EXPECT_EQ(partner->m_fTurn, 1.5f);
    EXPECT_EQ(partner->m_fZoom, 2.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // One bad component is enough to drop the message. The third body, of 3 bytes instead of 12,
    // must be dropped too, and the checks after all three show the earlier values untouched.
    Answer(D::kMsgPartnerPlacement, Floats(nan, 0, 0));
    Answer(D::kMsgPartnerOrientation, Floats(0, inf, 0));
    Answer(D::kMsgPartnerPlacement, {1, 2, 3});
    EXPECT_EQ(partner->m_vFramePos[0], 30.0f);
    EXPECT_EQ(partner->m_fTurn, 1.5f);
    // The own avatar's drag sends its orientation after the control's own handling.
    booth->OwnShow()->m_fTurn = 0.25f;
    // Stands in for the end of a left drag. The turn was set by hand just before, while tilt 0 and
    // zoom 1 are the opening values.
    booth->OwnShow()->Raise(Ctl2D::kOnClick, Ctl2D::CCtlDragStatic::kLeftDragEnd, 0, 0);
    ASSERT_EQ(Sent(D::kMsgOrientation).size(), 1u);
    EXPECT_EQ(Sent(D::kMsgOrientation)[0], Floats(0.0f, 0.25f, 1.0f));
}

TEST_F(PhotoStickerTest, TheGuestOnlySeesANoticeAndTheHostSendsThe148ByteRecord)
{
    Booth(0);
    Press("btn_TakePhoto");
    EXPECT_EQ(NoticeText(), D::kGuestPhotoText);
    EXPECT_TRUE(Sent(D::kMsgPhoto).empty());
    CloseNotice();
    Close();

    D* booth = Booth(1);
    Press("btn_avt_up");
    Press("btn_PosNext");
    Answer(D::kMsgPartnerPose, Int(9));
    Answer(D::kMsgPartnerMirror, {1});
    Press("btn_BGNext");
    Press("btn_TakePhoto");
    EXPECT_EQ(NoticeText(), D::kPhotoQuestion);
    CloseNotice("Dialog-Cancel");
    EXPECT_TRUE(Sent(D::kMsgPhoto).empty());
    Press("btn_TakePhoto");
    // The cancelled question sent nothing, so the single record counted below comes from this
    // second one.
    CloseNotice("Dialog-OK");
    ASSERT_EQ(Sent(D::kMsgPhoto).size(), 1u);
    std::vector<uint8_t> expect;
    // Own position, partner's position, own orientation, partner's orientation. The own height is
    // -4 after one step up from -5.
    for (float v : {-13.0f, -4.0f, 0.0f, 23.0f, -5.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f})
        F32(expect, v);
    // The mirror flags, own then partner's; the house reads them as animate.
    U8(expect, 0);
    U8(expect, 1);
    // Own pose 5 + 1, then the partner's pose as received, then background 0 + 1.
    I32(expect, 6);
    I32(expect, 9);
    I32(expect, 1);
    // Only the first ten slots of each figure go into the record.
    for (int slot = 0; slot < 10; ++slot)
        I32(expect, 20000 + slot);
    for (int slot = 0; slot < 10; ++slot)
        I32(expect, 30000 + slot);
    // Sex, body shape and body variant, own first; the house reads the variant as skinTone, hence
    // the 4 checked below.
    for (int v : {1, 2, 3, 0, 1, 4})
        U8(expect, v);
    // 48 bytes of floats, 2 flags, 12 for poses and background, 80 for items and 6 for the bodies
    // make 148.
    ASSERT_EQ(expect.size(), SBoothPhotoRecord::kBytes);
    EXPECT_EQ(Sent(D::kMsgPhoto)[0], expect);
    // The house reads the same block after its presence byte.
    std::vector<uint8_t> house{1};
    house.insert(house.end(), expect.begin(), expect.end());
    CMsg msg(13020, house.data(), house.size());
    SHousePhoto photo;
    ASSERT_TRUE(ReadHousePhoto(msg, photo));
    EXPECT_EQ(photo.positions[0][1], -4.0f);
    EXPECT_EQ(photo.animate[1], 1);
    EXPECT_EQ(photo.poseMotion[1], 9);
    EXPECT_EQ(photo.background, 1);
    EXPECT_EQ(photo.dress[1][9], 30009);
    EXPECT_EQ(photo.skinTone[1], 4);
    // Sending the record does not close the booth; that waits for the server's answer and its
    // notice.
    EXPECT_FALSE(booth->IsClosed());
}

TEST_F(PhotoStickerTest, ThePhotosAnswerAndTheLeavingMessagesCloseAfterTheirNotice)
{
    struct SCase {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> body;
        const char* notice;
        bool asksHouse, closes;
    };
    // Of the two photo results only 0 asks for the house data and closes. A resident leaving
    // closes the booth without asking.
    const SCase cases[] = {
        {"taken", D::kMsgPhotoAck, Int(0), D::kPhotoTaken, true, true},
        {"no money", D::kMsgPhotoAck, Int(1), D::kNoMoney, false, false},
        {"partner left", D::kMsgPartnerLeft, {}, D::kPartnerLeft, true, true},
        {"resident left", D::kMsgResidentLeft, Int(12345), D::kResidentLeft, false, true},
    };
    for (const SCase& c : cases) {
        m_net->m_sent.clear();
        // Set anew in each round, so that clearing it can be told from never having been set.
        m_house.photo.present = 1;
        D* booth = Booth(1);
        Answer(c.id, c.body);
        EXPECT_EQ(NoticeText(), c.notice) << c.what;
        // The request goes out on the answer itself, while the notice is still open; closing comes
        // only after the button.
        EXPECT_EQ(Sent(D::kMsgHouseData).size(), c.asksHouse ? 1u : 0u) << c.what;
        EXPECT_EQ(m_house.photo.present, c.asksHouse ? 0 : 1) << c.what;
        EXPECT_FALSE(booth->IsClosed()) << c.what;
        CloseNotice();
        EXPECT_EQ(booth->IsClosed(), c.closes) << c.what;
        Close();
    }
}

TEST_F(PhotoStickerTest, LeavingSendsAndClosesAndTheServerCanCloseTheBooth)
{
    D* booth = Booth(0);
    Press("btn_exit");
    EXPECT_EQ(Sent(D::kMsgLeave).size(), 1u);
    // Leaving does not wait for the server: the booth is closed right after the press.
    EXPECT_TRUE(booth->IsClosed());
    Close();
    for (uint16_t id : {D::kMsgLeaveAck, D::kMsgClose}) {
        booth = Booth(1);
        Answer(id, {});
        EXPECT_TRUE(booth->IsClosed()) << id;
        Close();
    }
}

TEST_F(PhotoStickerTest, ANoticeAnsweredAfterTheBoothWentReachesNothing)
{
    Booth(1);
    Answer(D::kMsgResidentLeft, {});
    // The booth is deleted while its notice is still up, so the button pressed next must not call
    // back into it.
    Close();
    CloseNotice();
    EXPECT_EQ(m_roomDlg, nullptr);
}

TEST_F(PhotoStickerTest, TheCostumePickerLivesAsLongAsTheBoothAndTakesItsMessages)
{
    SPickerLog log;
    // Set before the booth opens, since the picker is created during opening.
    PhotoBoothCostumeMaker() = [&log](CPhotoStickerDlg&) { return std::make_unique<CFakePicker>(log); };
    D* booth = Booth(1);
    EXPECT_EQ(log.created, 1);
    Answer(13108, Int(0));
    Answer(13109, Int(2));
    Answer(D::kMsgPoseAck, Int(0));
    // The pose answer in between was not claimed by the picker, and the label check shows that the
    // booth handled it.
    EXPECT_EQ(log.ids, (std::vector<uint16_t>{13108, 13109}));
    EXPECT_EQ(Text("lbl_Pose"), "动作5");
    EXPECT_NE(booth->GetCostumes(), nullptr);
    Close();
    EXPECT_EQ(log.destroyed, 1);
}

// The window's closing question (or the next state's screens) takes the dialog layer over the
// open booth: its controls are gone, the chat must not read its line again. The booth lets the
// chat drop the line unread, lets its picker go, tells the server it left and closes; the other
// screen stays in the layer when the booth is deleted.
TEST_F(PhotoStickerTest, AnotherScreenTakingTheDialogLayerLetsTheBoothLeaveWithoutItsChatLine)
{
    // Made before the booth, so that the booth's text line can be handed to it on opening.
    CChatSysMgr chat;
    SPickerLog log;
    PhotoBoothCostumeMaker() = [&log](CPhotoStickerDlg&) { return std::make_unique<CFakePicker>(log); };
    D* booth = Booth(1);
    ASSERT_NE(chat.GetEdit(), nullptr);
    EXPECT_EQ(static_cast<const void*>(chat.GetEdit()), static_cast<const void*>(Ctl("edtbox_Text")));
    // Another dialog's screen loaded as the closing question loads its own.
    LoadDialogLayout(testsupport::kPhotoStickerLayoutMember);
    // The same layout is loaded again, so names cannot tell the two screens apart; this pointer
    // identifies the new one.
    Ctl2D::CCtlBase* other = m_ui->GetLayer(6)->m_firstChild;
    ASSERT_NE(other, nullptr);
    // The booth notices the loss of its controls while frames run, not at the moment of loading.
    Frames(20);
    EXPECT_TRUE(booth->IsClosed());
    EXPECT_EQ(chat.GetEdit(), nullptr);
    EXPECT_EQ(log.destroyed, 1) << "the picker went with the screen";
    EXPECT_EQ(Sent(D::kMsgLeave).size(), 1u);
    // Deleting the booth must not empty the layer, which now belongs to the other screen.
    Close();
    EXPECT_EQ(m_ui->GetLayer(6)->m_firstChild, other) << "the other screen keeps the layer";
}

} // namespace photo_sticker_test
