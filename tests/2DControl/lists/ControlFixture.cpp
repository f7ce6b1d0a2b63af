/*
 * Sets up and takes down what a control test draws with and ticks by, and reads back what was
 * drawn. SetUp starts the clock at 1000 ms. Texts and Calls filter the batch's calls in recorded
 * order, so a test clears the batch just before the Draw it wants to examine.
 */
#include "ControlFixture.h"

#include "2DControl/labels/TextMeasure.h"
#include "platform/clock/LocalTime.h"
#include "support/render/FixedFont.h"
#include "system/InstanceMgr.h"
#include "system/render/FontMgr.h"
#include "ui/PicFolder.h"

namespace ctltest {

void ControlTest::SetUp() {
    Ctl2D::ClearWidthCache();
    fonts = std::make_unique<CFontMgr>();
    fonts->SetFactory(new testsupport::CFixedFontFactory);
    fonts->Initialize();
    batch = std::make_unique<testsupport::CRecording2DBatch>();
    clock = CreateLocalTime();
    inst = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
    clock->SetTime(1000);
    Ctl2D::SetCurPicFolder("");
}

void ControlTest::TearDown() {
    // The clock goes with the instance manager that owns it, so SetTime may be called only before
    // this line.
    inst.reset();
    batch.reset();
    fonts->Shutdown();
    fonts.reset();
    Ctl2D::ClearWidthCache();
}

void ControlTest::SetTime(uint32_t ms) { clock->SetTime(ms); }

std::vector<std::string> ControlTest::Texts() const {
    std::vector<std::string> out;
    for (const auto& c : batch->calls)
        if (c.kind == testsupport::SBatchCall::kString)
            out.push_back(c.text);
    return out;
}

std::vector<testsupport::SBatchCall> ControlTest::Calls(testsupport::SBatchCall::Kind kind) const {
    std::vector<testsupport::SBatchCall> out;
    for (const auto& c : batch->calls)
        if (c.kind == kind)
            out.push_back(c);
    return out;
}

} // namespace ctltest
