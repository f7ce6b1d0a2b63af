// The show control: model setters, framing tables and their edges, drags, the timed turn, the
// fitted picture and the item preview over fixture packages.
#include <gtest/gtest.h>

#include "2DControl/avtshow/AvtShowFraming.h"
#include "AvtShowFixture.h"
#include "avatar/DressTable.h"
#include "platform/Settings.h"
#include "state/StateFactory.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "support/FakeNetHandler.h"
#include "support/render/Recording2DBatch.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/input/InputEvent.h"
#include "support/ScriptedInputMgr.h"

using namespace Ctl2D;
using avtshow_test::AvtShowFixture;
namespace fs = std::filesystem;

namespace {

// The expected scale is given without the zoom, which is multiplied in here, so a row keeps its
// table value whatever m_fZoom is. Only the x scale is compared.
void ExpectRoot(const CCtlAvtShow& s, float x, float y, float z, float scale, const char* what)
{
    const CSceneNode* r = s.m_pRoot;
    EXPECT_FLOAT_EQ(r->localPosition.x, x) << what;
    EXPECT_FLOAT_EQ(r->localPosition.y, y) << what;
    EXPECT_FLOAT_EQ(r->localPosition.z, z) << what;
    EXPECT_FLOAT_EQ(r->localScale.x, scale * s.m_fZoom) << what;
}

// Mouse position in one value: x in the low 16 bits, y in the high 16. The cast to uint16_t keeps
// a negative coordinate inside its half; without it the sign bits of x would overwrite y. Pack(40,
// -50) gives 0xFFCE0028.
uint32_t Pack(int x, int y) { return uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16); }

} // namespace

TEST(AvtShowFraming, TheListHoldsItsIdsAndUnvaluedIdsFrameByTheirPart)
{
    EXPECT_EQ(avtshow::ItemFramingListCount(), 687);
    EXPECT_TRUE(avtshow::InItemFramingList(4414));
    EXPECT_TRUE(avtshow::InItemFramingList(31352));
    EXPECT_FALSE(avtshow::InItemFramingList(7095));
    avtshow::SFraming f{};
    // Two outcomes of the lookup: 7001 is sent to the row of its part, while 25916 has values of
    // its own, written to f. A scale may be negative, as the -2.5 shows.
    EXPECT_EQ(avtshow::ItemFraming(7001, &f), avtshow::EItemFraming::kPartRow);
    EXPECT_EQ(avtshow::ItemFraming(25916, &f), avtshow::EItemFraming::kOwn);
    EXPECT_FLOAT_EQ(f.scale, -2.5f);
    EXPECT_FALSE(avtshow::PartFraming(21, true, &f));
    EXPECT_FALSE(avtshow::PetPartFraming(0, 13, &f));
}

TEST_F(AvtShowFixture, SettersResetTheViewAndTheWeddingNeedsKindOne)
{
    // These fields get values other than their defaults first, so the checks after SetAvatar prove
    // a reset and not just a fresh control.
    show->m_fTurn = 40;
    show->m_fTilt = 10;
    show->m_fZoom = 1.1f;
    show->m_bFlatFraming = 1;
    show->SetAvatar(Model({2}), 1);
    EXPECT_EQ(show->m_fTurn, 0);
    EXPECT_EQ(show->m_fTilt, 0);
    EXPECT_EQ(show->m_fZoom, 1.0f);
    EXPECT_EQ(show->m_bFlatFraming, 0);
    EXPECT_EQ(show->m_pMain->GetParent(), show->m_pRoot);
    CAvatarModel* main = show->m_pMain;
    CAvatarModel* a = Model();
    CAvatarModel* b = Model();
    // A last argument other than 1 makes the call do nothing: the old main model and mode 2 stay.
    // The refused models are not taken over, so the same a and b can be passed again below.
    show->SetWeddingView(a, b, 1, 2);
    EXPECT_EQ(show->m_pMain, main);
    EXPECT_EQ(show->m_nViewMode, 2);
    show->SetWeddingView(a, b, 1, 1);
    EXPECT_EQ(show->m_nViewMode, 9);
    EXPECT_EQ(show->m_bMotionFlag, 1);
    EXPECT_FLOAT_EQ(show->m_pPartner->localPosition.x, 10);
    // Mode 8: the same sex side by side, mixed sexes together.
    uint8_t mode = 8;
    // The last two arguments are the sexes of the two models. Equal values put them at -10 and 10;
    // with 1 and 0 both stand at 0.
    show->SetAvatarPairEx(Model(), Model(), mode, 1, 1);
    EXPECT_FLOAT_EQ(show->m_pMain->localPosition.x, -10);
    EXPECT_FLOAT_EQ(show->m_pPartner->localPosition.x, 10);
    show->SetAvatarPairEx(Model(), Model(), mode, 1, 0);
    EXPECT_FLOAT_EQ(show->m_pMain->localPosition.x, 0);
    EXPECT_FLOAT_EQ(show->m_pPartner->localPosition.x, 0);
}

// The steps build on each other. FrameRoot changes the root only when it finds a framing, and
// otherwise the previous one stays, so several expectations repeat the numbers of an earlier step.
// Moving or removing a step changes what the later ones must expect.
TEST_F(AvtShowFixture, FramingEdgeCases)
{
    // A new control frames nothing.
    show->FrameRoot();
    ExpectRoot(*show, 0, 0, 0, 1, "empty");
    show->SetAvatar(Model({5}), 1);
    show->SetViewMode(0);
    show->SetStyleIndex(5);
    show->FrameRoot();
    ExpectRoot(*show, 20, -50, 0, 5.8f, "male shoes");
    // The sex is switched on the control alone and the model stays the same, which shows that the
    // row is chosen by m_bMale and the framed part.
    show->m_bMale = 0;
    show->FrameRoot();
    ExpectRoot(*show, 15, -60, 0, 6.5f, "female shoes");
    // Slot 21 has no row, and the pet tables end at 12: the framing is kept.
    show->SetStyleIndex(21);
    show->m_pMain->SetPart(21, nullptr, false, 0);
    show->FrameRoot();
    ExpectRoot(*show, 15, -60, 0, 6.5f, "slot 21");
    show->SetViewMode(4);
    for (int part : {13, 21}) {
        show->SetStyleIndex(part);
        show->FrameRoot();
        ExpectRoot(*show, 15, -60, 0, 6.5f, "pet part past the table");
    }
    // Without a framed part the item decides; an unlisted item takes the first worn part's row.
    show->m_nFramePart = CCtlAvtShow::kNoFramePart;
    show->SetViewMode(0);
    // The model wears only slot 5 and m_bMale is 0, so the first worn part gives the female shoes
    // row.
    show->m_nItemId = 7095;
    show->FrameRoot();
    ExpectRoot(*show, 15, -60, 0, 6.5f, "7095");
    show->m_nItemId = 7000;
    show->FrameRoot();
    ExpectRoot(*show, 1, -110, 2, 4, "7000");
    show->m_nItemId = 17697; // outside the shop
    show->FrameRoot();
    ExpectRoot(*show, 0, -100, 0, 3, "17697");
    // This item shifts the part row instead of replacing it: -18 and 88 are added to the female
    // shoes position 15, -60, giving -3, 28. The scale 2 is the item's own and takes the place of
    // 6.5.
    show->m_nItemId = 23268;
    show->FrameRoot();
    ExpectRoot(*show, 15 - 18, -60 + 88, 0, 2, "23268");
    show->m_nItemId = 25793;
    CCtlAvtShow::DevAdjust().offset[1] = 5;
    show->FrameRoot();
    ExpectRoot(*show, 0, -355, 0, 10, "25793");
    // The adjustment is shared by all show controls, so it is cleared for the tests that follow.
    // The root still reads -355 in the next check, because a kept framing is not worked out again.
    CCtlAvtShow::DevAdjust() = {};
    // A model without parts keeps the last framing; the flat framing wins (mode 6 its own).
    show->m_pMain->ClearParts();
    // Item 7000 gave a framing of its own above, but with no part on the model it is not applied.
    show->m_nItemId = 7000;
    show->FrameRoot();
    ExpectRoot(*show, 0, -355, 0, 10, "no parts");
    show->SetFlatFraming(1);
    show->FrameRoot();
    ExpectRoot(*show, 0, 196, 0, 5.5f, "flat");
    // The mode is assigned directly, which leaves the flat flag set; SetViewMode(5) below clears
    // it.
    show->m_nViewMode = 6;
    show->FrameRoot();
    ExpectRoot(*show, 0, 647, 0, 18, "flat 6");
    show->SetViewMode(5); // mode 5 clears the flat framing
    EXPECT_EQ(show->m_bFlatFraming, 0);
    // Mode 2 by pose flags outside the shop.
    show->m_nViewMode = 2;
    // One flag is set at a time and cleared before the next, so each framing can be traced to a
    // single flag. With none set, the free framing applies.
    show->m_pMain->m_bPoseFlags[14] = 1;
    show->FrameRoot();
    ExpectRoot(*show, 0, -50, 80, 2.5f, "flag 14");
    show->m_pMain->m_bPoseFlags[14] = 0;
    show->m_pMain->m_bPoseFlags[9] = 1;
    show->FrameRoot();
    ExpectRoot(*show, 0, 0, 0, 1.9f, "flag 9");
    show->m_pMain->m_bPoseFlags[9] = 0;
    show->m_pMain->m_bPoseFlags[11] = 1;
    show->FrameRoot();
    ExpectRoot(*show, 0, -10, 0, 1.7f, "flag 11");
    show->m_pMain->m_bPoseFlags[11] = 0;
    show->FrameRoot();
    ExpectRoot(*show, 0, -132, 0, 1, "free");
    // The zoom scales the framing's own scale, never a zoomed one again.
    show->m_fZoom = 1.2f;
    show->m_nViewMode = 6;
    // FrameRoot runs twice on purpose: with a framing scale of 1 both calls must give 1.2, where
    // zooming an already zoomed root would give 1.44.
    show->FrameRoot();
    show->FrameRoot();
    EXPECT_FLOAT_EQ(show->m_pRoot->localScale.x, 1.2f);
}

TEST_F(AvtShowFixture, DragsTurnTiltAndZoom)
{
    show->SetAvatar(Model({2}), 1);
    show->m_bDragEnabled = 1;
    // The press points are set by hand, so the first move already has an origin and no press event
    // is needed.
    show->m_leftPress = {50, 50};
    show->m_rightPress = {50, 50};
    // Rows run in order on one control, and each expects the state left by the rows before it. A
    // pixel is worth 0.4 degrees of turn or tilt, or 0.001 of zoom. The second row keeps x at 40
    // and the turn stays at 4, so the same distance is not counted twice.
    const struct {
        int32_t code;
        int x, y;
        float turn, tilt, zoom;
    } steps[] = {
        {32, 40, 50, 4, 0, 1},      // left by 10: +4 degrees
        {32, 40, -50, 4, 15, 1},    // up by 100: +40, clamped to 15
        {33, 0, 0, 4, 15, 1},
        {34, 50, 150, 4, 15, 0.9f}, // right button down by 100: -0.1
        {34, 50, 550, 4, 15, 0.8f}, // never below 0.8
        {35, 0, 0, 4, 15, 0.8f},
        {34, 50, -550, 4, 15, 1.2f}, // never above 1.2
        {7, 0, 0, 4, 15, 1.2f},
    };
    for (const auto& s : steps) {
        show->OnMouse(s.code, 0, Pack(s.x, s.y));
        EXPECT_FLOAT_EQ(show->m_fTurn, s.turn) << s.code << " " << s.y;
        EXPECT_FLOAT_EQ(show->m_fTilt, s.tilt) << s.code << " " << s.y;
        // The zoom is compared with a tolerance because values such as 0.9 come out of float
        // arithmetic.
        EXPECT_NEAR(show->m_fZoom, s.zoom, 1e-5) << s.code << " " << s.y;
    }
    // Mode 5 does not tilt; no drags while dragging is off.
    show->m_nViewMode = 5;
    // Code 33 closes the drag and keeps its result: the next move is back at the press column, x =
    // 50, and the turn stays at 4 instead of returning to 0. The move is also 100 pixels down,
    // which would change the tilt in other modes.
    show->OnMouse(33, 0, 0);
    show->OnMouse(32, 0, Pack(50, 150));
    EXPECT_FLOAT_EQ(show->m_fTilt, 15);
    show->m_bDragEnabled = 0;
    // With dragging on, this move of 50 pixels to the left would add 20 degrees.
    show->OnMouse(32, 0, Pack(0, 50));
    EXPECT_FLOAT_EQ(show->m_fTurn, 4);
}

TEST_F(AvtShowFixture, TimedTurnOnTheClock)
{
    show->SetAvatar(Model({2}), 1);
    clock.now = 1000;
    // Starts a turn of 5 degrees per 50 ms, counted from the clock's 1000. FrameRoot makes the
    // steps, so nothing turns between frames.
    show->StartTurnTimer(50);
    const struct {
        uint32_t now;
        float turn;
    } frames[] = {{1020, 0}, {1049, 0}, {1050, 5}, {1060, 5}, {1100, 10}, {1210, 15}};
    for (const auto& f : frames) {
        clock.now = f.now;
        show->FrameRoot();
        EXPECT_FLOAT_EQ(show->m_fTurn, f.turn) << f.now;
    }
    // Stops the timer but keeps the angle reached, so a much later frame still shows 15.
    show->ResetMotion();
    clock.now = 5000;
    show->FrameRoot();
    EXPECT_FLOAT_EQ(show->m_fTurn, 15);
    EXPECT_EQ(show->m_dwTurnStamp, CCtlAvtShow::kTurnOff);
}

TEST(AvtShowPicture, FitsKeepingTheAspectWithoutDividingByZero)
{
    // The picture is scaled until one side fills the area, then centred on the other axis. For 30
    // x 10 in 100 x 50 the width fills 100 and the height becomes 33, which leaves 17 rows: 8 go
    // above, so it runs from 8 to 41. A picture or area without size gives an empty rectangle.
    const struct {
        SRectI area;
        int32_t pw, ph;
        SRectI fitted;
    } cases[] = {
        {{0, 0, 100, 100}, 200, 100, {0, 25, 100, 75}},
        {{0, 0, 100, 100}, 100, 200, {25, 0, 75, 100}},
        {{0, 0, 100, 50}, 30, 10, {0, 8, 100, 41}},
        {{0, 0, 100, 100}, 0, 0, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, 10, 10, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const SRectI f = FitPicture(c.area, c.pw, c.ph);
        EXPECT_EQ(f.left, c.fitted.left) << c.pw << "x" << c.ph;
        EXPECT_EQ(f.top, c.fitted.top) << c.pw << "x" << c.ph;
        EXPECT_EQ(f.right, c.fitted.right) << c.pw << "x" << c.ph;
        EXPECT_EQ(f.bottom, c.fitted.bottom) << c.pw << "x" << c.ph;
    }
}

TEST_F(AvtShowFixture, EffectsInAnEmptyAreaAndWithoutAModel)
{
    // This control never gets a Create call, so it has no rectangle and no label; the calls below
    // must cope with that and with a null main model.
    CCtlAvtShow empty;
    const int32_t id = 92;
    const float size = 5;
    const uint8_t label = 1;
    empty.ShowEffect(id, size, label); // no label, no area: nothing to divide
    // The id -1 means that no effect is running.
    EXPECT_EQ(empty.m_Effect->GetEffectId(), -1);
    empty.SetAnimPlaying(1);
    empty.ApplyViewMode();
    empty.ShowItem(27693, 1); // no shop skeleton of its own: a model on the shared one
    EXPECT_TRUE(empty.m_pMain != nullptr);
    // The same arguments on a created control start the effect and show the label, so the refusal
    // above comes from the control's state and not from the arguments.
    show->ShowEffect(id, size, label);
    EXPECT_EQ(show->m_Effect->GetEffectId(), 92);
    EXPECT_TRUE(show->m_pLabel->IsVisible());
    show->Clear();
    EXPECT_FALSE(show->m_pLabel->IsVisible());
    EXPECT_FALSE(show->LoadItem(2, 5001, 0));
}

namespace {
// One ShowItem call and the complete state expected after it: a slot missing from filled must be
// empty and a flag missing from flags must be clear. An effect of -1 stands for none.
struct SShowItemCase {
    const char* what;
    int32_t item;
    uint8_t male;
    int mode;
    int skeleton;               // shared skeleton slot (-1: not a shop skeleton, -2: no model)
    std::vector<int> filled;    // part slots that show a mesh
    std::vector<int> flags;     // pose flags set
    bool picture;
    int32_t effect;
};
} // namespace

TEST_F(AvtShowFixture, ShowItemTable)
{
    using namespace avatar_test;
    // The second argument is the part code, which carries the sex as well as the slot: 105 ends in
    // slot 5 of a female model, 51 in slot 1 and 2 in slot 2 of a male one.
    AddItem(5001, 2);       // male coat
    AddItem(5002, 105);     // female shoes
    AddItem(5003, 1);       // hair
    AddItem(5004, 51);      // star face
    AddItem(27693, 3);
    // This face has to exist before hair is previewed: the hair row expects slot 0 filled besides
    // slot 1, and the check after the loop finds 900001.msh there.
    AddItem(900001, 0);
    AddItem(900007, 100);
    for (int32_t id : {5001, 5002, 5003, 5004, 27693, 900001, 900007})
        GetDressTable().Get(id).m_strShowFile = GetDressTable().Get(id).m_strMeshFile;
    // The show file decides the kind of preview. An .an name leads to a picture; 17279 also has a
    // part code, so its row expects a male model with empty slots next to the picture.
    GetDressTable().Get(150000).m_strShowFile = "150000.an";
    GetDressTable().Get(17279).m_strShowFile = "17279.an";
    GetDressTable().Get(17279).m_nPartCode = 8;
    GetDressTable().Get(100400).m_strShowFile = "daoju100400.msh";
    AddMesh("Datas/daoju", "daoju100400.msh");
    AddSkeleton(kPetDir, "chongwu.hrc");
    AddSkeleton(kPetDir, "tianshixiong_bone_1.hrc");
    AddPictures({{"150000.an", {40, 20}}, {"17279.an", {10, 10}}});

    const SShowItemCase cases[] = {
        {"0", 0, 1, 2, -2, {}, {}, false, -1},
        {"none", 0x7FFFFFFF, 1, 2, -2, {}, {}, false, -1},
        {"effect 100986", 100986, 1, 2, -2, {}, {}, false, 104},
        {"effect 100987", 100987, 1, 2, -2, {}, {}, false, 92},
        {"picture 150000", 150000, 1, 0, -2, {}, {}, true, -1},
        {"picture-only 17279", 17279, 1, 0, CCtlAvtShow::kMaleBase, {}, {}, true, -1},
        {"prop 100400", 100400, 1, 0, -1, {1}, {}, false, -1},
        {"male coat", 5001, 1, 0, CCtlAvtShow::kMaleBase, {2}, {}, false, -1},
        {"female shoes", 5002, 0, 0, CCtlAvtShow::kFemaleShoe, {5}, {}, false, -1},
        {"hair", 5003, 1, 0, CCtlAvtShow::kMaleBase, {0, 1}, {}, false, -1},
        {"star face", 5004, 0, 0, CCtlAvtShow::kFemaleBase, {1}, {}, false, -1},
        {"27693", 27693, 1, 0, CCtlAvtShow::kMaleBase, {3}, {16}, false, -1},
        {"pet below 1000120", 1000005, 0, 5, -1, {}, {}, false, -1},
        {"pet 1000120", 1000120, 0, 5, -1, {}, {}, false, -1},
        {"500000", 500000, 1, 0, -2, {}, {}, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new control for each row, so that a model, picture or effect left by the previous row
        // cannot satisfy a check.
        show.reset(new CCtlAvtShow);
        const SRectI r{0, 0, 100, 100};
        show->Create("AvatarShow", &r, nullptr);
        // The preview switches the package and the picture folder while it loads. Both get known
        // values first, and "Start\\" differs from the folder that holds the test pictures, so a
        // missing restore would show.
        SetCurrentPackage("Datas\\Avatar.bin");
        SetCurPicFolder("Start\\");
        show->ShowItem(c.item, c.male);
        std::string package;
        ASSERT_TRUE(GetCurrentPackage(package));
        EXPECT_EQ(package, "Datas\\Avatar.bin"); // put back after the preview
        EXPECT_EQ(GetCurPicFolder(), "Start\\");
        EXPECT_EQ(show->m_nViewMode, c.mode);
        if (c.skeleton == -2) {
            EXPECT_EQ(show->m_pMain, nullptr);
        } else {
            // A failed ASSERT leaves the whole test and not just this row; the trace names the row
            // it stopped at.
            ASSERT_NE(show->m_pMain, nullptr);
            if (c.skeleton >= 0)
                EXPECT_EQ(show->m_pMain->GetSkeleton(), CCtlAvtShow::SharedSkeleton(c.skeleton));
            EXPECT_EQ(show->m_bMale, c.male);
            for (int slot = 0; slot < CAvatarModel::kPartCount; ++slot) {
                const bool want = std::find(c.filled.begin(), c.filled.end(), slot) != c.filled.end();
                EXPECT_EQ(show->m_pMain->GetPart(slot) != nullptr, want) << "slot " << slot;
            }
            for (int flag = 0; flag < CAvatarModel::kPoseFlagCount; ++flag) {
                const bool want = std::find(c.flags.begin(), c.flags.end(), flag) != c.flags.end();
                EXPECT_EQ(show->m_pMain->m_bPoseFlags[flag] != 0, want) << "flag " << flag;
            }
        }
        EXPECT_EQ(show->m_pPicture != nullptr, c.picture);
        EXPECT_EQ(show->m_Effect->GetEffectId(), c.effect);
    }
    // The hair also wears the default face of the sex; the prop is framed flat.
    show.reset(new CCtlAvtShow);
    show->ShowItem(5003, 1);
    EXPECT_EQ(PartFile(show->m_pMain, 0), "900001.msh");
    // The control is reused without a reset from here on, so each ShowItem also has to replace the
    // preview before it.
    show->ShowItem(100400, 1);
    EXPECT_EQ(show->m_bFlatFraming, 1);
    // The pets: unstaged below 1000120, stage 1 from it; their clip fields.
    show->ShowItem(1000005, 1);
    EXPECT_EQ(show->m_pPetInfo->m_stage, 0);
    EXPECT_EQ(show->m_nPetSituation, 6);
    EXPECT_EQ(show->m_bPetClip, 1);
    show->ShowItem(1000120, 1);
    EXPECT_EQ(show->m_pPetInfo->m_stage, 1);
    EXPECT_EQ(show->m_pPetInfo->m_kind, 1000120);
    // Item 28383 on the wings slot leaves flag 8 as it was, and clears the others of the slot.
    show->SetAvatar(Model(), 1);
    show->m_pMain->m_bPoseFlags[8] = 1;
    show->m_pMain->m_bPoseFlags[1] = 1;
    show->SetAvatarPart(8, "", 0, 28383);
    EXPECT_EQ(show->m_pMain->m_bPoseFlags[8], 1);
    EXPECT_EQ(show->m_pMain->m_bPoseFlags[1], 0);
    // The arguments match the earlier call except for the item id, so keeping flag 8 depends on
    // the id alone.
    show->SetAvatarPart(8, "", 0, 28000);
    EXPECT_EQ(show->m_pMain->m_bPoseFlags[8], 0);
}

TEST_F(AvtShowFixture, PetOperationsWithoutAMainModelOrWithABadStage)
{
    CPetInfo pet;
    pet.m_kind = 1000122;
    // 255 lies far outside the valid stages and must not be used as a table index.
    pet.m_stage = 255; // a reset record
    show->ShowPetItem(0, 1053001, 0, 0, &pet);
    // The control keeps the address of the caller's record, not a copy, so the record must stay
    // alive as long as the control uses it. This happens even without a main model.
    EXPECT_EQ(show->m_pShownPet, &pet);
    show->ShowPetPart(0, 1040001, 0, 0);
    show->ShowPetPart(9, 1053001, 1, 0);
    EXPECT_EQ(show->m_pMain, nullptr);
    show->SetAvatar(Model(), 1);
    show->ShowPetItem(1, 1053001, 0, 0, &pet);
    // With a model present the bad stage still leaves the slot empty.
    EXPECT_EQ(show->m_pMain->GetPart(1), nullptr);
    show->FramePet(&pet);
    // FramePet scales the model itself, not the root. Stage 255 gives 2.5 and stage 3 gives 1, so
    // an earlier scale is replaced and not multiplied.
    EXPECT_FLOAT_EQ(show->m_pMain->localScale.x, 2.5f);
    pet.m_stage = 3;
    show->FramePet(&pet);
    EXPECT_FLOAT_EQ(show->m_pMain->localScale.x, 1.0f);
    pet.m_kind = 1000140;
    show->FramePet(&pet);
    EXPECT_FLOAT_EQ(show->m_vFramePos[1], -160);
}

TEST_F(AvtShowFixture, DeveloperKeysActOnlyWithTheDeveloperSetting)
{
    testsupport::CRecording2DBatch batch;
    testsupport::CScriptedInputMgr keys;
    keys.held.insert(0xC8); // up arrow
    keys.held.insert(0x03); // key 2: coarse 2, fine 0.1
    show->SetAvatar(Model({2}), 1);
    CCtlAvtShow::DevAdjust() = {};
    // The keys are held during both draws; only the setting differs, so the first draw proves that
    // held keys alone change nothing.
    plat::GetSettings().Erase(CCtlAvtShow::kDeveloperSetting);
    show->Draw(nullptr);
    EXPECT_EQ(CCtlAvtShow::DevAdjust().offset[1], 0.0f);
    plat::GetSettings().SetInt(CCtlAvtShow::kDeveloperSetting, 1);
    show->Draw(nullptr);
    // The order matters: moving happens with the old step of 0.5, giving 2.5. If key 2 had taken
    // effect first, five steps of 2 would have given 10.
    EXPECT_FLOAT_EQ(CCtlAvtShow::DevAdjust().offset[1], 2.5f); // 5 coarse steps of 0.5, then the step changes
    EXPECT_FLOAT_EQ(CCtlAvtShow::DevAdjust().coarse, 2.0f);
    // Settings and adjustment outlive the control, so both are put back for the tests that follow.
    plat::GetSettings().Erase(CCtlAvtShow::kDeveloperSetting);
    CCtlAvtShow::DevAdjust() = {};
    // The main model went to the batch inside the control's rectangle, once per draw.
    int models = 0;
    for (const testsupport::SBatchCall& c : batch.calls)
        if (c.kind == testsupport::SBatchCall::k3D) {
            ++models;
            EXPECT_EQ(c.rect.right - c.rect.left, 100);
            EXPECT_EQ(c.rect.bottom - c.rect.top, 100);
        }
    EXPECT_EQ(models, 2);
}

namespace {
// A state that does nothing: the shop's number for the show control's shop rules.
class CIdleState : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void MainStep() override {}
    void Render() override {}
    void RenderOverlay() override {}
};
} // namespace

TEST_F(AvtShowFixture, InTheShopState)
{
    // The clock and the net handler are handed to the instance manager and are not deleted here.
    auto* net = new CFakeNetHandler();
    net->SetConnected(true);
    CInstanceMgr instance(nullptr, new testsupport::CFakeLocalTime(), net);
    CStateMgr states;
    // The factory must know number 14 before the change is requested, and the current number is
    // read only after Update().
    CStateFactory::Register(14, [] { return static_cast<IState*>(new CIdleState); });
    states.ChangeState(14);
    states.Update();
    // Stops the test here if the state was not entered, since the expectations below hold only in
    // the shop.
    ASSERT_EQ(GetCurrentStateNumber(), 14);

    show->SetAvatar(Model({2}), 1);
    // Item 17697 takes its part row in the shop.
    show->SetViewMode(0);
    // The model wears slot 2, so that part's row applies. Outside the shop the same item is framed
    // at y -100 with scale 3.
    show->m_nItemId = 17697;
    show->FrameRoot();
    ExpectRoot(*show, 0, -240, 0, 5.5f, "17697 in the shop");
    // Mode 2: flags 1-3, 12, 14, 15 frame at (-47, -7.5, 0) x 0.75; 4, 9, 10, 8, 11 take the free framing.
    show->SetViewMode(2);
    show->m_pMain->m_bPoseFlags[14] = 1;
    show->FrameRoot();
    ExpectRoot(*show, -47, -7.5f, 0, 0.75f, "flag 14 in the shop");
    show->m_pMain->m_bPoseFlags[14] = 0;
    // Outside the shop this flag has a framing of its own with scale 1.9; here it is passed over.
    show->m_pMain->m_bPoseFlags[9] = 1;
    show->FrameRoot();
    ExpectRoot(*show, 0, -132, 0, 1, "flag 9 in the shop");
    // The remap falls back to 21 in the shop.
    show->m_pMain->m_bPoseFlags[9] = 0;
    show->m_pMain->m_bPoseFlags[14] = 1;
    // Flag 14 moves category 21 to 114, and clearing it leads back to 21, where the same steps
    // outside the shop end at 3.
    show->SetMotion(21, false);
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 114);
    show->m_pMain->m_bPoseFlags[14] = 0;
    show->UpdateMotion();
    EXPECT_EQ(show->m_nMotion, 21);
    // Registrations are static and would otherwise still be there for later tests.
    CStateFactory::ClearRegistered();
}
