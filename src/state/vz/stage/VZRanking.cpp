// Ranks and places of the second play style's rank board.
#include "state/vz/stage/VZRanking.h"

#include <algorithm>
#include <iterator>

namespace vzstage {

namespace {

bool Valid(const SRankEntry (&d)[6], int i) { return i >= 0 && i < 6 && d[i].present; }

// The leader of a dancer's team: the leader entry whose dancer has the same group.
int LeaderEntryOf(const SRankEntry (&d)[6], const int (&leaders)[3], int dancer)
{
    for (int k = 0; k < 3; ++k)
        if (Valid(d, leaders[k]) && d[leaders[k]].group == d[dancer].group && d[dancer].group != 0)
            return k;
    return -1;
}

bool IsLeader(const int (&leaders)[3], int dancer)
{
    return std::find(std::begin(leaders), std::end(leaders), dancer) != std::end(leaders);
}

// Places of every non-leader dancer as its leader's place + 1.
void FollowLeaders(const SRankEntry (&d)[6], const int (&leaders)[3], SRankResult& r)
{
    for (int i = 0; i < 6; ++i) {
        if (!d[i].present || IsLeader(leaders, i))
            continue;
        const int k = LeaderEntryOf(d, leaders, i);
        if (k >= 0 && r.place[leaders[k]] != kNoPlace)
            r.place[i] = uint8_t(r.place[leaders[k]] + 1);
    }
}

} // namespace

void RankByScore(const SRankEntry (&d)[6], int32_t (&rank)[6])
{
    for (int i = 0; i < 6; ++i) {
        rank[i] = 0;
        if (!d[i].present)
            continue;
        for (int j = 0; j < 6; ++j)
            if (d[j].present && (d[j].score > d[i].score || (d[j].score == d[i].score && j < i)))
                ++rank[i];
    }
}

SRankResult PlaceDancers(int teamMode, const SRankEntry (&d)[6], const int (&leaders)[3], bool bySideScores,
                         const int32_t (&sideScores)[2])
{
    SRankResult r;
    RankByScore(d, r.rank);
    int count = 0;
    for (int k = 0; k < 3; ++k)
        count += Valid(d, leaders[k]) ? 1 : 0;
    if (teamMode == 3 && count < 3)
        teamMode = 1;
    if (teamMode < 0 || teamMode > 3)
        teamMode = 0;
    r.teamMode = teamMode;
    if (teamMode == 0) {
        for (int i = 0; i < 6; ++i)
            if (d[i].present)
                r.place[i] = uint8_t(r.rank[i]);
        return r;
    }
    if (teamMode == 1 || teamMode == 2) {
        const int a = leaders[0], b = leaders[1];
        const bool hasA = Valid(d, a), hasB = Valid(d, b);
        // Which of the two leader entries is placed first.
        int first = hasA ? 0 : 1;
        if (hasA && hasB) {
            if (teamMode == 2 && bySideScores)
                first = sideScores[1] > sideScores[0] ? 1 : 0;
            else
                first = d[b].score > d[a].score ? 1 : 0;
        }
        const uint8_t second = teamMode == 1 ? 2 : 3;
        if (hasA || hasB) {
            r.place[leaders[first]] = 0;
            r.teamPlace[first] = 0;
            if (hasA && hasB) {
                r.place[leaders[1 - first]] = second;
                r.teamPlace[1 - first] = 1;
            }
        }
        if (teamMode == 1) {
            FollowLeaders(d, leaders, r);
            return r;
        }
        // Two teams of three: the side's two other members by score (ties: the lower index).
        for (int k = 0; k < 2; ++k) {
            if (!Valid(d, leaders[k]))
                continue;
            int members[6];
            int n = 0;
            for (int i = 0; i < 6; ++i)
                if (d[i].present && i != leaders[k] && !IsLeader(leaders, i) && LeaderEntryOf(d, leaders, i) == k)
                    members[n++] = i;
            std::stable_sort(members, members + n, [&d](int x, int y) { return d[x].score > d[y].score; });
            for (int m = 0; m < n && m < 2; ++m)
                r.place[members[m]] = uint8_t(r.teamPlace[k] * 3 + 1 + m);
        }
        return r;
    }
    // Three teams: the leaders by score (ties keep the leaders' order) get 0, 2 and 4.
    int order[3] = {0, 1, 2};
    std::stable_sort(order, order + 3, [&](int x, int y) { return d[leaders[x]].score > d[leaders[y]].score; });
    for (int p = 0; p < 3; ++p) {
        r.place[leaders[order[p]]] = uint8_t(p * 2);
        r.teamPlace[order[p]] = uint8_t(p);
    }
    FollowLeaders(d, leaders, r);
    return r;
}

} // namespace vzstage
