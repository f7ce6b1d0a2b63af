#pragma once
// The shop's purchase dialogs over our layouts with the UI manager, a recording network client and
// a fake shop: goods records made by hand, the own record's balances, coupon and level, the
// notice box's buttons, labels and the bodies sent.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/password/BodyHex.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "support/FakeShopOwner.h"
#include "support/LoginFixture.h"
#include "support/starter/ShopDlgLayouts.h"
#include "system/options/GameOption.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace shop_dlg_test {

using security_password_tests::BodyHex;

using CFakeShop = testsupport::CFakeShopOwner;

// Little-endian i32 values, as the answers carry them.
inline std::vector<uint8_t> Ints(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> out;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return out;
}

inline CItemOffer Offer(uint32_t goodsId, int32_t price, int16_t days = 30, uint8_t currency = 1)
{
    CItemOffer o;
    o.goodsId = goodsId;
    o.price = price;
    o.regularPrice = uint32_t(price);
    o.days = days;
    o.currency = currency;
    o.kind = 100;
    return o;
}

// A coat sold in M for 30 days at 1000 and permanently at 3000 (or in G when `currency` is 0).
inline CItemInfo Goods(uint8_t currency = 1, uint32_t kind = 100, uint32_t itemId = 110001)
{
    CItemInfo g;
    g.goodsId = 5001;
    g.itemId = itemId;
    g.kind = kind;
    g.currency = currency;
    g.price = 1000;
    g.days = 30;
    g.SetName("Coat");
    auto& list = currency == 1 ? g.mOffers : g.gOffers;
    list.push_back(Offer(5001, 1000, 30, currency));
    list.push_back(Offer(5002, 3000, -1, currency));
    g.SetOwnOffer();
    return g;
}

class ShopDlg : public ::testing::Test {
protected:
    ShopDlg() : m_net(new CFakeNetHandler), m_fx(m_net)
    {
        m_net->SetConnected(true);
        testsupport::WriteShopDlgFiles(m_fx.cwd.Path());
        CSecurityPassword::Instance()->Restart();
        CSecurityPassword::Instance()->m_required = 0; // switched off: requests go at once
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
        ShopFullPriceSwitch() = 0;
        ShopLastBoughtItem() = INT_MAX;
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
        own.m_gCoins = 5000;
        own.m_mCoins = 2000;
        own.m_goldLeaves = 70;
        own.m_gender = 1;
        own.m_experience = 0;
        m_fx.players->AddOrUpdatePlayer(own, true, true);
    }
    ~ShopDlg() override
    {
        m_dlg.reset();
        GetStateServices().playEffect = nullptr;
        ShopFullPriceSwitch() = 0;
        CSecurityPassword::Instance()->Restart();
    }
    CPlayerInfo& Own() { return *m_fx.players->GetOwnInfo(); }
    // The own record's coupon byte.
    void SetCoupon(uint8_t coupon) { Own().m_couponByte = coupon; }
    // The own experience that gives the level (65535: experience -1).
    void SetLevel(uint16_t level)
    {
        if (level == 0xFFFF) {
            Own().m_experience = -1;
            return;
        }
        int64_t low = 0, high = INT32_MAX;
        while (low < high) {
            const int64_t mid = (low + high) / 2;
            if (LevelOfExperience(int32_t(mid)) >= level)
                high = mid;
            else
                low = mid + 1;
        }
        Own().m_experience = int32_t(low);
        ASSERT_EQ(LevelOfExperience(Own().m_experience), level);
    }

    template <class T>
    T& Open(std::unique_ptr<T> dlg, bool keepSent = false)
    {
        T& ref = *dlg;
        m_dlg = std::move(dlg);
        m_dlg->Run();
        // The opening effects end before the controls take input.
        for (int frame = 0; frame < 200 && !m_dlg->IsOpened() && !m_dlg->IsClosed(); ++frame) {
            m_fx.clock->now += 10;
            m_fx.ui->Update();
            m_dlg->Run();
        }
        if (!keepSent)
            Clear();
        return ref;
    }
    CShopDlg& OpenBuy(const CItemInfo& goods, uint8_t pet = 0, uint8_t goldLeaf = 0, int32_t mode = 0, int32_t flash = 0)
    {
        return Open(std::make_unique<CShopDlg>(pet, &goods, &m_shop, goldLeaf, mode, flash));
    }
    void Clear()
    {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
    }
    void Frame() { m_fx.ui->Update(); }
    void Answer(const char* button)
    {
        Frame();
        m_fx.Click(button);
        Frame();
    }
    void Deliver(uint16_t id, const std::vector<uint8_t>& bytes)
    {
        CMsg msg(id, bytes.data(), bytes.size());
        m_dlg->OnNetMsg(&msg);
    }
    std::vector<int> SentIds() const
    {
        std::vector<int> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    std::string SentHex(size_t i) const { return i < m_net->m_sent.size() ? BodyHex(m_net->m_sent[i]) : "<none>"; }
    bool Visible(const char* name) const { return m_fx.Ctl(name) && m_fx.Ctl(name)->IsVisible(); }
    bool Enabled(const char* name) const { return m_fx.Ctl(name) && !m_fx.Ctl(name)->IsDisabled(); }
    std::string Label(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    // Row `row` of a pop list: its text, and whether it is shown and enabled.
    std::string Row(const char* list, int row) const
    {
        auto* combo = dynamic_cast<Ctl2D::CCtlComboButton*>(m_fx.Ctl(list));
        Ctl2D::CCtlButton* child = combo ? combo->GetChild(row) : nullptr;
        return child ? child->GetText() : "<none>";
    }
    bool RowActive(const char* list, int row) const
    {
        auto* combo = dynamic_cast<Ctl2D::CCtlComboButton*>(m_fx.Ctl(list));
        Ctl2D::CCtlButton* child = combo ? combo->GetChild(row) : nullptr;
        return child && child->IsVisible() && !child->IsDisabled();
    }
    // Runs frames until the closing effects end (at most two seconds); whether the dialog closed.
    bool ClosesSoon()
    {
        for (int frame = 0; frame < 200 && m_dlg && !m_dlg->IsClosed(); ++frame) {
            m_fx.clock->now += 10;
            m_fx.ui->Update();
            m_dlg->Run();
        }
        return m_dlg && m_dlg->IsClosed();
    }

    CFakeNetHandler* m_net; // owned by the fixture's instance manager
    testsupport::CLoginFixture m_fx;
    CFakeShop m_shop;
    std::unique_ptr<CShopDlg> m_dlg;
    std::vector<int> m_sounds;
};

} // namespace shop_dlg_test
