#pragma once
// The item bag over our layout with the UI manager and a recording network client, shared by the
// bag's dialog tests: opening, clicking the notice box's buttons, reading labels, and the bodies
// of the bag list 7018.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemTitleUnlock.h"
#include "dialog/password/BodyHex.h"
#include "dialog/password/SecurityPassword.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/ItemDlgLayout.h"
#include "ui/QelUIMgr.h"

namespace item_dlg_test {

using security_password_tests::BodyHex;
// The body as lower-case hexadecimal digits.
inline std::string Hex(const CMsg& m) { return BodyHex(m); }

inline CMsg Body(uint16_t id, const std::vector<uint8_t>& bytes) { return CMsg(id, bytes.data(), bytes.size()); }

inline CBagItem Item(uint32_t id, uint16_t slot = 1)
{
    CBagItem item;
    item.itemId = id;
    item.slot = slot;
    return item;
}

// One record of a bag list: bag position, item id, count, in-use byte, name.
struct SBagRec {
    uint16_t slot;
    uint32_t id;
    uint16_t count = 1;
    uint8_t inUse = 0;
    const char* name = "item";
};

// The bag list 7018: certificate, a byte, the count, the records (term "2030-01-01", G coins,
// level 3).
inline CMsg BagList(const std::vector<SBagRec>& records, int32_t certificate = 0)
{
    CMsg msg(7018);
    msg.Write<int32_t>(certificate);
    msg.Write<uint8_t>(0);
    msg.Write<int32_t>(static_cast<int32_t>(records.size()));
    for (const SBagRec& r : records) {
        msg.Write<uint16_t>(r.slot);
        msg.Write<uint32_t>(r.id);
        msg.Write<uint16_t>(r.count);
        msg.Write<uint8_t>(0);
        msg << "2030-01-01";
        msg.Write<uint8_t>(0);
        msg << r.name;
        msg.Write<uint16_t>(3);
        msg.Write<uint8_t>(r.inUse);
    }
    return msg;
}

// `count` plain items from `first` on, at bag positions 100 and up.
inline std::vector<SBagRec> PlainItems(int count, uint32_t first = 100001)
{
    std::vector<SBagRec> records;
    for (int i = 0; i < count; ++i)
        records.push_back({static_cast<uint16_t>(100 + i), first + static_cast<uint32_t>(i)});
    return records;
}

class ItemDlg : public ::testing::Test {
protected:
    ItemDlg() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        m_net->SetConnected(true);
        testsupport::WriteItemDlgFiles(m_fx.cwd.Path());
        CSecurityPassword::Instance()->Restart();
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
        itembag::ResetTitleGroupCounts(); // the title groups' counts live as long as the program
    }
    ~ItemDlg() override
    {
        delete m_dlg;
        GetStateServices().playEffect = nullptr;
        CSecurityPassword::Instance()->Restart();
    }
    void AddOwn(uint16_t capacity)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
        own.m_bagCapacity = capacity;
        own.m_gCoins = 1234;
        m_fx.players->AddOrUpdatePlayer(own, true, true);
    }
    // Builds and shows the bag as its first run does, then forgets what it sent.
    CItemDlg& Open(bool keepSent = false)
    {
        m_dlg = new CItemDlg();
        m_dlg->Run();
        if (!keepSent)
            Clear();
        return *m_dlg;
    }
    void Clear()
    {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
    }
    void Frame() { m_fx.ui->Update(); }
    // Presses a button of the notice box on screen.
    void Answer(const char* button)
    {
        Frame();
        m_fx.Click(button);
        Frame();
    }
    // Hands the dialog a message as its state would.
    void Deliver(CMsg msg) { m_dlg->OnNetMsg(&msg); }
    std::vector<int> SentIds() const
    {
        std::vector<int> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    bool LayerEnabled() const
    {
        Ctl2D::CCtlBase* layer = m_fx.ui->GetLayer(6);
        return layer && !layer->IsDisabled();
    }
    bool Visible(const char* name) const { return m_fx.Ctl(name) && m_fx.Ctl(name)->IsVisible(); }
    bool Enabled(const char* name) const { return m_fx.Ctl(name) && !m_fx.Ctl(name)->IsDisabled(); }
    std::string Label(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(name));
        return label ? label->GetText() : "<none>";
    }

    CFakeNetHandler* m_net; // owned by the fixture's instance manager
    testsupport::CLoginFixture m_fx;
    CItemDlg* m_dlg = nullptr;
    std::vector<int> m_sounds;
};

} // namespace item_dlg_test
