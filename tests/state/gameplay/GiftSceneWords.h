#pragma once
// What the award-scene tests share: the 2116 gift list written by hand, and what the scenes' gift
// controls of the first slots show, as words "slot:role[=count]" (roles as the scenes name them:
// S sent, FE flight effect, F flight, P packet, R row, T row text, O total, X no gift, XE its
// effect; A and B the kinds), with the words that appeared since an earlier look.
#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "net/Msg.h"
#include "state/gameplay/StateGameplay.h"

namespace giftscenewords {

struct SGroup {
    uint32_t kind;
    const char* first;
    const char* second;
    uint32_t count;
};

// 2116: u32 groups, then {u32 kind, string first, string second, u32 count} per group.
inline CMsg RedBagList(const std::vector<SGroup>& groups)
{
    CMsg m(2116);
    m.Write(uint32_t(groups.size()));
    for (const SGroup& g : groups)
        m.Write(g.kind).WriteString(g.first).WriteString(g.second).Write(g.count);
    m.Clear();
    return m;
}

inline std::vector<std::string> Shown(CStateGameplay* st, int slots = 3)
{
    using gameplay::SGiftScene;
    std::vector<std::string> words;
    const char* kinds = "AB";
    for (int k = 0; k < slots; ++k) {
        SGiftScene& o = st->GiftOverlay(k);
        const std::string at = std::to_string(k) + ":";
        auto pic = [&](Ctl2D::CCtlBase* c, const std::string& name) {
            if (c && c->IsVisible())
                words.push_back(at + name);
        };
        auto num = [&](Ctl2D::CCtlNumLabel* c, const std::string& name) {
            if (c && c->IsVisible())
                words.push_back(at + name + "=" + std::to_string(c->GetShownValue()));
        };
        auto eft = [&](Ctl2D::CEftBase* e, const std::string& name) {
            if (e && e->IsRunning())
                words.push_back(at + name);
        };
        for (int i = 0; i < 2; ++i) {
            const std::string kind(1, kinds[i]);
            pic(o.sentPicture[i], "S" + kind);
            num(o.sentCounter[i], "S" + kind);
            eft(o.flightEffect[i], "FE" + kind);
        }
        pic(o.flight, "F");
        for (int r = 0; r < SGiftScene::kRows + 2; ++r)
            pic(o.packet[r], "P" + std::to_string(r));
        for (int r = 0; r < SGiftScene::kRows; ++r) {
            if (o.rowText[r] && o.rowText[r]->IsVisible())
                words.push_back(at + "T" + std::to_string(r) + ":" + o.rowText[r]->GetText());
            for (int i = 0; i < 2; ++i) {
                pic(o.rowPicture[r][i], "R" + std::to_string(r) + kinds[i]);
                num(o.rowCounter[r][i], "R" + std::to_string(r) + kinds[i]);
            }
        }
        for (int r = 0; r < 2; ++r)
            for (int i = 0; i < 2; ++i) {
                pic(o.totalPicture[r][i], "O" + std::to_string(r) + kinds[i]);
                num(o.totalCounter[r][i], "O" + std::to_string(r) + kinds[i]);
            }
        pic(o.noGift, "X");
        eft(o.noGiftEffect, "XE");
    }
    return words;
}

// The words of `now` that `before` did not hold, in order, joined by spaces.
template <class T>
std::string Added(const T& now, const T& before)
{
    std::string added;
    for (const std::string& w : now)
        if (std::find(before.begin(), before.end(), w) == before.end())
            added += (added.empty() ? "" : " ") + w;
    return added;
}

} // namespace giftscenewords
