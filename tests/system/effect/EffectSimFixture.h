#pragma once
// Effect templates made in memory for the simulation tests: a manager with its node pool and
// slots ready (no files), element records with plain defaults, and a template with roots.
#include <gtest/gtest.h>

#include <memory>

#include "system/effect/EffectMgr.h"
#include "system/base/RandomMT.h"
#include "support/files/EftElements.h"

namespace effectsim {

using testsupport::FlatCurve;
using testsupport::QuadElement;

class EffectSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRandomMT::Get() = CRandomMT();
        mgr = std::make_unique<CEffectMgr>();
        mgr->BuildFreeList();
        mgr->ResetAll();
    }

    EftTemplate& Template(int id) { return *mgr->GetTemplate(id); }
    // Element 0 of the template becomes the one root (start delay `delay`).
    EftTemplate& OneRoot(int id, const CEftEmitter& element, int32_t delay = 0)
    {
        EftTemplate& t = Template(id);
        t.elements[0] = element;
        t.header.rootCount = 1;
        t.header.rootElement[0] = 0;
        t.header.rootDelay[0] = delay;
        return t;
    }
    void Link(EftTemplate& t, int32_t parent, int32_t child)
    {
        t.header.linkParent[t.header.linkCount] = parent;
        t.header.linkChild[t.header.linkCount] = child;
        ++t.header.linkCount;
    }
    int Create(int id, const CEffectInstance* owner = nullptr)
    {
        const plat::math::Vector3 zero, one(1.0f, 1.0f, 1.0f);
        return mgr->CreateInstance(id, zero, zero, one, 1, owner, 0, false, nullptr, nullptr, 0);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            mgr->TickAll(nullptr);
    }

    std::unique_ptr<CEffectMgr> mgr;
};

} // namespace effectsim
