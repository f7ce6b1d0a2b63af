/*
 * Decides what the host's start button does and steps the room's cycling choices, without touching
 * the screen or the network. CheckStart picks one check by game mode; that check reads the seats
 * in SStartInputs and returns an SStartRequest holding a message id with its body, a refusal text
 * or an error. Free play and the layout of a start answer rest on the same team counts, while the
 * other modes walk the seats themselves. Nothing is kept between calls; the caller's draw function
 * supplies the randomness.
 */
#include "state/matchroom/MatchRoomRules.h"

#include <cstring>
#include <utility>

namespace matchroom {

const float kSpeedValues[kSpeedCount] = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f};
const uint32_t kTeamColours[4] = {0xfffffecf, 0xffffa500, 0xff4fe400, 0xff53c8ff};

namespace {
constexpr const char* kTeamsWrong = "无法开局,请检查组队是否正确！";
constexpr const char* kShowTimeTeams = "ShowTime模式不能组队游戏，请检查组队情况";
constexpr const char* kPkCount = "2v2或者3v3,请检查参加人数!";
constexpr const char* kPkSexes = "男女PK模式下同组性别必须相同！";
constexpr const char* kCouples = "情侣模式组队不正确!";

struct SCounts {
    int c[4] = {};
};

SCounts Count(const SSeat (&seats)[kPlayingSeats])
{
    SCounts n;
    // Index 0 counts players without a team; the bound on team keeps a larger number from indexing
    // past c[3].
    for (const SSeat& s : seats)
        if (s.player && s.team <= 3)
            ++n.c[s.team];
    return n;
}

int SeatedCount(const SSeat (&seats)[kPlayingSeats])
{
    int n = 0;
    for (const SSeat& s : seats)
        n += s.seated ? 1 : 0;
    return n;
}

// Two of the three team counts equal `size` and the third is 0.
bool TwoTeamsOf(const SCounts& n, int size)
{
    const int a = n.c[1], b = n.c[2], c = n.c[3];
    return (a == size && b == size && c == 0) || (a == size && c == size && b == 0) || (b == size && c == size && a == 0);
}

void PutI32(std::vector<uint8_t>& body, int32_t v)
{
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    body.insert(body.end(), b, b + 4);
}

SStartRequest Refused(const char* text)
{
    SStartRequest r;
    r.refusal = text;
    return r;
}

SStartRequest CheckFree(const SStartInputs& in)
{
    const SCounts n = Count(in.seats);
    SStartRequest r;
    r.teamLayout = 0; // set before the check, whatever it finds
    if (n.c[1] == 2 && n.c[2] == 2 && n.c[3] == 2)
        r.teamLayout = 3;
    else if (TwoTeamsOf(n, 2))
        r.teamLayout = 1;
    else if (TwoTeamsOf(n, 3))
        r.teamLayout = 2;
    else if (!(n.c[1] == 0 && n.c[2] == 0 && n.c[3] == 0 && n.c[0] >= 1)) {
        // Unlike Refused, which leaves teamLayout at -1, this refusal carries the layout 0 set
        // above.
        r.refusal = kTeamsWrong;
        return r;
    }
    r.id = 4010;
    return r;
}

SStartRequest CheckShowTime(const SStartInputs& in)
{
    for (const SSeat& s : in.seats)
        if (s.player && s.team >= 1 && s.team <= 3)
            return Refused(kShowTimeTeams);
    SStartRequest r;
    r.id = 4010;
    r.teamLayout = 0;
    return r;
}

SStartRequest CheckPk(const SStartInputs& in)
{
    const int seated = SeatedCount(in.seats);
    if (seated != 4 && seated != 6)
        return Refused(kPkCount);
    const int groupSize = seated == 4 ? 2 : 3;
    const size_t songCount = seated == 4 ? 3 : 5;
    std::vector<int32_t> pool = in.songPool;
    if (pool.size() < songCount || !in.draw) {
        // The draw would take rand() modulo 0: nothing is sent.
        SStartRequest r;
        r.error = "the song pool holds " + std::to_string(pool.size()) + " songs for " + std::to_string(songCount) +
                  " places: no start request";
        return r;
    }
    int32_t songs[5] = {kUnusedSong, kUnusedSong, kUnusedSong, kUnusedSong, kUnusedSong};
    const size_t m = pool.size();
    for (size_t i = 0; i < songCount; ++i) {
        // Draws without repeating a position: the taken entry is overwritten by the last one still
        // in play. From {10, 20, 30} a draw of 4 gives j = 1 and takes 20, leaving {10, 30} for
        // the next. The unsigned cast keeps a negative draw from giving a negative index.
        const size_t j = size_t(unsigned(in.draw())) % (m - i);
        songs[i] = pool[j] + kSongIdBase;
        pool[j] = pool[m - 1 - i];
    }
    // Groups by (team, sex): the first key opens A, the first other key B.
    std::vector<uint8_t> groups[2];
    // -1 marks a key not yet opened; team and sex are unsigned bytes, so no seat can match it.
    int keyTeam[2] = {-1, -1}, keySex[2] = {-1, -1};
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const SSeat& s = in.seats[seat];
        if (!s.player)
            continue;
        int g = -1;
        for (int k = 0; k < 2; ++k)
            if (keyTeam[k] == s.team && keySex[k] == s.sex)
                g = k;
        if (g < 0) {
            g = keyTeam[0] < 0 ? 0 : keyTeam[1] < 0 ? 1 : -1;
            if (g < 0)
                return Refused(kPkSexes);
            keyTeam[g] = s.team;
            keySex[g] = s.sex;
        }
        if (int(groups[g].size()) >= groupSize)
            return Refused(kPkSexes);
        groups[g].push_back(uint8_t(seat));
    }
    // The test keyTeam <= 0 turns away a group that was not opened (-1) as well as players without
    // a team (0).
    for (int g = 0; g < 2; ++g)
        if (int(groups[g].size()) != groupSize || keyTeam[g] <= 0)
            return Refused(kPkSexes);
    for (auto& group : groups) {
        // Puts a random member first in each group. These draws follow those for the songs, so a
        // scripted draw is called 5 times for four seated players and 7 times for six.
        const size_t k = size_t(unsigned(in.draw())) % size_t(groupSize);
        std::swap(group[0], group[k]);
    }
    SStartRequest r;
    r.id = 4012;
    for (int32_t song : songs)
        PutI32(r.body, song);
    for (const auto& group : groups)
        r.body.insert(r.body.end(), group.begin(), group.end());
    // Five songs fill bytes 0..19 and the seats 20..25; with four players the last two are 255.
    // The pick kind follows as byte 26.
    while (r.body.size() < 20 + kPlayingSeats)
        r.body.push_back(255);
    r.body.push_back(in.randomPick);
    return r;
}

SStartRequest CheckCouples(const SStartInputs& in)
{
    if (SeatedCount(in.seats) % 2 != 0)
        return Refused(kCouples);
    // One mark per team and sex: a second player of the same sex in a team is refused at once, and
    // a team with just one of its two marks fails the loop below.
    bool marked[4][2] = {};
    for (const SSeat& s : in.seats) {
        if (!s.player)
            continue;
        if (s.team == 0)
            return Refused(kCouples);
        if (s.team > 3)
            continue;
        const int sex = s.sex != 0 ? 1 : 0;
        if (marked[s.team][sex])
            return Refused(kCouples);
        marked[s.team][sex] = true;
    }
    for (int team = 1; team <= 3; ++team)
        if (marked[team][0] != marked[team][1])
            return Refused(kCouples);
    SStartRequest r;
    r.id = 4037;
    return r;
}
} // namespace

uint8_t StepSpeed(uint8_t index, int step)
{
    // Stepping back adds 8 modulo 9, which avoids a negative remainder: 0 goes to 8. An index past
    // the table is reduced first, so 9 counts as 0.
    const int next = (int(index % kSpeedCount) + (step >= 0 ? 1 : kSpeedCount - 1)) % kSpeedCount;
    return uint8_t(next);
}

int32_t StepHitEffect(int32_t index, int step)
{
    int32_t next = index + (step >= 0 ? 1 : -1);
    if (next == -1)
        next = kHitEffectCount - 1;
    // Brings other out-of-range indexes back too: -5 stepped back is -6, whose remainder -6
    // becomes 5.
    next %= kHitEffectCount;
    return next < 0 ? next + kHitEffectCount : next;
}

int32_t AnswerTeamLayout(const SSeat (&seats)[kPlayingSeats])
{
    const SCounts n = Count(seats);
    if (n.c[1] == 2 && n.c[2] == 2 && n.c[3] == 2)
        return 3;
    const int a = n.c[1], b = n.c[2], c = n.c[3];
    // The third team does not matter here: counts of 2, 2 and 1 give 1, where TwoTeamsOf would
    // turn them down.
    if ((a == 2 && b == 2) || (a == 2 && c == 2) || (b == 2 && c == 2))
        return 1;
    if ((a == 3 && b == 3) || (a == 3 && c == 3) || (b == 3 && c == 3))
        return 2;
    return 0;
}

SStartRequest CheckStart(const SStartInputs& in)
{
    switch (in.gameMode) {
    case 0: return CheckFree(in);
    case 1: return CheckPk(in);
    case 2: return CheckCouples(in);
    case 5: return CheckShowTime(in);
    default: {
        SStartRequest r;
        r.error = "game mode " + std::to_string(in.gameMode) + " has no start check: no start request";
        return r;
    }
    }
}

const char* StartRefusalText(int32_t kind)
{
    switch (kind) {
    case 1: return "无法开局,有人尚未准备!";
    case 2: return "无法开局,请检查组队情况!";
    case 3: return "无法开局,组队模式下必须使用相同的游戏设备!";
    default: return "";
    }
}

} // namespace matchroom
