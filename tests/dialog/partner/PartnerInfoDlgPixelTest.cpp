// The partner team page from the starter set, drawn by the UI manager on OpenGL and read back:
// a captain and his partner, and the three prize columns of the first page, all open at level 2,
// each on its column background over the page's panel, with both names over the panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "data/player/PartnerTeamMgr.h"
#include "data/player/PartnerTeamRecord.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "support/render/NearColour.h"
#include "support/starter/PartnerDialogsLayout.h"

namespace partnerinfopixel_test {

TEST(PartnerInfoPixels, TwoMembersAndThreeOpenPrizeColumns)
{
    using namespace testsupport;
    std::unique_ptr<CPartnerTeamMgr> team;
    DrawStarterDialog(
        "Partner\\PartnerInfoDlg\\",
        [&team](CPlayerInfoMgr& players) {
            CPlayerInfo own;
            own.Reset();
            std::snprintf(own.m_name, sizeof(own.m_name), "%s", "cap");
            own.m_gender = 1;
            own.m_level = 30;
            players.AddOrUpdatePlayer(own, true, true);
            team = std::make_unique<CPartnerTeamMgr>();
            team->Init();
            PartnerTeamRecord& rec = team->GetTeam();
            rec.teamId = 3;
            std::snprintf(rec.teamName, sizeof rec.teamName, "%s", "Duo");
            std::snprintf(rec.captain, sizeof rec.captain, "%s", "cap");
            std::snprintf(rec.member, sizeof rec.member, "%s", "ann");
            rec.points = 200;
            rec.exchange1 = 40;
            rec.exchange2 = 12;
        },
        [] { return new CPartnerInfoDlg; },
        [&team](CDlgBase& dlg) {
            // The partner's record comes with the answer to the page's request.
            PartnerTeamRecord& rec = team->GetTeam();
            rec.partner = std::make_unique<CPlayerInfo>();
            rec.partner->Reset();
            std::snprintf(rec.partner->m_name, sizeof(rec.partner->m_name), "%s", "ann");
            rec.partner->m_gender = 0;
            rec.partner->m_level = 25;
            static_cast<CPartnerInfoDlg&>(dlg).OnTeamInfoAck();
        },
        [](const ScreenPixels& px) {
            const SPartnerBox page = PartnerInfoPanelBox();
            const uint32_t panel = PixelAt(px, page.x + page.w - 10, page.y + 60);
            EXPECT_TRUE(NearColour(panel, kPartnerPanelColour, 8)) << std::hex << panel;
            for (int j = 0; j < 3; ++j) {
                const SPartnerBox column = PartnerColumnBox(j);
                const uint32_t back = PixelAt(px, column.x + column.w - 8, column.y + column.h - 12);
                EXPECT_TRUE(NearColour(back, kPartnerColumnColour, 8)) << "column " << j << " " << std::hex << back;
            }
            int text = 0;
            for (int y = page.y + 40; y < page.y + 62; ++y)
                for (int x = page.x + 20; x < page.x + 270; ++x)
                    text += !NearColour(PixelAt(px, x, y), kPartnerPanelColour, 8);
            EXPECT_GT(text, 20) << "no member names";
        },
        "/tmp/partner_info_dialog.png");
    team.reset();
}

} // namespace partnerinfopixel_test
