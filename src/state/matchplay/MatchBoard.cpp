// The match's rank board (see MatchBoard.h).
#include "state/matchplay/MatchBoard.h"

namespace matchplay {

namespace {

bool Leads(const SBoardDancer (&d)[kBoardDancers], int count, int leader)
{
    return leader >= 0 && leader < count && d[leader].present;
}

// Every other dancer of a leader's team takes a row after the leader's: all at + 1, or (two
// teams of three) the better of two at + 1 and the other at + 2.
void PlaceMembers(const SBoardDancer (&d)[kBoardDancers], int count, const int (&leaders)[3], bool byScore,
                  SBoard& out)
{
    for (int t = 0; t < 3; ++t) {
        const int l = leaders[t];
        if (!Leads(d, count, l) || out.row[l] == kNoRow)
            continue;
        int members[kBoardDancers];
        int n = 0;
        for (int i = 0; i < count; ++i)
            if (d[i].present && i != leaders[0] && i != leaders[1] && i != leaders[2] && d[i].team == d[l].team &&
                out.row[i] == kNoRow)
                members[n++] = i;
        if (!byScore) {
            for (int k = 0; k < n; ++k)
                out.row[members[k]] = uint8_t(out.row[l] + 1);
            continue;
        }
        if (n >= 2 && d[members[1]].score > d[members[0]].score) {
            const int keep = members[0];
            members[0] = members[1];
            members[1] = keep;
        }
        for (int k = 0; k < n && k < 2; ++k)
            out.row[members[k]] = uint8_t(out.row[l] + 1 + k);
    }
}

} // namespace

void ComputeBoard(const SBoardDancer (&d)[kBoardDancers], int count, uint8_t teamKind, const int (&leaders)[3],
                  SBoard& out)
{
    out = SBoard{};
    if (count > kBoardDancers)
        count = kBoardDancers;
    if (count < 0)
        count = 0;
    // 1-2. Ranks within the group (ties by index), group 1 after every dancer of group 0.
    int inGroup0 = 0;
    for (int i = 0; i < count; ++i)
        if (d[i].present && d[i].group == 0)
            ++inGroup0;
    for (int k = 0; k < count; ++k) {
        if (!d[k].present)
            continue;
        int r = 0;
        for (int i = 0; i < count; ++i)
            if (d[i].present && d[i].group == d[k].group &&
                (d[i].score > d[k].score || (d[i].score == d[k].score && i < k)))
                ++r;
        out.rank[k] = d[k].group == 0 ? r : r + inGroup0;
    }
    out.kind = teamKind <= 3 ? teamKind : 0;
    if (out.kind == 3 && !(Leads(d, count, leaders[0]) && Leads(d, count, leaders[1]) && Leads(d, count, leaders[2])))
        out.kind = 1; // a team without its leader: two teams for the rest of the match
    // 3. Rows.
    if (out.kind == 0) {
        for (int k = 0; k < count; ++k)
            if (out.rank[k] >= 0 && out.rank[k] < kBoardDancers)
                out.row[k] = uint8_t(out.rank[k]);
        return;
    }
    if (out.kind == 1 || out.kind == 2) {
        const uint8_t second = out.kind == 1 ? 2 : 3;
        const int a = leaders[0], b = leaders[1];
        const bool hasA = Leads(d, count, a), hasB = Leads(d, count, b);
        if (hasA && hasB) {
            const bool aFirst = d[a].score >= d[b].score;
            out.row[a] = aFirst ? 0 : second;
            out.row[b] = aFirst ? second : 0;
            out.teamRank[0] = aFirst ? 0 : 1;
            out.teamRank[1] = aFirst ? 1 : 0;
        } else if (hasA) {
            out.row[a] = 0;
            out.teamRank[0] = 0;
        } else if (hasB) {
            out.row[b] = 0;
            out.teamRank[1] = 0;
        }
        const int two[3] = {a, b, -1};
        PlaceMembers(d, count, two, out.kind == 2, out);
        return;
    }
    // Three teams: leaders at rows 0, 2 and 4 by descending score (ties in team order).
    int order[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (d[leaders[order[j]]].score > d[leaders[order[i]]].score ||
                (d[leaders[order[j]]].score == d[leaders[order[i]]].score && order[j] < order[i])) {
                const int keep = order[i];
                order[i] = order[j];
                order[j] = keep;
            }
    for (int p = 0; p < 3; ++p) {
        out.row[leaders[order[p]]] = uint8_t(2 * p);
        out.teamRank[order[p]] = p;
    }
    PlaceMembers(d, count, leaders, false, out);
}

} // namespace matchplay
