// The pet adventure result on its starter layout, drawn by the UI manager on OpenGL: the finds
// one at a time with "next" until the last, then "ok"; names from the finds' table, an unknown
// id keeps the name shown before; counts outside 1..5 are clamped; the find's picture from
// `Item2D_Pack\` by the pet dress table is on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "dialog/DlgControls.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/pet/RiskResultDlg.h"
#include "support/render/NearColour.h"
#include "support/starter/PetDialogsStarter.h"
#include "system/render/UIPicMgr.h"

namespace risk_result_test {

using testsupport::ScreenPixels;

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* c = FindDlgCtl(name);
    return c && c->IsVisible();
}

std::string Name()
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("ItemName"));
    return label ? label->GetText() : "<none>";
}

bool HasPicture()
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("ItemEquipped1"));
    return show && show->m_pPicture;
}

// One step as the player sees it after it: the name, whether "next" and "ok" are shown.
struct SSeenStep {
    std::string name;
    bool next, ok, picture;
};

struct SCase {
    const char* what;
    int count;
    std::vector<int32_t> items;
    std::vector<SSeenStep> steps; // after Create, then after each "next"
    int storedCount;
};

const SCase kCases[] = {
    {"one find: ok at once, no next", 1, {1090000}, {{"普通饼干!", false, true, true}}, 1},
    {"three finds: next twice, then ok",
     3,
     {101127, 1090000, 1090900},
     {{"浮云碎片", true, false, true}, {"普通饼干!", true, false, true}, {"小钱袋!", false, true, true}},
     3},
    {"an unknown id keeps the name; its picture goes",
     2,
     {1090900, 4242},
     {{"小钱袋!", true, false, true}, {"小钱袋!", false, true, false}},
     2},
    {"a count of 0 shows one find", 0, {1090000, 101127}, {{"普通饼干!", false, true, true}}, 1},
    {"a count of 9 shows five finds",
     9,
     {101127, 1090000, 1090900, 101127, 1090000},
     {{"浮云碎片", true, false, true},
      {"普通饼干!", true, false, true},
      {"小钱袋!", true, false, true},
      {"浮云碎片", true, false, true},
      {"普通饼干!", false, true, true}},
     5},
};

void LoadFinds(CPlayerInfoMgr&)
{
    ASSERT_TRUE(LoadPetDressTable());
    ASSERT_TRUE(CUIPicMgr::Get()->LoadPics("Item2D_Pack\\", 0));
}

CDlgBase* Make(const SCase& c)
{
    int32_t items[5] = {};
    for (size_t i = 0; i < c.items.size() && i < 5; ++i)
        items[i] = c.items[i];
    return new CRiskResultDlg(c.count, items[0], items[1], items[2], items[3], items[4]);
}

TEST(RiskResultDlg, StepsThroughTheFinds)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.what);
        testsupport::DrawStarterDialog(
            "lobbydlg\\", &LoadFinds, [&] { return Make(c); },
            [&](CDlgBase& base) {
                auto& dlg = static_cast<CRiskResultDlg&>(base);
                EXPECT_EQ(dlg.GetCount(), c.storedCount);
                for (size_t i = 0; i < c.steps.size(); ++i) {
                    SCOPED_TRACE("step " + std::to_string(i));
                    if (i > 0)
                        dlg.OnBtnNext(0, nullptr, 0);
                    EXPECT_EQ(Name(), c.steps[i].name);
                    EXPECT_EQ(Shown("next"), c.steps[i].next);
                    EXPECT_EQ(Shown("ok"), c.steps[i].ok);
                    EXPECT_EQ(HasPicture(), c.steps[i].picture);
                }
                // Past the last find "next" changes nothing.
                const int next = dlg.GetNextIndex();
                dlg.OnBtnNext(0, nullptr, 0);
                EXPECT_EQ(dlg.GetNextIndex(), next);
                EXPECT_EQ(Name(), c.steps.back().name);
            },
            [](const ScreenPixels&) {}, "/tmp/risk_result_steps.png");
    }
}

TEST(RiskResultDlg, DrawsTheFindsPicture)
{
    using namespace testsupport;
    const SCase c{"two finds", 2, {101127, 1090000}, {}, 2};
    testsupport::DrawStarterDialog(
        "lobbydlg\\", &LoadFinds, [&] { return Make(c); },
        [](CDlgBase& base) { static_cast<CRiskResultDlg&>(base).OnBtnNext(0, nullptr, 0); },
        [](const ScreenPixels& px) {
            const int x = kRiskResultX + kRiskPictureX + kRiskPictureSide / 2;
            const int y = kRiskResultY + kRiskPictureY + kRiskPictureSide / 2;
            const uint32_t at = PixelAt(px, x, y);
            EXPECT_TRUE(NearColour(at, RiskFindPictureColour(1090000), 8)) << std::hex << at;
            // The panel around it.
            const uint32_t panel = PixelAt(px, kRiskResultX + 10, kRiskResultY + 60);
            EXPECT_FALSE(NearColour(panel, RiskFindPictureColour(1090000), 8)) << std::hex << panel;
        },
        "/tmp/risk_result.png");
}

} // namespace risk_result_test
