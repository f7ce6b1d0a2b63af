#pragma once
// The shop on fakes: the front-door fixture (UI manager with the starter layouts, player
// records, state manager, a local clock moved by hand) with a fake network client and an item
// catalogue that is not ready until a test files its categories.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/shop/StateShop.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/input/InputEvent.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace shoptest {

class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        catalog = std::make_unique<CItemCatalog>();
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        ShopLinks() = SShopLinks{};
        GetDressTable().Clear();
    }
    void TearDown() override
    {
        fx.reset();
        catalog.reset();
        ShopLinks() = SShopLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
        GetDressTable().Clear();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            shop->MainStep();
    }

    CStateShop* Enter()
    {
        shop = new CStateShop;
        fx->Enter(shop);
        return shop;
    }
    void MakeOwn(uint8_t gender = 1)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_gender = gender;
        own.m_gCoins = 1500;
        own.m_mCoins = 120;
        own.m_moneyValues[0] = 33;
        own.m_moneyValues[1] = 7;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    // A goods record filed by the catalogue; its dress entry carries the part code.
    CItemInfo* Goods(uint32_t goodsId, uint32_t itemId, uint32_t kind, uint8_t currency = CItemInfo::kCurrencyM,
                     const char* name = "g")
    {
        auto r = std::make_unique<CItemInfo>();
        r->goodsId = goodsId;
        r->itemId = itemId;
        r->kind = kind;
        r->currency = currency;
        r->price = 100;
        r->days = 30;
        r->genderSlot = CItemCatalog::GenderSlotOf(kind);
        r->SetName(name);
        if (kind < 200)
            GetDressTable().Get(int32_t(itemId)).m_nPartCode = int32_t(kind);
        return catalog->AddGoods(std::move(r));
    }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    Ctl2D::CCtlBase* Ctl(const char* name) const { return fx->Ctl(name); }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && c->IsVisible();
    }
    // A label's text ("" for a missing control or one that is no label).
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : std::string();
    }
    // The pointer moves onto the middle of a control and the screen's layer gets the move as
    // the UI manager hands it on, so that the control raises its hover list as it does for a
    // player.
    void PointAt(const char* name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        Ctl2D::SPointF middle{float(c->m_localRect.right - c->m_localRect.left) / 2, float(c->m_localRect.bottom - c->m_localRect.top) / 2};
        c->LocalToScreenPoint(&middle);
        // A pointer comes in several moves: the first after a check box was shown only brings
        // the box up to date.
        MovePointer(uint32_t(middle.x) - 1, uint32_t(middle.y));
        MovePointer(uint32_t(middle.x), uint32_t(middle.y));
    }
    // The pointer goes to the screen's bottom right corner, away from every tile.
    void PointAway() { MovePointer(799, 599); }
    void MovePointer(uint32_t x, uint32_t y)
    {
        Ctl2D::CCtlBase* layer = Ctl("WinShop");
        while (layer && layer->m_parent)
            layer = layer->m_parent;
        ASSERT_NE(layer, nullptr);
        SInputEvent e;
        e.nType = INPUT_MOUSE_MOVE;
        e.nData = SInputEvent::PackPos(x, y);
        layer->DispatchInput(e);
    }
    // Leaves the fade behind: the clock passes it and the fade is drawn once.
    void PassFade()
    {
        fx->clock->now += 1100;
        fx->ui->RenderFade();
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CItemCatalog> catalog;
    CStateShop* shop = nullptr; // owned by the front-door fixture
    std::vector<int> scenes;
};

} // namespace shoptest
