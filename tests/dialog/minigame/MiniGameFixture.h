#pragma once
// The garden's mini-games on their starter layouts, over the garden dialogs' fixture (a recording
// network, the garden data, a person's mouse through the UI manager), with the state manager (its
// mini-game flag), frames of a chosen length on the fake local clock and the keyboard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "2DControl/effects/EftBase.h"
#include "../garden/GardenDlgFixture.h"
#include "state/StateMgr.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MiniGameStarter.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace MiniGameTest {

using Bytes = std::vector<uint8_t>;

class MiniGame : public GardenDlgTest::GardenDlg {
protected:
    static constexpr uint16_t kResult = 13048;

    void SetUp() override
    {
        GardenDlg::SetUp();
        for (const auto& [member, text] : testsupport::MiniGameLayouts())
            testsupport::WriteLooseUIMember(m_cwd.Path(), member, text.data(), text.size());
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), testsupport::MiniGamePictures()));
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics(testsupport::kMiniGameFolder, 0));
        ResetCurrentPackage();
        m_states = std::make_unique<CStateMgr>();
    }
    void TearDown() override
    {
        m_open.reset();
        m_states.reset();
        GardenDlg::TearDown();
    }
    // One frame of `ms`: the clock, the UI (effects and the worm field) and the dialog.
    void Frame(uint32_t ms)
    {
        m_clock.Advance(ms);
        m_instance->GetLocalTime()->Tick();
        m_ui->Update();
        if (m_open && !m_open->IsClosed())
            m_open->Run();
    }
    void Frames(uint32_t total, uint32_t step)
    {
        for (uint32_t t = 0; t < total; t += step)
            Frame(step);
    }
    // Frames until `done` holds; false when `limit` ms went by first.
    bool Until(const std::function<bool()>& done, uint32_t step, uint32_t limit = 120000)
    {
        for (uint32_t t = 0; t < limit; t += step) {
            if (done())
                return true;
            Frame(step);
        }
        return done();
    }
    void Key(uint32_t type, uint32_t scan)
    {
        SInputEvent e;
        e.nType = type;
        e.nParam = scan;
        m_ui->OnInput(e);
    }
    Ctl2D::CEftBase* Effect(const char* name) { return m_ui->FindEffect(name); }
    static Bytes Result(uint8_t pot, uint8_t game, uint8_t together, uint8_t won, uint8_t difficulty, uint8_t home,
                        uint8_t togetherFlag)
    {
        return {pot, game, together, won, difficulty, home, togetherFlag};
    }

    std::unique_ptr<CStateMgr> m_states;
};

} // namespace MiniGameTest
