#include "ControlFixture.h"

#include "2DControl/labels/TextMeasure.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontFactory.h"
#include "system/render/FontMgr.h"
#include "ui/PicFolder.h"

namespace ctltest {

namespace {

class CFixedFont : public IFont {
public:
    int32_t DrawText(const char*, int32_t, plat::gfx::Rect*, uint32_t, uint32_t, int32_t, uint32_t, int32_t) override {
        return 1;
    }
    bool Create(const char*, int32_t, int32_t height, int32_t, bool) override { return height > 0; }
    void Destroy() override {}
    plat::font::FontFace* GetDC() override { return nullptr; }
    int32_t MeasureLines(const char* text, int32_t length, uint32_t, SFontSize* out, int32_t) override {
        int32_t w = 0;
        for (int32_t i = 0; text && i < length && (length >= 0 || text[i]);) {
            if (static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < length) {
                w += 12;
                i += 2;
            } else {
                w += 6;
                ++i;
            }
        }
        out->cx = w;
        out->cy = 12;
        return 1;
    }
};

class CFixedFactory : public IFontFactory {
public:
    IFont* NewFont() override { return new CFixedFont; }
};

} // namespace

void ControlTest::SetUp() {
    Ctl2D::ClearWidthCache();
    fonts = std::make_unique<CFontMgr>();
    fonts->SetFactory(new CFixedFactory);
    fonts->Initialize();
    batch = std::make_unique<testsupport::CRecording2DBatch>();
    clock = CreateLocalTime();
    inst = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
    clock->SetTime(1000);
    Ctl2D::SetCurPicFolder("");
}

void ControlTest::TearDown() {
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
