#pragma once
// The shop on fakes: the front-door fixture (UI manager with the starter layouts, player
// records, state manager, a local clock moved by hand) with a fake network client and an item
// catalogue that is not ready until a test files its categories.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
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
    }
    void TearDown() override
    {
        fx.reset();
        catalog.reset();
        ShopLinks() = SShopLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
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
