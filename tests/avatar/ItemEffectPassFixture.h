#pragma once
// The placement pass on a flat skeleton (every bone a child of Bip01) whose world matrices the
// tests set by hand; a spinning instance counts the transforms it is given (each call steps its
// rotation by the spin).
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarModel.h"
#include "data/player/PartnerTeamMgr.h"
#include "support/files/SceneFiles.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/Hierarchy.h"

namespace item_effect_fixture {
using plat::math::Matrix;
using plat::math::Vector3;

inline const char* const kBones[] = {"Bip01",        "Bip01_Pelvis", "Bip01_Spine",  "Bip01_Spine1", "Bip01_Neck",
                              "Bip01_Head",   "Bip01_R_Hand", "Bip01_L_Hand", "Bip01_R_Foot", "Bip01_L_Foot",
                              "Bip01_R_Thigh"};

// Every bone a child of Bip01, each at its own place; `without` leaves one bone out.
inline CHierarchy* FlatSkeleton(const std::string& without = "", const std::vector<const char*>& bones = {})
{
    std::vector<fixture::HrcFrame> frames;
    for (const char* name : bones.empty() ? std::vector<const char*>(std::begin(kBones), std::end(kBones)) : bones)
        if (name != without) {
            fixture::HrcFrame f;
            f.name = name;
            const float n = float(frames.size());
            f.local = fixture::Translation(n, 10 * n, -n);
            frames.push_back(f);
        }
    frames[0].child = 1;
    for (size_t i = 1; i + 1 < frames.size(); ++i)
        frames[i].sibling = uint32_t(i + 1);
    auto* h = new CHierarchy;
    const std::vector<uint8_t> bytes = fixture::WriteHrc(frames);
    h->Load(bytes.data(), bytes.size());
    return h;
}

inline Matrix Moved(float x, float y, float z)
{
    Matrix m = Matrix::Identity();
    m._41 = x;
    m._42 = y;
    m._43 = z;
    return m;
}

// A quarter turn about z (a point (x, y, z) goes to (-y, x, z)), then moved.
inline Matrix TurnedAndMoved(float x, float y, float z)
{
    Matrix m = Moved(x, y, z);
    m._11 = 0;
    m._12 = 1;
    m._21 = -1;
    m._22 = 0;
    return m;
}

class ItemEffectPass : public ::testing::Test {
protected:
    void SetUp() override { Build(""); }
    void Build(const std::string& without)
    {
        CHierarchy* h = FlatSkeleton(without);
        model.reset(CAvatarModel::Create(h));
        h->Release();
        // Known world matrices: each bone moved to its own place, no turn.
        float n = 0;
        for (const char* name : kBones) {
            if (SHierarchyFrame* f = Bone(name))
                f->world = Moved(100 + n, 50 - 3 * n, 2 * n);
            ++n;
        }
    }
    SHierarchyFrame* Bone(const char* name) const { return model->GetSkeleton()->FindFrame(name); }
    Vector3 At(const char* name) const
    {
        const Matrix& w = Bone(name)->world;
        return {w._41, w._42, w._43};
    }
    CEffectInstance& Instance(int i) { return model->GetItemEffect(i); }
    // Each instance counts the transforms it gets from now on in its rotation's x.
    void CountCalls()
    {
        for (int i = 0; i < CAvatarModel::kItemEffectCount; ++i)
            Instance(i).SetSpin(1, 0, 0);
    }
    int Calls(int i) { return int(Instance(i).GetRotation().x); }
    std::vector<int> CalledInstances()
    {
        std::vector<int> out;
        for (int i = 0; i < CAvatarModel::kItemEffectCount; ++i)
            for (int n = 0; n < Calls(i); ++n)
                out.push_back(i);
        return out;
    }
    void Pass() { model->UpdateItemEffects(model->ItemEffectViewFlag); }
    void Wear(int slot, int32_t id) { model->m_nItemEffectIds[slot] = id; }
    void ExpectTransform(int instance, Vector3 position, Vector3 rotation, Vector3 scale)
    {
        SCOPED_TRACE(::testing::Message() << "instance " << instance);
        const Vector3& p = Instance(instance).GetPosition();
        EXPECT_NEAR(p.x, position.x, 1e-4f);
        EXPECT_NEAR(p.y, position.y, 1e-4f);
        EXPECT_NEAR(p.z, position.z, 1e-4f);
        EXPECT_EQ(Instance(instance).GetRotation(), rotation);
        EXPECT_EQ(Instance(instance).GetScale(), scale);
    }

    CPartnerTeamMgr teams;
    std::unique_ptr<CAvatarModel> model;
};

} // namespace item_effect_fixture
