// The player card's monster capture panel on the starter layout, drawn by the UI manager on
// OpenGL, over a fake monster catalogue: the lights and points rules, the paging, which tame
// buttons a page enables, the count tips, the taming requests with and without a name, and the
// drawn cells with their lights and the not-met picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/pet/MonsterCapturePanel.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "support/render/NearColour.h"
#include "support/starter/PetDialogsStarter.h"

namespace monster_capture_test {

using testsupport::ScreenPixels;

constexpr int32_t kOwnedSpecies = 1000150;

TEST(MonsterCaptureRules, TameLights)
{
    struct {
        int32_t progress, needed;
        int lit;
    } const cases[] = {{25, 60, 3}, {0, 60, 1}, {60, 60, 6}, {45, 30, 6}, {4, 4, 6}, {0, 5, 6}, {-3, 60, 1}, {1, 60, 1}, {11, 60, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(TameLightCount(c.progress, c.needed), c.lit) << c.progress << " of " << c.needed;
}

TEST(MonsterCaptureRules, HuntPointsShift)
{
    struct {
        int32_t points;
        int shift;
    } const cases[] = {{5, 4}, {0, 4}, {99, 3}, {12345, 0}, {123456, -1}, {1234567, -1}, {-5, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(HuntPointsShift(c.points), c.shift) << c.points;
}

// A catalogue over a list held here, counting its requests.
struct SFakeCatalogue {
    std::vector<SMonsterEntry> list;
    int listRequests = 0;
    std::vector<std::pair<uint8_t, std::string>> tames; // name "<none>" without a name

    void Install()
    {
        SMonsterCatalogueLinks& links = MonsterCatalogueLinks();
        links.entries = [this](int start, int count) {
            std::vector<SMonsterEntry> out;
            for (int i = start; i >= 0 && i < int(list.size()) && i < start + count; ++i)
                out.push_back(list[size_t(i)]);
            return out;
        };
        links.size = [this] { return int(list.size()); };
        links.nextTarget = [](int32_t) { return 200; };
        links.titleName = [](int32_t) { return std::string("猎手"); };
        links.requestList = [this] { ++listRequests; };
        links.tame = [this](uint8_t kind, const std::string* name) { tames.emplace_back(kind, name ? *name : "<none>"); };
    }
    ~SFakeCatalogue() { MonsterCatalogueLinks() = SMonsterCatalogueLinks{}; }
};

SMonsterEntry Monster(uint8_t state, int16_t progress, uint16_t needed, int32_t petKind = 1000160, uint8_t kind = 7)
{
    SMonsterEntry e;
    e.state = state;
    e.name = "怪兽" + std::to_string(kind);
    e.kind = kind;
    e.petKind = petKind;
    e.number = kind;
    e.progress = progress;
    e.needed = needed;
    return e;
}

Ctl2D::CCtlBase* C(const std::string& name) { return FindDlgCtl(name.c_str()); }
bool Shown(const std::string& name) { return C(name) && C(name)->IsVisible(); }
bool Enabled(const std::string& name) { return C(name) && !C(name)->IsDisabled(); }
std::string LabelText(const std::string& name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(C(name));
    return label ? label->GetText() : "<none>";
}
std::string Cell(const char* format, int row, int frame = 0)
{
    char text[48];
    std::snprintf(text, sizeof text, format, row, frame);
    return text;
}

// The card of the own player, who owns a pet of kKnownSpecies, with the panel made from the
// card's parts; `feed` gets the panel once the card is open.
void WithPanel(SFakeCatalogue& catalogue, const std::function<void(CPlayerInformationDlg&, CMonsterCapturePanel&)>& feed,
               const std::function<void(const ScreenPixels&)>& look, const char* dump)
{
    catalogue.Install();
    PlayerInfoDlgParts().makePanel = []() -> CPanelBase* { return new CMonsterCapturePanel(); };
    CPetInfo owned{};
    owned.m_kind = kOwnedSpecies;
    testsupport::DrawStarterDialog(
        "PlayerInformationDlg\\",
        [&](CPlayerInfoMgr& players) {
            CPlayerInfo* own = players.GetOwnInfo();
            std::snprintf(own->m_name, sizeof own->m_name, "%s", "me");
            own->m_hunterPoints = 5;
            own->m_pets[3] = &owned;
        },
        [] { return new CPlayerInformationDlg("me", 1); },
        [&](CDlgBase& base) {
            auto& card = static_cast<CPlayerInformationDlg&>(base);
            auto* panel = dynamic_cast<CMonsterCapturePanel*>(card.GetPanel());
            ASSERT_NE(panel, nullptr);
            feed(card, *panel);
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->GetOwnInfo()->m_pets[3] = nullptr;
        },
        look, dump);
    PlayerInfoDlgParts().makePanel = nullptr;
}

void ListChanged(CPlayerInformationDlg& card)
{
    CMsg changed(CMonsterCapturePanel::kMsgListChanged);
    card.OnNetMsg(&changed);
}

TEST(MonsterCapturePanel, PointsMoveByTheirDigits)
{
    SFakeCatalogue catalogue;
    WithPanel(
        catalogue,
        [](CPlayerInformationDlg&, CMonsterCapturePanel& panel) {
            // Init showed the own 5 points: the labels stand 44 and 66 units left of their places.
            const float cur = C("lbl_huntpt_cur")->m_x, slash = C("lbl_slash")->m_x, max = C("lbl_huntpt_max")->m_x;
            EXPECT_TRUE(Shown("lbl_huntpt_max"));
            EXPECT_TRUE(Shown("lbl_slash"));
            panel.ShowHuntPoints(5, 200);
            EXPECT_EQ(C("lbl_huntpt_cur")->m_x, cur);
            panel.ShowHuntPoints(123456, 200);
            EXPECT_EQ(C("lbl_huntpt_cur")->m_x, cur + 44 + 11);
            EXPECT_EQ(C("lbl_slash")->m_x, slash + 44 + 11);
            EXPECT_EQ(C("lbl_huntpt_max")->m_x, max + 66 + 44);
            panel.ShowHuntPoints(123456, 200);
            EXPECT_EQ(C("lbl_huntpt_cur")->m_x, cur + 55);
            // A target of 0 hides the tip label.
            panel.ShowHuntPoints(5, 0);
            EXPECT_FALSE(Shown("lbl_huntpt_tips"));
            EXPECT_EQ(C("lbl_huntpt_cur")->m_x, cur);
        },
        [](const ScreenPixels&) {}, "/tmp/monster_points.png");
}

TEST(MonsterCapturePanel, PagesButtonsCountsAndTaming)
{
    SFakeCatalogue catalogue;
    catalogue.list = {
        Monster(2, 4, 30, kOwnedSpecies, 1),  // owned, 4 of 30: off
        Monster(2, 5, 30, kOwnedSpecies, 2),  // owned, 5 of 30: on
        Monster(2, 45, 30, 1000161, 3),       // new, 45 of 30: on, "30/30"
        Monster(0, 30, 30, 1000162, 4),       // not met: never on
        Monster(2, 29, 30, 1000163, 5),       // new, 29 of 30: off
        Monster(1, 30, 30, 1000164, 6),       // met, not ready: off
    };
    WithPanel(
        catalogue,
        [&](CPlayerInformationDlg& card, CMonsterCapturePanel& panel) {
            panel.Show();
            EXPECT_EQ(catalogue.listRequests, 1);
            EXPECT_TRUE(Shown("win_ec"));
            EXPECT_FALSE(Enabled("win_ec"));
            ListChanged(card);
            EXPECT_TRUE(Enabled("win_ec"));
            const bool page0[4] = {false, true, true, false};
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(Enabled(Cell("btn_tame%d", r)), page0[r]) << r;
            EXPECT_EQ(LabelText(Cell("lbl_tamept%d%d", 2, 2)), "30/30");
            EXPECT_EQ(LabelText(Cell("lbl_name%d%d", 2, 2)), "怪兽3");
            EXPECT_EQ(panel.GetNewFlag(0), 0);
            EXPECT_EQ(panel.GetNewFlag(2), 1);
            // State frames: ready cells show frame 2, the not-met cell frame 0.
            EXPECT_TRUE(Shown(Cell("win_monster_info%d%d", 1, 2)));
            EXPECT_FALSE(Shown(Cell("win_monster_info%d%d", 1, 0)));
            EXPECT_TRUE(Shown(Cell("win_monster_info%d%d", 3, 0)));
            EXPECT_FALSE(Enabled("btn_pg_prev"));
            EXPECT_TRUE(Enabled("btn_pg_next"));
            // The next page holds two; the cells after them are cleared; next again does nothing.
            C("btn_pg_next")->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(C("btn_pg_next"))), 0);
            EXPECT_EQ(panel.GetPageStart(), 4);
            EXPECT_FALSE(Enabled("btn_pg_next"));
            EXPECT_TRUE(Enabled("btn_pg_prev"));
            for (int r = 0; r < 4; ++r)
                EXPECT_FALSE(Enabled(Cell("btn_tame%d", r))) << r;
            EXPECT_TRUE(Shown(Cell("win_monster_info%d%d", 2, 0)));
            EXPECT_TRUE(Shown(Cell("win_monster_info%d%d", 1, 1)));
            panel.OnPageClick(0, C("btn_pg_next"), 0);
            EXPECT_EQ(panel.GetPageStart(), 4);
            panel.OnPageClick(0, C("btn_pg_prev"), 0);
            EXPECT_EQ(panel.GetPageStart(), 0);
            panel.OnPageClick(0, C("btn_pg_prev"), 0);
            EXPECT_EQ(panel.GetPageStart(), 0);
            // An owned monster is tamed at once, without a name.
            panel.OnCellClick(0, C("btn_tame1"), 0);
            ASSERT_EQ(catalogue.tames.size(), 1u);
            EXPECT_EQ(catalogue.tames[0], (std::pair<uint8_t, std::string>{2, "<none>"}));
            EXPECT_FALSE(Shown("namepet"));
            // A new one is named first; a refused confirmation opens the naming window again.
            panel.OnCellClick(0, C("btn_tame2"), 0);
            EXPECT_TRUE(Shown("namepet"));
            EXPECT_EQ(catalogue.tames.size(), 1u);
            dynamic_cast<Ctl2D::CCtlEdit*>(C("Petname"))->SetText("Rex");
            panel.OnNameClick(0, C("nameok"), 0);
            EXPECT_FALSE(Shown("namepet"));
            panel.OnTameConfirm(0);
            EXPECT_TRUE(Shown("namepet"));
            panel.OnTameConfirm(1);
            ASSERT_EQ(catalogue.tames.size(), 2u);
            EXPECT_EQ(catalogue.tames[1], (std::pair<uint8_t, std::string>{3, "Rex"}));
            // The taming answer asks for the list again.
            CMsg tamed(CMonsterCapturePanel::kMsgTameAck);
            card.OnNetMsg(&tamed);
            EXPECT_EQ(catalogue.listRequests, 2);
            // Closing gives the card back.
            panel.OnCloseClick(0, nullptr, 0);
            EXPECT_FALSE(Shown("win_ec"));
        },
        [](const ScreenPixels&) {}, "/tmp/monster_pages.png");
}

TEST(MonsterCapturePanel, DrawsFourCellsWithTheirLights)
{
    using namespace testsupport;
    SFakeCatalogue catalogue;
    catalogue.list = {Monster(1, 25, 60), Monster(2, 0, 60), Monster(2, 4, 4), Monster(0, 0, 60)};
    WithPanel(
        catalogue,
        [](CPlayerInformationDlg& card, CMonsterCapturePanel& panel) {
            panel.Show();
            ListChanged(card);
        },
        [](const ScreenPixels& px) {
            const int lit[3] = {3, 1, 6};
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 6; ++k) {
                    const int x = kCaptureX + kCaptureCellX + r * kCaptureCellStep + kCaptureLightX + k * kCaptureLightStep +
                                  kCaptureLightSide / 2;
                    const int y = kCaptureY + kCaptureCellY + kCaptureInfoY + kCaptureLightY + kCaptureLightSide / 2;
                    EXPECT_EQ(NearColour(PixelAt(px, x, y), kCaptureLightColour, 8), k < lit[r])
                        << "cell " << r << " light " << k << " " << std::hex << PixelAt(px, x, y);
                }
            // The not-met cell shows the unknown picture in its model view; a met one does not.
            const int y = kCaptureY + kCaptureCellY + kCaptureModelY + kCaptureModelH / 2;
            const int x3 = kCaptureX + kCaptureCellX + 3 * kCaptureCellStep + kCaptureModelX + kCaptureModelW / 2;
            const int x0 = kCaptureX + kCaptureCellX + kCaptureModelX + kCaptureModelW / 2;
            EXPECT_TRUE(NearColour(PixelAt(px, x3, y), kCaptureUnknownColour, 8)) << std::hex << PixelAt(px, x3, y);
            EXPECT_FALSE(NearColour(PixelAt(px, x0, y), kCaptureUnknownColour, 8)) << std::hex << PixelAt(px, x0, y);
        },
        "/tmp/monster_panel.png");
}

} // namespace monster_capture_test
