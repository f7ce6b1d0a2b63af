#pragma once
// A motion library over fixture archives: a temporary data folder, a resource manager with the
// scene kinds, and clips whose lengths tell which file each came from.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/files/ArchiveWriter.h"
#include "support/files/MotionFixtures.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

class MotionLibFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_temp = std::make_unique<TempFolder>("motionlib");
        m_res = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*m_res);
        m_lib = std::make_unique<CMotionLib>();
    }
    void TearDown() override
    {
        m_lib.reset();
        m_res.reset();
        CArcFile::StopArc();
    }
    // Adds clips under a package folder ("Motion", "petmotion", ...), remembering their lengths.
    void Add(const std::string& folder, const std::vector<std::string>& names)
    {
        const float first = m_nextLength;
        fixture::AddMotionClips(m_archive, folder, names, first);
        for (size_t i = 0; i < names.size(); ++i)
            m_lengths[folder + "\\" + names[i]] = first + float(i);
        m_nextLength += float(names.size());
    }
    void Start()
    {
        m_archive.SetArchiveCount(1);
        ASSERT_TRUE(m_archive.Write(m_temp->String()));
        CArcFile::StartArc("Datas", (m_temp->String() + "/").c_str());
    }
    // The length of the fixture clip "<folder>\<name>" (-2 when no such clip was added).
    float LengthOf(const std::string& folder, const std::string& name) const
    {
        auto it = m_lengths.find(folder + "\\" + name);
        return it == m_lengths.end() ? -2.0f : it->second;
    }
    static float Len(const CMotion* clip) { return clip ? clip->GetLength() : -1.0f; }

    std::unique_ptr<TempFolder> m_temp;
    std::unique_ptr<CResourceMgr> m_res;
    std::unique_ptr<CMotionLib> m_lib;
    ArchiveWriter m_archive;
    std::map<std::string, float> m_lengths;
    float m_nextLength = 1.0f;
};
