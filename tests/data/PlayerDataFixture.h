/*
 * Gives each test a fresh set of managers and lets it see what they send, show and log. SetUp
 * builds the log first, then the instance manager around the fake network client, the UI manager,
 * and the data managers that are tested. A test passes messages in through Deliver or calls a
 * manager directly, then reads the sent messages from m_net and the notices from m_notices.
 * TearDown takes the managers down in the opposite order, so those made later never outlive the
 * ones made before them.
 */
#pragma once
// A player information manager with its neighbours: a recording network client inside an
// instance manager, the star-agency data, the chat system's loudspeaker choice, the family data
// and a UI manager whose notice dialog records its text.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dialog/chat/ChatSysMgr.h"
#include "data/player/FamilyData.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

struct SNoticeLog {
    std::vector<int> kinds;
    std::vector<std::string> texts;
};

// Stands in for the notice dialog and only notes the text. Run returns at once, so a notice cannot
// hold up a test. The log belongs to the fixture and must outlive the dialog.
class CRecordingNotice : public IUINoticeDlg {
public:
    explicit CRecordingNotice(SNoticeLog* log) : m_log(log) {}
    void SetNoticeText(const char* text) override { m_log->texts.push_back(text); }
    void Run() override {}
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg*) override {}
    void Close() override {}

private:
    SNoticeLog* m_log;
};

class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_log = std::make_unique<CLogMgr>();
        // The pointer goes on to the instance manager and is kept here only so that tests can look
        // into the client; TearDown does not delete it.
        m_net = new CFakeNetHandler();
        // Set before the managers are made, so they find a connected client from the start.
        m_net->SetConnected(true);
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clock),
                                                    CreateLocalTime(&m_clock), m_net);
        m_ui = std::make_unique<CQelUIMgr>();
        // The kind is noted when a dialog is made and the text when it is set, so the two lists
        // need not have the same length.
        m_ui->DialogMakers().notice = [this](int kind, int, int, int) {
            m_notices.kinds.push_back(kind);
            return new CRecordingNotice(&m_notices);
        };
        m_stars = std::make_unique<CSuperStarData>();
        m_chat = std::make_unique<CChatSysMgr>();
        m_family = std::make_unique<CFamilyData>();
        m_mgr = std::make_unique<CPlayerInfoMgr>();
        m_team = std::make_unique<CPartnerTeamMgr>();
    }
    void TearDown() override
    {
        m_team.reset();
        m_mgr.reset();
        m_family.reset();
        m_chat.reset();
        m_stars.reset();
        m_ui.reset();
        m_instance.reset();
        m_log.reset();
    }
    // Events the run-time log has counted so far.
    unsigned LogCount() const { return m_log->GetDefaultTarget()->GetEventCount(); }

    // The message is taken by value because OnNetMsg wants a pointer it may write through; that
    // way tests can pass a temporary.
    void Deliver(CMsg msg) { m_mgr->OnNetMsg(&msg); }
    std::vector<uint16_t> SentIds() const
    {
        std::vector<uint16_t> ids;
        for (const CMsg& m : m_net->m_sent)
            ids.push_back(m.GetID());
        return ids;
    }
    static CPlayerInfo Record(const char* name, int32_t sortKey = 0, uint8_t listFlag = 1)
    {
        CPlayerInfo r;
        // The name is cut to the field if it is too long, and it is always terminated.
        std::snprintf(r.m_name, sizeof(r.m_name), "%s", name);
        r.m_sortKey = sortKey;
        r.m_listFlag = listFlag;
        return r;
    }
    std::vector<std::string> Order()
    {
        std::vector<std::string> names;
        CPlayerInfoMgr::Iterator it;
        for (CPlayerInfo* p = m_mgr->FirstPlayer(it); p; p = m_mgr->NextPlayer(it))
            names.push_back(p->m_name);
        return names;
    }

    // Declared first and so destroyed last: the temporary working directory outlasts the members
    // below.
    CTempCwd m_cwd;
    std::unique_ptr<CLogMgr> m_log;
    plat::clock::FakeTimeSource m_clock;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CQelUIMgr> m_ui;
    SNoticeLog m_notices;
    std::unique_ptr<CSuperStarData> m_stars;
    std::unique_ptr<CChatSysMgr> m_chat;
    std::unique_ptr<CFamilyData> m_family;
    std::unique_ptr<CPlayerInfoMgr> m_mgr;
    std::unique_ptr<CPartnerTeamMgr> m_team;
};
