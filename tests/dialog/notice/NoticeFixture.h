#pragma once
// The broadcast objects' surroundings for tests: fonts of fixed widths (6 px per single-byte,
// 12 per double-byte character), a recording 2D batch, a clock and a state number the test
// sets, the key map, and an instance manager whose network client records what is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog/notice/NoticeContext.h"
#include "support/FakeNetHandler.h"
#include "support/render/Recording2DBatch.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"
#include "system/render/FontMgr.h"

namespace noticetest {

class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Strings and filled rectangles the batch received since the last ClearCalls.
    std::vector<testsupport::SBatchCall> Calls(testsupport::SBatchCall::Kind kind) const;
    void ClearCalls() { batch->calls.clear(); }
    // The ids of the messages sent so far.
    std::vector<uint16_t> SentIds() const;

    uint32_t now = 1000;
    int state = 2;
    bool callSwitch = true;
    std::unique_ptr<CFontMgr> fonts;
    std::unique_ptr<testsupport::CRecording2DBatch> batch;
    std::unique_ptr<CKeyMap> keys;
    CFakeNetHandler* net = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> inst;
};

} // namespace noticetest
