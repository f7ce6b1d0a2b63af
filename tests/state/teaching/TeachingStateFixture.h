#pragma once
// The lesson state on a fake network client and the fake clock: the null graphics back end with
// its texture and camera managers, a scene, the starter set's lesson screen and pictures as loose
// files, lesson 0's chart, music and dance (copied for lessons 1 to 3), a run-time log, and the
// options' lesson bytes chosen by each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/teaching/StateTeaching.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/TeachingStarter.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace teachingstatefixture {

class CTeachingStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(Backend())) {
            QEL_NO_DISPLAY();
        }
        INetHandler* net = MakeNet();
        if (!net) {
            m_net = new CFakeNetHandler;
            m_net->SetConnected(true);
            net = m_net;
        }
        m_fx = std::make_unique<testsupport::CLoginFixture>(net);
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        m_log = std::make_unique<CLogMgr>((Root() + "/teaching-log.xml").c_str());
        testsupport::WriteUIFiles(Root(), testsupport::TeachingPictureFiles());
        // The song screens' pointer folder, which the lesson loads too.
        testsupport::WriteUIFiles(Root(), testsupport::PictureFolderFiles({{"arrow\\", "arrow.an", 20, 20, 4, 0xFFFFE040u}}));
        ASSERT_TRUE(testsupport::WriteTeachingLesson(Root()));
        for (int lesson = 1; lesson < 4; ++lesson)
            for (const char* file : {"Music/wyxm%d.gn", "music/wyxm%d.ogg", "Datas/Dance/wyxm%d.dps"}) {
                char from[64], to[64];
                std::snprintf(from, sizeof from, file, 0);
                std::snprintf(to, sizeof to, file, lesson);
                std::filesystem::copy_file(Root() + "/" + from, Root() + "/" + to,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        m_pics = std::make_unique<CUIPicMgr>();
    }
    void TearDown() override
    {
        m_fx.reset();
        m_pics.reset();
        m_log.reset();
    }

    // The graphics back end (pixel tests take OpenGL).
    virtual plat::gfx::BackendKind Backend() const { return plat::gfx::BackendKind::Null; }
    // The network client of the test (null: a fake one that keeps what is sent).
    virtual INetHandler* MakeNet() { return nullptr; }
    std::string Root() const { return m_fx->cwd.Path(); }
    uint32_t& Clock() { return m_fx->clock->now; }
    unsigned Warnings() const { return m_log->GetDefaultTarget()->GetEventCount(); }
    CGameOption& Options() { return *m_fx->options; }

    // A new state of lesson `lesson` with `unlocked` lessons unlocked, entered as the state
    // machine enters it.
    CStateTeaching* Enter(int lesson, uint8_t unlocked)
    {
        Options().SetCurrentLesson(uint8_t(lesson));
        Options().SetLessonsDone(unlocked);
        auto* st = new CStateTeaching;
        m_fx->Enter(st);
        return st;
    }
    // Frames of `step` ms until `done` holds (at most `limit` frames); the UI manager's fade is
    // drawn each frame, as the frame loop draws it.
    bool Frames(CStateTeaching* st, const std::function<bool()>& done, int limit = 2000, uint32_t step = 50)
    {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Clock() += step;
            st->MainStep();
            m_fx->ui->RenderFade();
        }
        return done();
    }
    // Into stage 7 (the song started) without waiting for the note engine's intro.
    void ToPlaying(CStateTeaching* st)
    {
        ASSERT_TRUE(Frames(st, [st] { return st->GetStage() == CStateTeaching::STAGE_PLAY_READY; }, 1000, 100));
        st->OnSongStart();
        st->MainStep();
        ASSERT_EQ(st->GetStage(), CStateTeaching::STAGE_PLAYING);
    }
    void Judge(CStateTeaching* st, int cls, int times)
    {
        for (int i = 0; i < times; ++i) {
            int c = cls;
            st->OnJudge(&c);
        }
    }
    std::vector<std::vector<uint8_t>> Sent(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : m_net->m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }
    std::vector<int> SentFlags(uint16_t id) const
    {
        std::vector<int> out;
        for (size_t i = 0; i < m_net->m_sent.size(); ++i)
            if (m_net->m_sent[i].GetID() == id)
                out.push_back(i < m_net->m_flags.size() ? m_net->m_flags[i] : -1);
        return out;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CLogMgr> m_log;
    std::unique_ptr<CUIPicMgr> m_pics;
    CSceneMgr m_scene;
};

} // namespace teachingstatefixture
