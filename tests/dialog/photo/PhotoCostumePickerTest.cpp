// The photo booth's costume picker on its starter panel inside a stand-in booth: a recording
// network, a catalogue of its own, the notice box, recording views of the two posing avatars and
// a person's clicks through the UI manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/TestCtl.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgBase.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/noticebox/NoticeMakers.h"
#include "dialog/photo/PhotoCostumePicker.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/PhotoCostumePickerStarter.h"
#include "system/InstanceMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace PhotoCostumePickerTest {

using Bytes = std::vector<uint8_t>;
// Marks a body slot that wears nothing: SetUp fills both players' worn items with it, and the
// picker is expected to report it for a slot it has not dressed.
constexpr int32_t kNone = 0x7FFFFFFF;
constexpr const char* kLayout = "PhotoSticker\\PhotoSticker.xml";

// Packs the values as consecutive little-endian 32-bit integers, the form of the wear messages'
// bodies: 10008 is 0x2718 and becomes 18 27 00 00. The cast to unsigned comes before the shift, so
// -1 gives four FF bytes without shifting a negative number.
Bytes I32s(std::initializer_list<int32_t> values)
{
    Bytes out;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return out;
}

// One posing avatar: every call the picker makes, in order.
class CRecordingAvatar : public IPhotoAvatarView {
public:
    // Copies the six body ids but only borrows the log, so the vector must outlive the avatar.
    CRecordingAvatar(std::vector<std::string>* log, const int32_t body[6]) : m_log(log)
    {
        for (int i = 0; i < 6; ++i)
            m_body[i] = body[i];
    }
    bool HasModel() const override { return true; }
    // There is no range check: the index must be 0..5. It is the part slot, so 0 gives the face, 2
    // the coat and 3 the trousers in the ids that Open passes.
    int32_t BodyItem(int index) const override { return m_body[index]; }
    // Writes one line as slot, quoted mesh, attach and item id, such as "part 2 'coat1.msh' 0
    // 10001". The quotes keep an empty mesh, which means an emptied slot, visible in the log.
    // std::to_string promotes the byte to int, so attach appears as a number and not as a
    // character.
    void SetAvatarPart(int32_t slot, const std::string& mesh, uint8_t attach, int32_t itemId) override
    {
        m_log->push_back("part " + std::to_string(slot) + " '" + mesh + "' " + std::to_string(attach) + " " +
                         std::to_string(itemId));
    }
    void SetSkinColor(int skin, int male) override
    {
        m_log->push_back("skin " + std::to_string(skin) + " " + std::to_string(male));
    }
    void SetPartTexture(int slot, const std::string& texture) override
    {
        m_log->push_back("texture " + std::to_string(slot) + " " + texture);
    }

private:
    std::vector<std::string>* m_log;
    int32_t m_body[6];
};

// The booth as far as the picker needs it: its layout, the picker made in Create.
class CStandInBooth : public CDlgBase {
public:
    // Takes over the picker; the fixture keeps a plain pointer to it, which is valid only as long
    // as the booth lives.
    explicit CStandInBooth(std::unique_ptr<CPhotoCostumePicker> picker) : m_picker(std::move(picker)) {}
    // The picker goes first, while the dialog layer it worked on is still there; the order would
    // otherwise be reversed, since members are destroyed after the destructor's body.
    ~CStandInBooth() override
    {
        m_picker.reset();
        ReleaseOwnDialogLayer();
    }
    // The layout has to be loaded before the picker's Create, which works on the controls the
    // layout brings. A layout that fails to load is reported as a test failure instead of
    // escaping, so the current package is reset in either case.
    void Create() override
    {
        SetCurrentPackage("Datas\\UI.bin");
        try {
            LoadDialogLayout(kLayout);
        } catch (const CQelException& e) {
            ADD_FAILURE() << e.GetMessage();
        }
        ResetCurrentPackage();
        m_picker->Create();
    }
    std::unique_ptr<CPhotoCostumePicker> m_picker;
};

class PhotoCostumePicker : public ::testing::Test {
protected:
    // Builds the surroundings from the bottom up: instance manager, UI manager, files on disk,
    // pictures, catalogue, then players and dress table. The booth is left to Open, so that a test
    // can first change the players' clothes or sex and fill the catalogue.
    void SetUp() override
    {
        SaveStartDirectory();
        GetDressTable().Clear();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        // Local time reads the fake clock, so time moves only when Frames advances it. The manager
        // also takes ownership of the network handler; m_net stays as a plain pointer for looking
        // at what was sent.
        m_instance = std::make_unique<CInstanceMgr>(nullptr, CreateLocalTime(&m_clock), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        m_ui->Initialize();
        testsupport::WriteLoginLayouts(m_cwd.Path()); // the notice box's
        InstallNoticeMakers(m_ui->DialogMakers());
        const std::string layout = testsupport::PhotoCostumePickerTestLayout();
        // Puts the layout under the temporary directory as a loose file with the same member path
        // that the booth loads later.
        testsupport::WriteLooseUIMember(m_cwd.Path(), kLayout, layout.data(), layout.size());
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), testsupport::PhotoCostumePickerTestPictures()));
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("PhotoSticker\\", 0));
        ResetCurrentPackage();
        m_catalog = std::make_unique<CItemCatalog>();

        // The two players differ in both values, so a log line shows whose record was used: "skin
        // 2 1" for the own avatar, "skin 3 0" for the partner.
        m_own.m_gender = 1;
        m_own.m_bodyVariant = 2;
        m_partner.m_gender = 0;
        m_partner.m_bodyVariant = 3;
        for (int i = 0; i < 22; ++i)
            m_own.m_wornItems[i] = m_partner.m_wornItems[i] = kNone;
        // The dress table: coats, trousers, one-pieces, the bodies' own parts, expressions.
        Dress(10001, "coat1.msh", 2);
        Dress(20001, "trousers1.msh", 3);
        // The part codes 50 and 150 mark one-pieces for a man and a woman. They are worn in the
        // coat's slot 2 but also take the place of the trousers.
        Dress(30050, "dress_m.msh", 50);
        Dress(30150, "dress_w.msh", 150);
        Dress(40003, "body_trousers.msh", 3);  // scrolled body part
        Dress(90002, "body_coat.msh", 2);
        Dress(90000, "body_face.msh", 0);
        Dress(60001, "smile.msh", 6, true);    // drawn on the head
        Dress(60002, "wink.msh", 6);
        Dress(11111, "gloves.msh", 4, true);
    }
    // Takes things down from the top: the booth's picker still has to leave the catalogue's
    // listeners and may have a notice open, so it goes before the catalogue and the UI manager.
    // The instance manager goes after both and takes the network handler with it.
    void TearDown() override
    {
        m_booth.reset();
        m_catalog.reset();
        m_ui->Shutdown();
        m_ui.reset();
        m_instance.reset();
        GetDressTable().Clear();
        ResetCurrentPackage();
    }

    // Skin texture names are filled in even for parts that are not skin-textured. A texture line
    // in a log therefore depends on the flag and not on whether a name exists: 60002 has names,
    // yet no "texture 6" line is expected for it.
    static void Dress(int32_t id, const char* mesh, int32_t code, bool skin = false)
    {
        CDressEntry& e = GetDressTable().Get(id);
        e.m_strMeshFile = mesh;
        e.m_nPartCode = code;
        e.m_bSkinTextured = skin ? 1 : 0;
        for (int c = 0; c < CDressEntry::kSkinColors; ++c)
            e.m_strSkinTex[c] = std::to_string(id) + "_skin" + std::to_string(c) + ".dds";
    }
    // `count` listed M-coin goods of a kind, item ids first, first + 1, ...
    void Goods(uint32_t kind, int32_t first, int count)
    {
        // The goods are only added here; the picker sees them as lists once the test calls
        // BuildCategories. The goods id runs on across calls, so two batches never share one.
        for (int i = 0; i < count; ++i) {
            auto r = std::make_unique<CItemInfo>();
            r->goodsId = uint32_t(++m_goodsId);
            r->itemId = uint32_t(first + i);
            r->kind = kind;
            r->currency = CItemInfo::kCurrencyM;
            r->price = 10;
            r->genderSlot = CItemCatalog::GenderSlotOf(kind);
            m_catalog->AddGoods(std::move(r));
        }
    }
    void Open()
    {
        // Own and partner ids agree at 0, 2 and 3, the parts that tests expect to see put back,
        // and these have entries in the dress table.
        const int32_t ownBody[6] = {90000, 90001, 90002, 40003, 90004, 90005};
        const int32_t partnerBody[6] = {90000, 91001, 90002, 40003, 91004, 91005};
        auto picker = std::make_unique<CPhotoCostumePicker>(std::make_unique<CRecordingAvatar>(&m_ownLog, ownBody), &m_own,
                                                            std::make_unique<CRecordingAvatar>(&m_partnerLog, partnerBody),
                                                            &m_partner);
        // The plain pointer must be taken before the move, which leaves the local unique_ptr
        // empty.
        m_picker = picker.get();
        m_booth = std::make_unique<CStandInBooth>(std::move(picker));
        m_booth->Run();
        // Lets the opened dialog run for a while, then forgets what was sent on the way, so that
        // later checks count only messages caused by the test's own steps.
        Frames(300);
        m_net->m_sent.clear();
        m_net->m_flags.clear();
    }
    // Steps of 10 ms, rounded up: 25 would run three steps. The clock moves before the tick, so
    // local time, the UI and the booth see the new time in the same step. The booth is skipped
    // when it is closed or not there.
    void Frames(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_booth && !m_booth->IsClosed())
                m_booth->Run();
        }
    }
    Ctl2D::CCtlBase* Ctl(const std::string& name) { return m_ui->FindRegisteredCtl(name.c_str()); }
    Ctl2D::CCtlAvtShow* Cell(int i) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("avt_normal_" + std::to_string(i))); }
    Ctl2D::CCtlScrollBar* Bar() { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("scl_scroll")); }
    // A person's click on the control's centre.
    void Press(const std::string& name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // A copy, because LocalToScreen converts the rectangle in place and the control must keep
        // its local one.
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        // The pointer moves onto the control before the button goes down and up, with frames after
        // each event so that the UI manager can act on it.
        for (uint32_t type : {INPUT_MOUSE_MOVE, INPUT_LBUTTON_DOWN, INPUT_LBUTTON_UP}) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Frames(20);
        }
    }
    // A click raised on a control the player cannot reach (a hidden tab).
    void Raise(const std::string& name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // The static_cast to the input interface must come before the conversion to an integer:
        // with several base classes the interface can lie at another address than the control
        // itself.
        control->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
    }
    // Lists the highlighted tabs in ascending order. A tab counts only when it is both checked and
    // pushed, so a half-updated button is left out, and a highlight that was not taken off the old
    // tab shows as a second entry.
    std::vector<int> CheckedTabs()
    {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i)
            if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl("btn_" + std::to_string(i))))
                if (box->GetCheck() && box->IsPushed())
                    out.push_back(i);
        return out;
    }
    // Marks every cell, so that a reset and a fill show in it.
    void MarkCells()
    {
        for (int i = 0; i < 9; ++i) {
            // -7 is neither an item id nor the -1 of an empty cell, so a cell that still holds it
            // has not been filled since.
            Cell(i)->m_nItemId = -7;
            Cell(i)->m_nFramePart = 3;
            Cell(i)->m_nViewMode = 9;
        }
    }
    // A missing cell gives -100, which keeps it apart from an empty one (-1) and a marked one
    // (-7).
    std::vector<int32_t> ShownItems()
    {
        std::vector<int32_t> out;
        for (int i = 0; i < 9; ++i)
            out.push_back(Cell(i) ? Cell(i)->m_nItemId : -100);
        return out;
    }
    // Copies the bodies out, so the result stays valid after m_sent is cleared.
    std::vector<Bytes> Sent(uint16_t id) const
    {
        std::vector<Bytes> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    // Hands the message straight to the picker, past the network handler. The picker must claim it
    // even when the body is refused or too short, as the tests with bad bodies also come through
    // here.
    void Answer(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        EXPECT_TRUE(m_picker->OnNetMsg(msg));
    }
    std::string NoticeText()
    {
        auto* notice = dynamic_cast<CNoticeDlg*>(m_ui->GetNoticeDlg());
        return notice ? notice->GetText() : "<none>";
    }

    CTempCwd m_cwd;
    plat::clock::FakeTimeSource m_clock{1000};
    CFakeNetHandler* m_net = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    CUIPicMgr m_pics;
    std::unique_ptr<CItemCatalog> m_catalog;
    CPlayerInfo m_own{}, m_partner{};
    std::unique_ptr<CStandInBooth> m_booth;
    // Not owned: it dangles once m_booth is reset.
    CPhotoCostumePicker* m_picker = nullptr;
    // The avatars write here through plain pointers. Declared after m_booth, the logs would be
    // destroyed before it, so TearDown has to reset the booth itself.
    std::vector<std::string> m_ownLog, m_partnerLog;
    int m_goodsId = 0;
};

// Male coats (kind 2) and trousers (kind 3), filed.
TEST_F(PhotoCostumePicker, OpensOnTheCoatsWithTheRangeOnePastTheLastItemAndNoTabHighlighted)
{
    Goods(2, 10001, 5);
    Goods(3, 20001, 2);
    m_catalog->BuildCategories();
    Open();

    EXPECT_FALSE(m_picker->IsWaiting());
    EXPECT_EQ(m_picker->KindBase(), 2000);
    EXPECT_EQ(m_picker->Slot(), 2);
    EXPECT_EQ(m_picker->ListKey(), 2 + 255); // the male coat kind in M coins
    ASSERT_NE(Bar(), nullptr);
    // The grid is three by three: one step moves by a row of three, one page is the nine cells.
    EXPECT_EQ(Bar()->GetStep(), 3);
    EXPECT_EQ(Bar()->GetPageSize(), 9);
    EXPECT_TRUE(Bar()->IsWheelEnabled());
    EXPECT_EQ(Bar()->GetMin(), 0);
    // Opening sets the range to the item count, 5; choosing a tab sets it to count - 1 instead, as
    // the tab tests check.
    EXPECT_EQ(Bar()->GetMax(), 5);
    EXPECT_EQ(Bar()->GetPos(), 0);
    EXPECT_TRUE(CheckedTabs().empty());
    // Newest first, then the higher id: the catalogue's order.
    EXPECT_EQ(ShownItems(), (std::vector<int32_t>{10005, 10004, 10003, 10002, 10001, -1, -1, -1, -1}));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Ctl("btn_" + std::to_string(i))->IsVisible(), i != 4 && i < 7) << "tab " << i;
    // The picker stays registered even though the lists were ready on opening, since a later
    // rebuild has to reach it.
    EXPECT_EQ(m_catalog->ListenerCount(), 1u);
    EXPECT_EQ(m_picker->OwnItems()[2], kNone);
}

// An empty but built catalogue is enough, because only the chosen keys are checked. The clicks are
// raised directly as some of these tabs are hidden. Slot and kind can't be derived from the shop
// code: 9000 goes to slot 0 and male kind 51, so its list key is 51 + 255 = 306.
TEST_F(PhotoCostumePicker, EachTabTagChoosesItsKindAndSlotForTheOwnSex)
{
    m_catalog->BuildCategories();
    Open();
    struct SCase {
        int tag;
        int32_t kindBase, slot, maleKind;
    };
    // Tag -> shop code, part slot and the male kind the catalogue files that code under.
    const SCase cases[] = {{0, 2000, 2, 2}, {1, 3000, 3, 3},   {2, 5000, 5, 5},   {3, 4000, 4, 4},
                           {4, 7000, 7, 7}, {5, 1000, 1, 1},   {6, 6000, 6, 6},   {7, 9000, 0, 51},
                           {8, 18000, 8, 8}, {9, 17000, 9, 9}, {10, 19000, 11, 58}};
    for (const SCase& c : cases) {
        Raise("btn_" + std::to_string(c.tag));
        EXPECT_EQ(m_picker->KindBase(), c.kindBase) << c.tag;
        EXPECT_EQ(m_picker->Slot(), c.slot) << c.tag;
        EXPECT_EQ(m_picker->ListKey(), c.maleKind + 255) << c.tag;
        EXPECT_EQ(CheckedTabs(), std::vector<int>{c.tag});
    }
}

TEST_F(PhotoCostumePicker, AWomansListsAreTheWomensKinds)
{
    // Changed before Open, so the picker starts with a woman's record; her coats are kind 102
    // where a man's are kind 2.
    m_own.m_gender = 0;
    Goods(102, 10101, 2); // female coats
    m_catalog->BuildCategories();
    Open();
    EXPECT_EQ(m_picker->ListKey(), 102 + 255);
    EXPECT_EQ(ShownItems()[0], 10102);
    EXPECT_EQ(Cell(0)->m_bMale, 0);
}

TEST_F(PhotoCostumePicker, ATabChangeResetsTheCellsAndStopsTheRangeAtTheLastItem)
{
    Goods(2, 10001, 5);
    Goods(3, 20001, 2);
    m_catalog->BuildCategories();
    Open();
    MarkCells();
    Press("btn_1");

    EXPECT_EQ(CheckedTabs(), std::vector<int>{1});
    EXPECT_EQ(m_picker->Slot(), 3);
    EXPECT_EQ(Bar()->GetMax(), 1); // two items: 0 .. count - 1
    EXPECT_EQ(Bar()->GetPos(), 0);
    // The coats' cells past the shorter list are reset, not left showing coats.
    const std::vector<int32_t> shown = ShownItems();
    EXPECT_EQ(shown[0], 20002);
    EXPECT_EQ(shown[1], 20001);
    for (int i = 2; i < 9; ++i) {
        // The reset restores frame part, view mode and sex but leaves the item id alone, so the
        // mark survives in cells that the shorter list does not fill.
        EXPECT_EQ(shown[size_t(i)], -7) << i;
        EXPECT_EQ(Cell(i)->m_nFramePart, Ctl2D::CCtlAvtShow::kNoFramePart) << i;
        EXPECT_EQ(Cell(i)->m_nViewMode, 0) << i;
        EXPECT_EQ(Cell(i)->m_bMale, 1) << i;
    }
}

TEST_F(PhotoCostumePicker, ATagOfElevenMovesTheHighlightButKeepsTheCategory)
{
    Goods(3, 20001, 2);
    m_catalog->BuildCategories();
    Open();
    // Moves off the coats first; otherwise a category that fell back to the first tab would look
    // the same as one that was kept.
    Press("btn_1");
    Raise("btn_11");
    EXPECT_EQ(CheckedTabs(), std::vector<int>{11});
    EXPECT_EQ(m_picker->KindBase(), 3000);
    EXPECT_EQ(m_picker->Slot(), 3);
    EXPECT_EQ(m_picker->ListKey(), 3 + 255);
}

TEST_F(PhotoCostumePicker, ScrollingResetsTheGridAndFillsItFromTheNewPosition)
{
    Goods(2, 10001, 12);
    m_catalog->BuildCategories();
    Open();
    MarkCells();
    // The twelve coats run from 10012 at entry 0 down to 10001 at entry 11, so position 6 puts
    // 10006 in the first cell.
    Bar()->SetPos(6);
    m_picker->OnPreviewScroll(Bar(), 6);
    // Items 6..11 of the list (ids 10006 .. 10001); cells 6..8 lie past its end.
    EXPECT_EQ(ShownItems(), (std::vector<int32_t>{10006, 10005, 10004, 10003, 10002, 10001, -7, -7, -7}));
    for (int i = 6; i < 9; ++i) {
        EXPECT_EQ(Cell(i)->m_nFramePart, Ctl2D::CCtlAvtShow::kNoFramePart) << i;
        EXPECT_EQ(Cell(i)->m_nViewMode, 0) << i;
    }
}

TEST_F(PhotoCostumePicker, AWheelNotchOverTheBarScrollsTheGridByOneRow)
{
    Goods(2, 10001, 12);
    m_catalog->BuildCategories();
    Open();
    Ctl2D::SRectI r = Bar()->m_localRect;
    Bar()->LocalToScreen(&r);
    m_ui->OnInput(testctl::Mouse(INPUT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
    SInputEvent wheel = testctl::Mouse(INPUT_WHEEL, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The event's field is unsigned, so the negative wheel distance travels as its two's
    // complement.
    wheel.nData = uint32_t(-120); // one notch towards the player
    m_ui->OnInput(wheel);
    Frames(20);
    // One notch is one step of 3, which brings entry 3, item 10012 - 3 = 10009, to the top left.
    EXPECT_EQ(Bar()->GetPos(), 3);
    EXPECT_EQ(ShownItems(), (std::vector<int32_t>{10009, 10008, 10007, 10006, 10005, 10004, 10003, 10002, 10001}));
}

TEST_F(PhotoCostumePicker, ACellClickSendsTheSlotAndItemAndACellPastTheEndSendsNothing)
{
    Goods(2, 10001, 12);
    Goods(3, 20001, 2);
    m_catalog->BuildCategories();
    Open();
    Bar()->SetPos(3);
    Press("btn_normal_1"); // list entry 4: item 10008
    ASSERT_EQ(Sent(13107).size(), 1u);
    // The body is the slot, then the item, both little-endian 32-bit: slot 2 and 10008 = 0x2718.
    EXPECT_EQ(Sent(13107)[0], (Bytes{0x02, 0, 0, 0, 0x18, 0x27, 0, 0}));
    EXPECT_EQ(m_net->m_flags.back(), 1);
    EXPECT_EQ(m_picker->ChosenItem(), 10008);

    Press("btn_1");
    m_net->m_sent.clear();
    Press("btn_normal_2"); // the trousers list holds two items
    EXPECT_TRUE(Sent(13107).empty());
    // A click past the end leaves the earlier choice in place, here still the coat, although the
    // trousers tab is open.
    EXPECT_EQ(m_picker->ChosenItem(), 10008);
    Press("btn_normal_1");
    ASSERT_EQ(Sent(13107).size(), 1u);
    // Cell 1 of the list 20002, 20001 gives 20001 = 0x4E21, now with the trousers' slot 3.
    EXPECT_EQ(Sent(13107)[0], (Bytes{0x03, 0, 0, 0, 0x21, 0x4E, 0, 0}));
}

TEST_F(PhotoCostumePicker, AnAcceptedWearDressesTheOwnAvatarAndARefusalChangesNothing)
{
    Goods(2, 10001, 1);
    m_catalog->BuildCategories();
    Open();
    Press("btn_normal_0");
    // A click only remembers the item and asks; the avatar changes when the answer's first value
    // is 0. Here 1 refuses, and the choice is kept, so the 0 sent next can still apply it.
    Answer(13108, I32s({1}));
    EXPECT_TRUE(m_ownLog.empty());
    EXPECT_EQ(m_picker->OwnItems()[2], kNone);
    EXPECT_EQ(m_picker->ChosenItem(), 10001);

    Answer(13108, I32s({0}));
    EXPECT_EQ(m_ownLog, (std::vector<std::string>{"part 2 'coat1.msh' 0 10001", "skin 2 1"}));
    EXPECT_EQ(m_picker->OwnItems()[2], 10001);
    EXPECT_TRUE(m_partnerLog.empty());
}

TEST_F(PhotoCostumePicker, AOnePieceEmptiesTheTrousersAndACoatOrTrousersPutTheModelsPartBack)
{
    // Set before Open, because the picker works out its one-piece flag from the clothes worn at
    // opening.
    m_own.m_wornItems[2] = 30050; // the man opens in a one-piece
    Goods(2, 10001, 1);
    Goods(3, 20001, 1);
    m_catalog->BuildCategories();
    Open();
    EXPECT_TRUE(m_picker->OwnOnePiece());
    EXPECT_FALSE(m_picker->PartnerOnePiece());
    EXPECT_EQ(m_picker->OwnItems()[2], 30050);

    // A coat: the model's own trousers (a scrolled part) come back.
    Press("btn_normal_0");
    Answer(13108, I32s({0}));
    // The order matters to this check: the model's trousers return first, with item id 0 as they
    // are no worn item, then the coat goes on, then the skin colour is set again.
    EXPECT_EQ(m_ownLog, (std::vector<std::string>{"part 3 'body_trousers.msh' 1 0", "part 2 'coat1.msh' 0 10001", "skin 2 1"}));
    EXPECT_FALSE(m_picker->OwnOnePiece());

    // The partner puts on a one-piece, then trousers: her model's coat comes back.
    Answer(13109, I32s({2, 30150}));
    // A one-piece empties the trousers' slot with an empty mesh before it goes on in slot 2.
    // Message 13109 names slot and item itself, so no click or request precedes it.
    EXPECT_EQ(m_partnerLog, (std::vector<std::string>{"part 3 '' 0 0", "part 2 'dress_w.msh' 0 30150", "skin 3 0"}));
    EXPECT_TRUE(m_picker->PartnerOnePiece());
    m_partnerLog.clear();
    Answer(13109, I32s({3, 20001}));
    EXPECT_EQ(m_partnerLog, (std::vector<std::string>{"part 2 'body_coat.msh' 0 0", "part 3 'trousers1.msh' 0 20001", "skin 3 0"}));
    EXPECT_FALSE(m_picker->PartnerOnePiece());
    EXPECT_EQ(m_picker->PartnerItems()[3], 20001);
    // A one-piece flag left clear puts nothing back.
    m_partnerLog.clear();
    Answer(13109, I32s({3, 20001}));
    EXPECT_EQ(m_partnerLog.front(), "part 3 'trousers1.msh' 0 20001");
}

TEST_F(PhotoCostumePicker, ExpressionsChangeTheFaceAndSkinTexturesFollowTheRecordsSkinColour)
{
    m_partner.m_wornItems[4] = 11111; // skin-textured gloves
    m_catalog->BuildCategories();
    Open();
    // A skin-textured expression: the face part goes, and every skin-textured part takes the
    // texture of the partner's skin colour 3.
    Answer(13109, I32s({6, 60001}));
    EXPECT_EQ(m_partnerLog, (std::vector<std::string>{"part 6 'smile.msh' 0 60001", "part 0 '' 0 0", "skin 3 0",
                                                      "texture 4 11111_skin3.dds", "texture 6 60001_skin3.dds"}));
    m_partnerLog.clear();
    Answer(13109, I32s({6, 60002}));
    // This expression is not skin-textured, so the model's own face returns to slot 0 and only the
    // gloves get a texture.
    EXPECT_EQ(m_partnerLog, (std::vector<std::string>{"part 6 'wink.msh' 0 60002", "part 0 'body_face.msh' 0 0", "skin 3 0",
                                                      "texture 4 11111_skin3.dds"}));
    EXPECT_TRUE(m_ownLog.empty());
}

TEST_F(PhotoCostumePicker, APartnerWearOutsideTheSlotsOrCutShortChangesNothing)
{
    m_catalog->BuildCategories();
    Open();
    // The slots run 0..20, so 21 is the first one past the end; then come a negative slot, a huge
    // one, a body with the slot but no item, and an empty one.
    for (const Bytes& body : {I32s({21, 10001}), I32s({-1, 10001}), I32s({0x7FFFFFFF, 10001}), I32s({2}), Bytes{}})
        Answer(13109, body);
    // An empty answer must not be taken for the value 0, which would mean acceptance.
    Answer(13108, Bytes{});
    EXPECT_TRUE(m_partnerLog.empty());
    EXPECT_TRUE(m_ownLog.empty());
    for (int slot = 0; slot < 21; ++slot)
        EXPECT_EQ(m_picker->PartnerItems()[slot], kNone);
    // An id the picker does not handle is passed back with false, unlike the damaged bodies above,
    // which it claims and ignores.
    CMsg other(13110);
    EXPECT_FALSE(m_picker->OnNetMsg(other));
}

TEST_F(PhotoCostumePicker, WaitsBehindANoticeUntilTheCatalogueIsReadyAndEveryRebuildShowsTheFirstTab)
{
    Goods(2, 10001, 3);
    Goods(3, 20001, 2);
    // Opened before BuildCategories, so the picker has goods in the catalogue but no lists to show
    // yet.
    Open();
    EXPECT_TRUE(m_picker->IsWaiting());
    EXPECT_EQ(NoticeText(), "请稍候……");
    EXPECT_EQ(ShownItems(), std::vector<int32_t>(9, -1));
    Press("btn_normal_0");
    EXPECT_TRUE(Sent(13107).empty());

    // Building the lists calls the waiting picker, which closes the notice and chooses the first
    // tab. That highlights tab 0, whereas opening on a ready catalogue highlights none.
    m_catalog->BuildCategories();
    EXPECT_FALSE(m_picker->IsWaiting());
    EXPECT_EQ(m_ui->GetNoticeDlg(), nullptr);
    EXPECT_EQ(CheckedTabs(), std::vector<int>{0});
    EXPECT_EQ(Bar()->GetMax(), 2); // a tab's range: count - 1
    EXPECT_EQ(ShownItems()[2], 10001);

    // The player moves on to the trousers; a rebuild with more coats brings the first tab back.
    Press("btn_1");
    Goods(2, 10004, 2);
    m_catalog->BuildCategories();
    EXPECT_EQ(CheckedTabs(), std::vector<int>{0});
    EXPECT_EQ(m_picker->Slot(), 2);
    // Three coats and two more make five, so the range ends at 4.
    EXPECT_EQ(Bar()->GetMax(), 4);
    EXPECT_EQ(ShownItems()[0], 10005);
}

TEST_F(PhotoCostumePicker, ABoothClosedBeforeTheCatalogueIsReadyLeavesNoListenerAndNoNotice)
{
    Open();
    ASSERT_TRUE(m_picker->IsWaiting());
    EXPECT_EQ(m_catalog->ListenerCount(), 1u);
    // Destroying the booth destroys the picker, which must take itself off the catalogue's list
    // and close its notice.
    m_booth.reset();
    EXPECT_EQ(m_catalog->ListenerCount(), 0u);
    EXPECT_EQ(m_ui->GetNoticeDlg(), nullptr);
    m_catalog->BuildCategories(); // would call into the freed picker
}

// Runs the picker without a booth or layout, on fields that belong to the caller. They are
// declared before the picker and so outlive it.
TEST_F(PhotoCostumePicker, KeepsTheCostumeFieldsWhereTheBoothHoldsThem)
{
    int32_t own[21], partner[21];
    uint8_t ownOnePiece = 0, partnerOnePiece = 0, waiting = 0;
    m_partner.m_wornItems[2] = 30150;
    const int32_t body[6] = {90000, 90001, 90002, 40003, 90004, 90005};
    std::vector<std::string> log;
    CPhotoCostumePicker picker(std::make_unique<CRecordingAvatar>(&log, body), &m_own,
                               std::make_unique<CRecordingAvatar>(&log, body), &m_partner);
    // Must come before Create, which writes the starting costumes and flags into these fields; the
    // two arrays hold no defined values until then.
    picker.UseFields({own, partner, &ownOnePiece, &partnerOnePiece, &waiting});
    picker.Create();
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(partnerOnePiece, 1);
    EXPECT_EQ(partner[2], 30150);
    EXPECT_EQ(own[2], kNone);
    CMsg wear(13109, I32s({1, 10001}).data(), 8);
    picker.OnNetMsg(wear);
    // The slot in the message decides where the item is kept: 10001 has part code 2 in the dress
    // table but lands in slot 1.
    EXPECT_EQ(partner[1], 10001);
    m_catalog->BuildCategories();
    EXPECT_EQ(waiting, 0);
}

} // namespace PhotoCostumePickerTest
