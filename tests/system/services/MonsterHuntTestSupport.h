#pragma once
// What the hunting service's tests share: a network client that records what is sent and a
// notice box that keeps its kind and text, both installed where the service reaches them.
#include <cstdint>
#include <string>
#include <vector>

#include "net/Msg.h"
#include "state/StateServices.h"
#include "support/FakeNetHandler.h"
#include "system/InstanceMgr.h"

namespace monsterhunttest {

class CNoticeUi : public IStateUiHooks {
public:
    void HideTips() override {}
    void ResetLayers() override {}
    void OpenDialogScreen(const char*, bool) override {}
    void CreatePopMenu(const char*) override {}
    void CloseSpeakerScreen() override {}
    void ShowNotice(int kind, int, int, int) override
    {
        ++shown;
        lastKind = kind;
        text.clear();
    }
    void SetNoticeText(const char* t) override { text = t ? t : ""; }
    void CloseNoticeNow() override {}
    void StartFadeOut(uint32_t) override {}
    void ClearNames() override {}
    void OnStateStep() override {}

    int shown = 0;
    int lastKind = -1;
    std::string text;
};

struct SSentMsg {
    uint16_t id;
    std::vector<uint8_t> body;
    int flag;
    bool operator==(const SSentMsg&) const = default;
};

class CHuntServices {
public:
    // The instance manager owns the network client.
    CHuntServices() : m_net(new CFakeNetHandler), m_instance(nullptr, nullptr, m_net)
    {
        m_net->SetConnected(true);
        m_oldUi = GetStateServices().ui;
        GetStateServices().ui = &ui;
    }
    ~CHuntServices() { GetStateServices().ui = m_oldUi; }
    std::vector<SSentMsg> Sent()
    {
        std::vector<SSentMsg> out;
        for (size_t i = 0; i < m_net->m_sent.size(); ++i) {
            CMsg copy = m_net->m_sent[i];
            const uint8_t* body = copy.GetBody();
            out.push_back({copy.GetID(), std::vector<uint8_t>(body, body + copy.GetBodySize()), m_net->m_flags[i]});
        }
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        return out;
    }

    CNoticeUi ui;

private:
    CFakeNetHandler* m_net;
    CInstanceMgr m_instance;
    IStateUiHooks* m_oldUi = nullptr;
};

} // namespace monsterhunttest
