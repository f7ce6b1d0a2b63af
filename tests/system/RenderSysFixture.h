/*
 * Brings CRenderSysD3D up on the null backend before each test and takes it down afterwards; a
 * derived fixture with its own SetUp or TearDown must call these too.
 */
#pragma once
// A render system over the recording device, for the tests of this folder.
#include <gtest/gtest.h>

#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "system/render/RenderSysD3D.h"

struct RenderSysFixture : ::testing::Test {
    void SetUp() override
    {
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        CRenderSysD3D::ResetDirectCopyForTests();
        rs = new CRenderSysD3D();
        rs->Initialize();
        device = rs->GetDevice();
        // The unchecked cast relies on the Null override being set before the device was made.
        recorder = static_cast<plat::gfx::NullBackend*>(device->GetBackend());
    }
    void TearDown() override
    {
        rs->Shutdown();
        delete rs;
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
        // SetUp sets no caps; this clears what a test may have overridden.
        plat::gfx::Direct3D::OverrideCaps(std::nullopt);
        CRenderSysD3D::ResetDirectCopyForTests();
    }
    uint32_t RS(plat::gfx::RenderState s)
    {
        uint32_t v = 0;
        device->GetRenderState(s, &v);
        return v;
    }
    CRenderSysD3D* rs = nullptr;
    plat::gfx::Device* device = nullptr;
    plat::gfx::NullBackend* recorder = nullptr;
};
