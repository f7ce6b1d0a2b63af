#pragma once
// The room actor's world for tests: the dancer fixture's skeleton and motion library with the
// standing, walking, emote and prop categories the actor asks for, a walk map of scene 38 with a
// wall, a fake local clock behind the instance manager and rand seeded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "DancerFixture.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "support/FakeLocalTime.h"
#include "support/files/WalkMapFixtures.h"
#include "system/InstanceMgr.h"
#include "system/motion/AnimController.h"

namespace room_avatar_test {

// Cells of scene 38: gx = x + 348.3, so the wall of columns 400..409 stands at 51.7 <= x < 61.7.
constexpr uint32_t kWallFrom = 400, kWallTo = 410;

class RoomAvatarTest : public dancer_test::DancerFixture {
protected:
    void SetUp() override {
        DancerFixture::SetUp();
        if (!rs)
            return;
        std::vector<std::string> names;
        for (uint32_t category : {0u, 29u, 46u, 47u, 104u, 105u, 59u})
            names.push_back(dancer_test::FemaleClipName(category, 0));
        // Emotes, prop actions and the chat-word reactions.
        for (uint32_t position = 0; position < 32; ++position)
            for (uint32_t category : {24u, 36u, 37u})
                if (!dancer_test::FemaleClipName(category, position).empty())
                    names.push_back(dancer_test::FemaleClipName(category, position));
        fixture::AddMotionClips(archive, "Motion", names, 40.0f);
        AddFiles();
        StartLibrary(1);
        time = new testsupport::CFakeLocalTime;
        time->now = 1000;
        inst = std::make_unique<CInstanceMgr>(nullptr, time, nullptr);
        map38 = testsupport::WalkMapWithWall(testsupport::kScene38Map, kWallFrom, kWallTo);
        std::srand(7);
    }
    // More archive files of a derived fixture, added before the library starts.
    virtual void AddFiles() {}
    void TearDown() override {
        actors.clear();
        inst.reset();
        DancerFixture::TearDown();
    }
    CRoomAvatar* Actor(std::initializer_list<int> costumes = {}, uint8_t form = 255, uint8_t scene = 38) {
        record.m_form = form;
        std::memset(record.m_itemFlags, 0, sizeof record.m_itemFlags);
        for (int c : costumes)
            record.m_itemFlags[c] = 1;
        actors.push_back(std::make_unique<CRoomAvatar>(&record, NewModel(), map38.get(), scene));
        return actors.back().get();
    }
    void Step(CRoomAvatar* a, uint32_t ms) {
        time->now += ms;
        a->UpdateWalk();
    }
    const CMotion* Playing(CRoomAvatar* a) const {
        return a->GetModel()->GetSkeleton()->GetAnimController()->GetMotion();
    }

    testsupport::CFakeLocalTime* time = nullptr; // owned by inst
    std::unique_ptr<CInstanceMgr> inst;
    std::unique_ptr<CBitArray> map38;
    CPlayerInfo record;
    std::vector<std::unique_ptr<CRoomAvatar>> actors;
};

} // namespace room_avatar_test
