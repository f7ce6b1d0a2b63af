// The house-set file read from bytes written by hand (a whole file, a section id out of order, a
// count past the end, a name filling its field) and the house style dialog on its starter layout:
// the rows of three wallpapers, the tabs keeping the row, a G-coin price, the previews by house
// style, the question's Cancel and OK (13052 by hand), and the answers (13053).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "data/house/CohabitHouseSet.h"
#include "dialog/house/CohabitationDlg.h"
#include "../garden/GardenDlgFixture.h"
#include "support/starter/HouseDialogsStarter.h"
#include "support/starter/LooseUIFiles.h"

namespace cohabitationdlgtest {

using Bytes = std::vector<uint8_t>;
using testsupport::HouseSetFile;
using testsupport::SHouseSetRecord;

// The iterators do not convert to uint8_t, so the braces choose the range constructor and copy the
// file byte by byte.
std::vector<uint8_t> AsBytes(const std::string& file) { return {file.begin(), file.end()}; }

// A record is item id, currency (0 for M coins, 1 for G coins), price and name.
const std::vector<SHouseSetRecord> kStyles = {{300001, 0, 9000, "style"}};
const std::vector<SHouseSetRecord> kWallpapers = {{400101, 0, 300, "pink"}, {400102, 1, 500, "blue"}, {400103, 0, 800, "green"}};
// A fourth wallpaper fills the last row, which the three-wallpaper set leaves empty.
const std::vector<SHouseSetRecord> kFourWallpapers = {{400101, 0, 300, "pink"}, {400102, 1, 500, "blue"},
                                                      {400103, 0, 800, "green"}, {400104, 0, 900, "gold"}};
const std::vector<SHouseSetRecord> kEffects = {{400201, 0, 1000, "petals"}, {400202, 1, 1500, "stars"},
                                               {400203, 0, 100, "snow"},    {400204, 0, 200, "rain"}};

// Numbers are little-endian: 41 1E 06 00 is 0x00061E41, or 400961. A record takes 4 + 1 + 4 + 32 =
// 41 bytes, and each section starts with its id and its count, 4 bytes each.
TEST(CohabitHouseSet, OneRecordByHandAndAWholeFile)
{
    // Tag, section 1 with one record, sections 2 and 3 empty.
    Bytes file = {100, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                  0x41, 0x1E, 0x06, 0x00, // 400961
                  1,                      // G coins
                  0xF4, 0x01, 0, 0};      // 500
    // The initialiser fills the rest of the array with zeros, so the name field has its full 32
    // bytes.
    const char name[32] = "abc";
    file.insert(file.end(), name, name + 32);
    file.insert(file.end(), {2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
    CohabitHouseSetTable table;
    EXPECT_TRUE(table.Read(file.data(), file.size()));
    ASSERT_EQ(table.styles.size(), 1u);
    EXPECT_EQ(table.styles[0].itemId, 400961);
    EXPECT_EQ(table.styles[0].currency, 1);
    EXPECT_EQ(table.styles[0].price, 500);
    EXPECT_STREQ(table.styles[0].name, "abc");
    EXPECT_EQ(CohabitHouseSetPriceText(table.styles[0]), "500G币");
    EXPECT_TRUE(table.wallpapers.empty());

    const Bytes whole = AsBytes(HouseSetFile(kStyles, kWallpapers, kEffects));
    // The tag, three section heads and 1 + 3 + 4 = 8 records: 4 + 24 + 328 = 356 bytes.
    EXPECT_EQ(whole.size(), 4 + 3 * 8 + 8 * 41u);
    // The table still holds the first file. One style afterwards, not two, shows that Read
    // replaces the old content.
    EXPECT_TRUE(table.Read(whole.data(), whole.size()));
    EXPECT_EQ(table.styles.size(), 1u);
    EXPECT_EQ(table.wallpapers.size(), 3u);
    EXPECT_EQ(table.effects.size(), 4u);
    EXPECT_EQ(CohabitHouseSetPriceText(table.wallpapers[0]), "300M币");
}

TEST(CohabitHouseSet, AStopKeepsWhatWasReadBeforeIt)
{
    CohabitHouseSetTable table;
    // Section 2's id reads 5: the styles only.
    Bytes file = AsBytes(HouseSetFile(kStyles, kWallpapers, kEffects));
    // Offset 53 lies past the tag (4), the head of section 1 (8) and its single record (41), which
    // is the low byte of section 2's id.
    file[4 + 8 + 41] = 5;
    EXPECT_FALSE(table.Read(file.data(), file.size()));
    EXPECT_EQ(table.styles.size(), 1u);
    EXPECT_TRUE(table.wallpapers.empty());
    EXPECT_TRUE(table.effects.empty());
    // Section 3 counts more records than the file holds: styles and wallpapers stay.
    file = AsBytes(HouseSetFile(kStyles, kWallpapers, kEffects));
    // Offset 188 is the low byte of section 3's count. Nine records would need 369 bytes, but only
    // the 164 of the four real ones follow, and not even those are kept.
    file[4 + 8 + 41 + 8 + 3 * 41 + 4] = 9;
    EXPECT_FALSE(table.Read(file.data(), file.size()));
    EXPECT_EQ(table.styles.size(), 1u);
    EXPECT_EQ(table.wallpapers.size(), 3u);
    EXPECT_TRUE(table.effects.empty());
    // Another tag reads nothing; a negative count reads none and goes on.
    file = AsBytes(HouseSetFile(kStyles, kWallpapers, kEffects));
    file[0] = 101;
    EXPECT_FALSE(table.Read(file.data(), file.size()));
    // The style read just before is gone too: a refused file leaves no old content behind.
    EXPECT_TRUE(table.styles.empty());
    file = AsBytes(HouseSetFile({}, kWallpapers, {}));
    // Bytes 8 to 11 are the count of section 1, which becomes -1. Section 2 then starts at byte 12
    // and is read as usual.
    for (int i = 0; i < 4; ++i)
        file[8 + i] = 0xFF;
    EXPECT_TRUE(table.Read(file.data(), file.size()));
    EXPECT_EQ(table.wallpapers.size(), 3u);
    // A name filling its 32 bytes keeps 31 and its end.
    file = AsBytes(HouseSetFile({{1, 0, 1, std::string(32, 'x')}}, {}, {}));
    EXPECT_TRUE(table.Read(file.data(), file.size()));
    // The field came without a closing zero. Its last byte is given up for one, so the name can be
    // used as a C string.
    EXPECT_EQ(std::string(table.styles[0].name), std::string(31, 'x'));
}

// Runs the house style dialog on the garden fixture with its own layout and pictures. The set of
// goods is one table shared by the whole process, so it is saved before each test and put back
// after it.
class CohabitationDlg : public GardenDlgTest::GardenDlg {
protected:
    void SetUp() override
    {
        GardenDlg::SetUp();
        const std::string layout = testsupport::CohabitationDlgLayout();
        testsupport::WriteLooseUIMember(m_cwd.Path(), testsupport::kCohabitationLayoutMember, layout.data(), layout.size());
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), testsupport::HouseDialogPictures()));
        SetCurrentPackage("Datas\\UI.bin");
        // The layout and the picture list must already be on disk here. The package is switched
        // for this load only and reset right after it.
        ASSERT_TRUE(m_pics.LoadPics("CohabitHouseSetDlg\\", 0));
        ResetCurrentPackage();
        m_saved = CohabitHouseSetTable::Get();
        Own().m_mCoins = 1200;
        Own().m_gCoins = 345;
        // The wallpaper previews depend on the house style, and the preview names expected below
        // are those of style 2.
        m_house.houseStyle = 2;
    }
    void TearDown() override
    {
        CohabitHouseSetTable::Get() = m_saved;
        GardenDlg::TearDown();
    }
    // Replaces the shared table by way of a real file image with no styles. Each test calls it
    // before OpenSet.
    void UseSet(const std::vector<SHouseSetRecord>& wallpapers, const std::vector<SHouseSetRecord>& effects)
    {
        const Bytes file = AsBytes(HouseSetFile({}, wallpapers, effects));
        CohabitHouseSetTable::Get().Read(file.data(), file.size());
    }
    CCohabitationDlg* OpenSet() { return m_dlg = GardenDlg::Open(new CCohabitationDlg); }
    bool Pushed(const char* name)
    {
        auto* button = dynamic_cast<Ctl2D::CCtlButton*>(Ctl(name));
        // A missing control, or one that is not a button, counts as not pushed.
        return button && button->m_pushed;
    }
    // The only preview shown by name, "" none, "many" more than one.
    std::string ShownPreview()
    {
        std::string shown;
        for (int i = 1; i <= 16; ++i) {
            // The first 12 numbers are wallpaper previews and the last 4 effect previews: 5 gives
            // WP_5, 14 gives HouseEft_2.
            const std::string name = i <= 12 ? "WP_" + std::to_string(i) : "HouseEft_" + std::to_string(i - 12);
            if (Visible(name.c_str()))
                shown = shown.empty() ? name : "many";
        }
        return shown;
    }
    // Hands the notice a button that carries only a name, with no mouse involved. Code 1 is OK and
    // any other code is Cancel.
    void AnswerNotice(int code)
    {
        ASSERT_NE(Notice(), nullptr);
        Ctl2D::CCtlButton control;
        control.m_name = code == 1 ? "Dialog-OK" : "Dialog-Cancel";
        Notice()->OnButton(0, &control, 0);
    }

    CohabitHouseSetTable m_saved;
    CCohabitationDlg* m_dlg = nullptr; // owned by m_open
};

TEST_F(CohabitationDlg, ThreeWallpapersFillThreeRowsAndMarkNone)
{
    UseSet(kWallpapers, kEffects);
    OpenSet();
    EXPECT_EQ(Text("Spare_M"), "1200");
    EXPECT_EQ(Text("Spare_G"), "345");
    EXPECT_TRUE(Pushed("wallpaper"));
    EXPECT_FALSE(Pushed("houseeffect"));
    EXPECT_EQ(Text("ItemName1"), "pink");
    EXPECT_EQ(Text("Price1"), "300M币");
    EXPECT_EQ(Text("ItemName2"), "blue");
    EXPECT_EQ(Text("Price2"), "500G币");
    EXPECT_EQ(Text("ItemName3"), "green");
    EXPECT_EQ(Text("ItemName4"), "");
    EXPECT_EQ(Text("Price4"), "");
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(Enabled(("style" + std::to_string(row)).c_str())) << row;
    // Three wallpapers leave the fourth row without name or price, and its button must not be
    // usable.
    EXPECT_FALSE(Enabled("style4"));
    for (int row = 1; row <= 4; ++row)
        EXPECT_FALSE(Pushed(("style" + std::to_string(row)).c_str())) << row;
    // Cost keeps its text; the selected row's preview of house style 2 still shows.
    EXPECT_EQ(Text("Cost"), "");
    // Style 2 with row 0 gives WP_5 and row 1 gives WP_6, which fits four previews to a style: (2
    // - 1) * 4 + 0 + 1 = 5.
    EXPECT_EQ(ShownPreview(), "WP_5");
    Press("style2");
    // Rows count from 0 while the buttons count from 1.
    EXPECT_EQ(m_dlg->GetRow(), 1);
    EXPECT_EQ(ShownPreview(), "WP_6");
}

TEST_F(CohabitationDlg, ATabSwitchKeepsTheRow)
{
    UseSet(kFourWallpapers, kEffects); // four of each
    OpenSet();
    Press("style4");
    EXPECT_TRUE(Pushed("style4"));
    EXPECT_EQ(Text("Cost"), "900M币");
    Press("houseeffect");
    EXPECT_EQ(m_dlg->GetPage(), CCohabitationDlg::kEffects);
    // The row chosen among the wallpapers carries over, so the fourth effect is selected without a
    // press on it.
    EXPECT_EQ(m_dlg->GetRow(), 3);
    EXPECT_TRUE(Pushed("style4"));
    EXPECT_FALSE(Pushed("style1"));
    EXPECT_TRUE(Pushed("houseeffect"));
    EXPECT_FALSE(Pushed("wallpaper"));
    // An effect's preview follows the row alone: row 3 shows HouseEft_4.
    EXPECT_EQ(ShownPreview(), "HouseEft_4");
    Press("style2");
    EXPECT_EQ(Text("Cost"), "1500G币");
    EXPECT_FALSE(Pushed("style4"));
    // No house style yet: no wallpaper preview.
    m_house.houseStyle = 255;
    // The style changed while the dialog was open; the press on the tab makes it choose the
    // preview anew.
    Press("wallpaper");
    EXPECT_EQ(ShownPreview(), "");
}

TEST_F(CohabitationDlg, CancelSendsNothingAndOkSendsTheDecorationOfThePage)
{
    UseSet(kFourWallpapers, kEffects);
    OpenSet();
    Press("style2");
    Press("singlebreed");
    EXPECT_EQ(NoticeText(), "您选择了blue风格的装潢,一共花费500G币,是否真的购买?");
    AnswerNotice(2);
    // The question alone sends nothing, so the single request found after the second try belongs
    // to the OK.
    EXPECT_TRUE(Sent(13052).empty());
    Press("singlebreed");
    AnswerNotice(1);
    // {0, wallpaper 400102, 0}, flag 0.
    ASSERT_EQ(Sent(13052).size(), 1u);
    // Three 32-bit ids, with the wallpaper in the second: E6 1A 06 00 is 0x00061AE6, or 400102.
    EXPECT_EQ(Sent(13052)[0], (Bytes{0, 0, 0, 0, 0xE6, 0x1A, 0x06, 0x00, 0, 0, 0, 0}));
    EXPECT_EQ(FlagOf(13052), 0);
    EXPECT_FALSE(m_open->IsClosed());
    Press("houseeffect");
    // The tab kept row 1, so the purchase is for the second effect, stars, at 1500 G coins.
    Press("singlebreed");
    EXPECT_EQ(NoticeText(), "您选择了stars风格的装潢,一共花费1500G币,是否真的购买?\n（特效需在选项界面中打开场景特效选项才能看到）");
    AnswerNotice(1);
    ASSERT_EQ(Sent(13052).size(), 2u);
    // On the effects page the id moves to the third place: 4A 1B 06 00 is 400202. The first
    // request is still recorded, so this one is at index 1.
    EXPECT_EQ(Sent(13052)[1], (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x4A, 0x1B, 0x06, 0x00}));
}

TEST_F(CohabitationDlg, TheAnswerClosesOnYesAndTellsEachRefusal)
{
    UseSet(kWallpapers, kEffects);
    const struct {
        int32_t result;
        const char* text;
    } refusals[] = {{-1, "对不起，您的资金不足"},
                    {-2, "当前小屋已拥有该风格或您的同屋伙伴刚刚设置了相同风格，您的设置无效"},
                    {-3, "商品信息错误"},
                    {7, "未知错误"}};
    OpenSet();
    // One dialog takes all four answers in turn, since a refusal only shows its text and leaves
    // the dialog open. The 7 stands for a result without a text of its own.
    for (const auto& r : refusals) {
        Bytes body;
        PetInfoTest::I32(body, r.result);
        CMsg msg(13053, body.data(), body.size());
        m_dlg->OnNetMsg(&msg);
        EXPECT_EQ(NoticeText(), r.text) << r.result;
        EXPECT_FALSE(m_open->IsClosed());
    }
    // Checked before the good answer is given, so the one message 2000 found later comes from that
    // answer.
    EXPECT_TRUE(Sent(2000).empty());
    Bytes yes;
    PetInfoTest::I32(yes, 0);
    CMsg msg(13053, yes.data(), yes.size());
    m_dlg->OnNetMsg(&msg);
    ASSERT_EQ(Sent(2000).size(), 1u);
    EXPECT_EQ(Sent(2000)[0], Bytes{});
    EXPECT_EQ(FlagOf(2000), 1);
    // The closing is checked only after these steps, which give the dialog time to finish it.
    Steps(1500);
    EXPECT_TRUE(m_open->IsClosed());
}

} // namespace cohabitationdlgtest
