#pragma once
// The rich list's and the VIP dialog's fixture: the event dialogs' fixture with their layouts,
// pictures and `VipTex.txt` written as loose files, and the wire pieces of the list's replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "EventDlgFixture.h"
#include "support/starter/PlutocratStarter.h"

namespace PlutocratTest {

using LobbyDlgTest::I32;
using LobbyDlgTest::Str;
using LobbyDlgTest::U16;
using LobbyDlgTest::U8;
using Bytes = std::vector<uint8_t>;

struct SEntry {
    int32_t rank;
    std::string name;
    int32_t points;
};

class PlutocratDlg : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WritePlutocratFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const std::string& folder : testsupport::PlutocratFolders())
            ASSERT_TRUE(m_pics.LoadPics(folder.c_str(), 0)) << folder;
        ResetCurrentPackage();
    }
    // The top player's look without items: name, sex, two bytes, a skipped u32, four u32, count.
    static void Look(Bytes& b, const std::string& name)
    {
        Str(b, name);
        U8(b, 1);
        U8(b, 0);
        U8(b, 0);
        for (int i = 0; i < 6; ++i)
            I32(b, 0);
    }
    static Bytes List(int32_t ownPoints, int32_t ownRank, const std::vector<SEntry>& entries)
    {
        Bytes b;
        I32(b, 0);
        I32(b, int32_t(entries.size()));
        I32(b, ownPoints);
        I32(b, ownRank);
        if (entries.empty())
            return b;
        I32(b, 0);
        Look(b, entries[0].name);
        for (const SEntry& e : entries) {
            I32(b, e.rank);
            Str(b, e.name);
            I32(b, e.points);
        }
        return b;
    }
    Ctl2D::CCtlScrollBar* Bar(const char* name) { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl(name)); }
    // The scroll bar's down arrow pressed `steps` times, as the bar raises its change.
    void ScrollTo(const char* name, int position)
    {
        Ctl2D::CCtlScrollBar* bar = Bar(name);
        ASSERT_NE(bar, nullptr) << name;
        bar->SetPos(position);
        Frames(20);
    }
    int BarPos(const char* name)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name));
        return bar ? bar->GetPos() : -1;
    }
    std::string BarText(const char* name)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name));
        return bar && bar->GetTextLabel() ? bar->GetTextLabel()->GetText() : "<none>";
    }
    // A yes on the notice box's question.
    void AnswerYes()
    {
        Click("Dialog-OK");
        Frames(300);
    }
};

} // namespace PlutocratTest
