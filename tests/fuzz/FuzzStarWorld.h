#pragma once
// What the star agency's fuzz targets stand on: a fake clock behind the instance manager, a
// network that checks everything sent, an own player "Me", the agency's star store and company,
// and the agency's countdown groups. Each target adds its dialogs or screen after these members,
// so they are made after the world they read and go before it.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "FuzzQuietNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "state/superstar/StarAgencyTimers.h"
#include "system/InstanceMgr.h"
#include "system/services/TimerTable.h"

struct SStarFuzzWorld {
    SStarFuzzWorld()
    {
        instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&clock), CreateLocalTime(&clock), new CFuzzCheckingNet);
        players.AddOrUpdatePlayer(CPlayerInfo(), true, false);
        std::strcpy(players.GetOwnInfo()->m_name, "Me");
        staragency::CreateTimerGroups(timers);
    }
    plat::clock::FakeTimeSource clock{1000};
    std::unique_ptr<CInstanceMgr> instance;
    CTimerTable timers{&clock};
    CSuperStarData stars;
    CSuperStarCompany company;
    CPlayerInfoMgr players;
};

// Gives "Me" a company again when a message took it away; `fill` sets the fields the target needs.
inline void EnsureOwnCompany(CSuperStarCompany& company, const std::function<void(CompanyRecord&)>& fill)
{
    if (company.GetCompany())
        return;
    auto record = std::make_unique<CompanyRecord>();
    std::strcpy(record->name, "Me");
    fill(*record);
    company.SetCompany(std::move(record));
}

// Puts back exactly `count` own stars named s<id> when messages changed how many there are; `fill`
// sets each star's fields from its place.
inline void EnsureOwnStars(CSuperStarData& stars, int32_t count, const std::function<void(SuperStarInfo&, int32_t)>& fill)
{
    if (stars.GetStarCount("Me") == count)
        return;
    stars.ClearStars();
    for (int32_t place = 0; place < count; ++place) {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "s%d", place);
        star->id = place + 1;
        fill(*star, place);
        stars.AddStar("Me", std::move(star));
    }
}
