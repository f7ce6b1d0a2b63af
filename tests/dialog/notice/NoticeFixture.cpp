/*
 * Builds the surroundings a broadcast test runs in and reads back what they recorded. SetUp points
 * the context's callbacks at fixture members, so a test changes the time, state or switch by
 * assigning the member. Calls and SentIds return the recorded drawing calls and message ids in the
 * order they were made.
 */
#include "NoticeFixture.h"

#include "support/render/FixedFont.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"
#include "system/render/FontMgr.h"

namespace noticetest {

void NoticeTest::SetUp()
{
    fonts = std::make_unique<CFontMgr>();
    fonts->SetFactory(new testsupport::CFixedFontFactory);
    fonts->Initialize();
    batch = std::make_unique<testsupport::CRecording2DBatch>();
    keys = std::make_unique<CKeyMap>();
    net = new CFakeNetHandler;
    inst = std::make_unique<CInstanceMgr>(nullptr, nullptr, net);
    SNoticeContext& context = NoticeContext();
    context.now = [this] { return now; };
    context.currentState = [this] { return state; };
    context.callSwitch = [this] { return callSwitch; };
}

void NoticeTest::TearDown()
{
    // The callbacks hold this fixture's address, so they are dropped before anything they could be
    // used with is destroyed.
    NoticeContext() = SNoticeContext();
    // This also ends net, which the instance manager owns, so SentIds must not be used afterwards.
    inst.reset();
    keys.reset();
    batch.reset();
    fonts->Shutdown();
    fonts.reset();
}

std::vector<testsupport::SBatchCall> NoticeTest::Calls(testsupport::SBatchCall::Kind kind) const
{
    std::vector<testsupport::SBatchCall> out;
    for (const auto& c : batch->calls)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

std::vector<uint16_t> NoticeTest::SentIds() const
{
    std::vector<uint16_t> ids;
    for (const CMsg& m : net->m_sent)
        ids.push_back(m.GetID());
    return ids;
}

} // namespace noticetest
