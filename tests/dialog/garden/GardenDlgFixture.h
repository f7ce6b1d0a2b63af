#pragma once
// The garden's dialogs (the plant panel, the care panel and the results) on their starter layouts (both folders), with a recording
// network, an own player "me", the garden data and a shared house's six pots, a 10 ms frame clock
// and a person's mouse through the UI manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/TestCtl.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "dialog/DlgBase.h"
#include "../pet/PetInfoFixture.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/PlantCareStarter.h"
#include "support/starter/PlantDlgStarter.h"

namespace GardenDlgTest {

using Bytes = std::vector<uint8_t>;
using PetInfoTest::I32;
using PetInfoTest::Str;
using PetInfoTest::U8;

class GardenDlg : public PetInfoTest::PetInfo {
protected:
    void SetUp() override
    {
        PetInfo::SetUp();
        m_net->SetConnected(true);
        std::vector<std::pair<std::string, std::string>> layouts = testsupport::PlantCareLayouts();
        layouts.emplace_back(testsupport::kPlantDlgLayoutMember, testsupport::PlantDlgLayout(false));
        layouts.emplace_back(testsupport::kMyHousePlantDlgLayoutMember, testsupport::PlantDlgLayout(true));
        for (const auto& [member, text] : layouts)
            testsupport::WriteLooseUIMember(m_cwd.Path(), member, text.data(), text.size());
        std::vector<testsupport::SFrontDoorPicture> pictures = testsupport::PlantDlgPictures();
        pictures.insert(pictures.end(), testsupport::PlantCarePictures().begin(), testsupport::PlantCarePictures().end());
        // The draw's digits as one plain picture (the starter set's strip has a frame a digit).
        for (const char* folder : {"Plant\\", "MyHousePlant\\"})
            pictures.push_back({folder, testsupport::kPlantCareDigits, uint32_t(testsupport::kLingquDigitW),
                                uint32_t(testsupport::kLingquDigitH), 0xFFFFE060u, 0xFFFFE060u});
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), pictures));
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("Plant\\", 0));
        ASSERT_TRUE(m_pics.LoadPics("MyHousePlant\\", 0));
        ResetCurrentPackage();
    }
    void TearDown() override
    {
        m_open.reset();
        PetInfo::TearDown();
    }
    // Opens the dialog as the house state does (its first run builds it) and lets it settle.
    template <class T>
    T* Open(T* dialog)
    {
        m_open.reset(dialog);
        m_open->Run();
        Steps(300);
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        return dialog;
    }
    void Steps(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            if (m_open && !m_open->IsClosed())
                m_open->Run();
        }
    }
    // A person's click on the control's centre, through the UI manager.
    void Press(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        for (uint32_t type : {INPUT_MOUSE_MOVE, INPUT_LBUTTON_DOWN, INPUT_LBUTTON_UP}) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Steps(20);
        }
    }
    bool Checked(const char* name)
    {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        return box && box->GetCheck() && box->m_pushed;
    }
    std::string BarText(const char* name)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name));
        return bar && bar->GetTextLabel() ? bar->GetTextLabel()->GetText() : "<none>";
    }
    // Sets pot `n` (1-based) of the shared house.
    void HousePot(int n, uint8_t kind, uint8_t stage, uint32_t value, uint8_t bugs = 0, uint8_t unhappy = 0,
                  uint8_t fertiliser = 0, uint8_t water = 0)
    {
        CohabitPotState& pot = *m_house.pots[n - 1];
        pot = {kind, value, bugs, unhappy, fertiliser, water, 0, stage};
    }
    void OwnPot(uint8_t kind, uint8_t stage, uint32_t value)
    {
        m_garden.inMyHouse = 1;
        *m_garden.pot = {kind, value, 0, 0, 0, 0, 1, stage};
    }
    // The care request's fixed start: pot, action, home flag, together flag and the name "me".
    static Bytes CareHead(uint8_t pot, uint8_t action, uint8_t home, uint8_t together)
    {
        Bytes b;
        U8(b, pot);
        U8(b, action);
        U8(b, home);
        U8(b, together);
        Str(b, "me");
        return b;
    }

    CGardenData m_garden;
    CCohabitRoomSession m_house;
    std::unique_ptr<CDlgBase> m_open;
};

} // namespace GardenDlgTest
