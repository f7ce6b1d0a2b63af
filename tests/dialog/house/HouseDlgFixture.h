#pragma once
// The house TV's and record player's fixture: the room dialogs' fixture (a temporary current
// folder, the UI manager, a fake network, the song list with song 101 offered) with the two
// starter layouts and their pictures, a person's clicks through the UI manager, and the TV's
// files written into the temporary folder as the recorder and the screenshot key write them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "dialog/events/EventDlgFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/files/ReplayWriter.h"
#include "support/starter/HouseTvStarter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"

namespace HouseDlgTest {

class HouseDlg : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteLooseUIMember(m_cwd.Path(), testsupport::kHouseTvLayoutMember, testsupport::HouseTvLayout().data(),
                                        testsupport::HouseTvLayout().size());
        testsupport::WriteLooseUIMember(m_cwd.Path(), testsupport::kHousePlayerLayoutMember,
                                        testsupport::HousePlayerLayout().data(), testsupport::HousePlayerLayout().size());
        testsupport::WriteLoosePictureFolders(m_cwd.Path(), testsupport::HouseTvPictures());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("MyHouseDlg\\", 0));
        ResetCurrentPackage();
        // Song 101 is offered in the note game.
        m_songs.m_available[CSongListMgr::MODE_NORMAL] = m_songs.m_songs[CSongListMgr::MODE_NORMAL];
    }
    std::string Folder(const char* name) const { return m_cwd.Path() + "/" + name; }
    // A replay as the recorder leaves it in `Record` (the folder's own case), recorded at the
    // given date (two-digit year) of song `songId`, game mode `mode` and play style `style`.
    std::string WriteReplay(const std::string& name, int year, int month, int day, int hour, int minute, int second,
                            int32_t songId = 101, uint8_t mode = 0, uint8_t style = 0)
    {
        testsupport::CReplayWriter w;
        w.Mode(mode);
        std::memcpy(w.block + 24, &songId, 4);
        const int32_t date[6] = {year, month, day, hour, minute, second};
        std::memcpy(w.block + 112, date, sizeof date);
        w.block[144] = style;
        std::filesystem::create_directories(Folder("Record"));
        const auto bytes = style == 1 ? w.VZFileBytes(12, 90101) : w.FileBytes(12, 90101);
        testsupport::WriteBytes(Folder("Record") + "/" + name, bytes);
        return name;
    }
    // Replays r00.rec .. r<n-1>.rec, replay i recorded on day i + 1 at 12:00:00 of January 2020,
    // so that the list's row k (newest first) is replay n - 1 - k.
    void WriteReplays(int n)
    {
        char name[16];
        for (int i = 0; i < n; ++i) {
            std::snprintf(name, sizeof name, "r%02d.rec", i);
            WriteReplay(name, 20, 1, i + 1, 12, 0, 0);
        }
    }
    // A 2 x 2 screenshot as the screenshot key names it.
    void WritePhoto(const std::string& name)
    {
        std::filesystem::create_directories(Folder("screensave"));
        testsupport::WriteBytes(Folder("screensave") + "/" + name,
                                testsupport::BmpBytes(2, 2, [](int, int) { return 0xE08020u; }));
    }
    bool Exists(const char* folder, const std::string& name) const
    {
        return std::filesystem::exists(Folder(folder) + "/" + name);
    }
    // The date column of the list's rows.
    std::vector<std::string> Dates(const char* list = "TvList")
    {
        std::vector<std::string> rows;
        auto* control = dynamic_cast<Ctl2D::CCtlListCtrl*>(Ctl(list));
        for (int32_t row = 0; control && row < control->GetRowCount(); ++row) {
            std::string text;
            control->GetItemText(row, 1, text);
            rows.push_back(text);
        }
        return rows;
    }
    void PressTvRow(int row) { PressRow("TvList", row, testsupport::kHouseTvRowH); }
};

} // namespace HouseDlgTest
