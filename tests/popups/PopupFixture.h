#pragma once
// What the pop-up tests share: the front-door fixture (UI manager with the notice box, clock,
// room session, player records) over a fake network client, our pop-up layouts and pictures as
// loose files, and helpers to click, answer the notice box and read what was sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/starter/PopupLayouts.h"
#include "ui/QelUIMgr.h"

namespace popuptest {

inline std::vector<uint8_t> Body(const CMsg& msg)
{
    return std::vector<uint8_t>(msg.GetBody(), msg.GetBody() + msg.GetBodySize());
}

class PopupFixture : public ::testing::Test {
protected:
    PopupFixture() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        testsupport::WritePopupFiles(fx.cwd.Path());
    }
    void Click(const char* name) { fx.Click(name); }
    // Raises a list's row-click handlers for a row.
    void ClickRow(const char* name, int row);
    // Runs the UI manager's frame so that a notice shown is built, then presses its button.
    void Answer(const char* button)
    {
        fx.ui->Update();
        fx.Click(button);
    }
    std::string Text(const char* name);
    bool Shown(const char* name)
    {
        Ctl2D::CCtlBase* c = fx.Ctl(name);
        return c && c->IsVisible();
    }
    bool Enabled(const char* name)
    {
        Ctl2D::CCtlBase* c = fx.Ctl(name);
        return c && !c->IsDisabled();
    }
    void SetEdit(const char* name, const char* text) { fx.SetEditText(name, text); }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    // The last message sent with that id (an empty message of id 0 when none).
    CMsg LastSent(uint16_t id) const
    {
        for (auto it = net->m_sent.rbegin(); it != net->m_sent.rend(); ++it)
            if (it->GetID() == id)
                return *it;
        return CMsg();
    }
    size_t CountSent(uint16_t id) const
    {
        size_t n = 0;
        for (const CMsg& m : net->m_sent)
            n += m.GetID() == id;
        return n;
    }
    void Advance(uint32_t ms) { fx.clock->now += ms; }

    CFakeNetHandler* net; // owned by the fixture's instance manager
    testsupport::CLoginFixture fx;
};

} // namespace popuptest
