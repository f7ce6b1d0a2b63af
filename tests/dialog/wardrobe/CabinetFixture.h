/*
 * Lets tests drive the wardrobe dialog without a server or a real mouse. Records are turned into
 * message bytes and handed to the dialog's message handler, while presses go through the UI
 * manager as mouse input. Time passes only when a test asks for it, in 10 ms frames that advance
 * the clock, the UI and the open dialog. What the dialog sends stays in the recording network
 * until it is cleared. The dress table is shared by all tests, so it is emptied before and after
 * each one, and entries must be made before the list that needs them is delivered.
 */
#pragma once
// The house wardrobe on its starter layouts, with a recording network, the own player "me" (a man
// by default), dress entries made in the test, and 7001 bodies written byte by byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../pet/PetInfoFixture.h"
#include "2DControl/TestCtl.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/DressTable.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/LobbyLayout.h"

namespace CabinetTest {

using Bytes = std::vector<uint8_t>;
using PetInfoTest::I16;
using PetInfoTest::I32;
using PetInfoTest::Str;
using PetInfoTest::U8;

// One record of 7001 in wire order.
struct SRecord {
    // Tests fill records by position, so the order of the fields must stay as it is. Place -1 puts
    // an item in the cabinet and -2 in the gift box; a count of -1 becomes 0xFFFF, which the tip
    // shows as no count.
    int16_t place = -1;
    int32_t id = 0;
    int16_t count = -1;
    uint8_t expired = 0;
    std::string term = "永久";
    uint8_t currency = 1;
    std::string name = "item";
    uint16_t level = 1;
    uint8_t worn = 0;
};

inline void Record(Bytes& out, const SRecord& r)
{
    // The dialog reads the fields one after another with nothing to mark them, so a changed order
    // or width here would shift all that follows.
    I16(out, r.place);
    I32(out, r.id);
    I16(out, r.count);
    U8(out, r.expired);
    Str(out, r.term);
    U8(out, r.currency);
    Str(out, r.name);
    // The cast only fits the writer's signed type; the 16 bits stay the same.
    I16(out, int16_t(r.level));
    U8(out, r.worn);
}

// A chunk: count, clear flag, the records, the more flag.
inline Bytes Chunk(const std::vector<SRecord>& records, uint8_t clear = 1, uint8_t more = 0)
{
    Bytes out;
    // The count always matches the records here. A test that needs a wrong count has to build its
    // body by hand.
    I32(out, int32_t(records.size()));
    U8(out, clear);
    for (const SRecord& r : records)
        Record(out, r);
    U8(out, more);
    return out;
}

inline Bytes I32Body(int32_t v)
{
    Bytes out;
    I32(out, v);
    return out;
}

class Cabinet : public PetInfoTest::PetInfo {
protected:
    void SetUp() override
    {
        PetInfo::SetUp();
        m_net->SetConnected(true);
        GetDressTable().Clear();
        // The pictures must be on disk before the two loads below, which ask for them by folder
        // from the package set in between.
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), testsupport::HouseCabinetPictures()));
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("MyHouseDlg\\", 0));
        ASSERT_TRUE(m_pics.LoadPics("Item2D_Pack\\", 0));
        ResetCurrentPackage();
        Own().m_gender = 1;
        // At 9 slots a page, 40 places make 5 pages, the "1 / 5" that tests expect.
        Own().m_wardrobeCapacity = 40;
    }
    void TearDown() override
    {
        // The dialog is destroyed while the network, UI and player of the base fixture still
        // exist.
        m_cabinet.reset();
        GetDressTable().Clear();
        PetInfo::TearDown();
    }
    // A dress entry made from a part code and a mesh name.
    static void Dress(int32_t id, int code, const std::string& mesh = "", bool textured = false)
    {
        // A second call for the same id overwrites code, mesh and flag, but leaves an earlier
        // texture name in place when `textured` is false.
        CDressEntry& e = GetDressTable().Get(id);
        e.m_nPartCode = code;
        e.m_strMeshFile = mesh.empty() ? "mesh" + std::to_string(id) : mesh;
        e.m_bSkinTextured = textured ? 1 : 0;
        if (textured)
            e.m_strSkinTex[0] = "tex" + std::to_string(id) + ".dds";
    }
    CHouseCabinetDlg* Open()
    {
        m_cabinet = std::make_unique<CHouseCabinetDlg>();
        m_cabinet->Run();
        // Runs 120 frames and keeps what was sent, so a test can still check the opening request.
        // Tests that count later requests clear the record themselves.
        Steps(1200);
        return m_cabinet.get();
    }
    void Steps(uint32_t ms)
    {
        for (uint32_t t = 0; t < ms; t += 10) {
            m_clock.Advance(10);
            m_instance->GetLocalTime()->Tick();
            m_ui->Update();
            // A closed dialog is not run again, but the clock and the UI go on.
            if (m_cabinet && !m_cabinet->IsClosed())
                m_cabinet->Run();
        }
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_cabinet->OnNetMsg(&msg);
    }
    void List(const std::vector<SRecord>& records, uint8_t clear = 1, uint8_t more = 0)
    {
        Deliver(CHouseCabinetDlg::kMsgItemList, Chunk(records, clear, more));
    }
    // A person's press on the control's centre through the UI manager (left or right button).
    void Press(const char* name, bool right = false)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // A person can't press a hidden or disabled control, so that fails here. The assertion
        // leaves only this helper; the calling test goes on.
        ASSERT_TRUE(control->IsVisible() && !control->IsDisabled()) << name;
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        const uint32_t down = right ? INPUT_RBUTTON_DOWN : INPUT_LBUTTON_DOWN;
        const uint32_t up = right ? INPUT_RBUTTON_UP : INPUT_LBUTTON_UP;
        // The move comes first so that the pointer is over the control before the button goes
        // down. Two frames after each event let the dialog react before the next.
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), down, up}) {
            m_ui->OnInput(testctl::Mouse(type, x, y));
            Steps(20);
        }
    }
    void DoubleClick(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // As the button raises it: the sender, then the position.
        control->Raise(Ctl2D::kOnDoubleClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
    }
    // Forgets the requests sent and the sounds played so far.
    void ClearSent()
    {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        m_effects.clear();
    }
    bool Ticked(const char* name)
    {
        // Also false when the control is missing or is not a three-state button, so a false result
        // alone does not prove that it exists.
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name));
        return box && box->GetCheck();
    }
    Ctl2D::CCtlAvtShow* View(int slot)
    {
        return dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(("CabinetWear" + std::to_string(slot)).c_str()));
    }
    std::vector<int32_t> Ids(const std::vector<CBagItem>& items)
    {
        std::vector<int32_t> ids;
        for (const CBagItem& item : items)
            ids.push_back(int32_t(item.itemId));
        return ids;
    }
    int EnabledSlots()
    {
        int n = 0;
        // Slots are numbered from 1 to 9 in the layout, while the item lists count from 0.
        for (int i = 1; i <= 9; ++i)
            n += Enabled(("CabinetButton" + std::to_string(i)).c_str()) ? 1 : 0;
        return n;
    }

    std::unique_ptr<CHouseCabinetDlg> m_cabinet;
};

} // namespace CabinetTest
