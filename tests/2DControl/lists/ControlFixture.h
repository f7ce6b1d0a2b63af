#pragma once
// What the list, label and bar tests run on: a font engine whose fonts measure 6 pixels per
// single-byte and 12 per double-byte character (12 high), the recording 2D batch, and a local
// clock the test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/render/Recording2DBatch.h"
#include "system/InstanceMgr.h"
#include "system/render/FontMgr.h"

class ILocalTime;

namespace ctltest {

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void SetTime(uint32_t ms);
    // The texts drawn since the last Clear, in order.
    std::vector<std::string> Texts() const;
    std::vector<testsupport::SBatchCall> Calls(testsupport::SBatchCall::Kind kind) const;

    std::unique_ptr<CFontMgr> fonts;
    std::unique_ptr<testsupport::CRecording2DBatch> batch;
    ILocalTime* clock = nullptr; // owned by inst
    std::unique_ptr<CInstanceMgr> inst;
};

} // namespace ctltest
