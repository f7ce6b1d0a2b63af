// The shop's tile sets: which set the buttons work on, the per-frame zoom and the pointer enter
// and leave of the goods, recommended and suit tiles (the model turns and a few goods play a
// sound).
#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemInfo.h"
#include "platform/clock/TimeSource.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopHover.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;

// The three members change together because OnTryOnGoods searches m_currentFit up to m_tileCount;
// a set paired with the other set's count would miss tiles or look past its own. Zero picks the
// recommended tiles, any other value the goods.
void CStateShop::BindGoodsTiles(uint8_t list)
{
    m_currentFit = list ? &m_goodsFit : &m_rmdFit;
    m_currentBag = list ? &m_goodsBag : &m_rmdBag;
    m_tileCount = list ? kGoodsTiles : kRecommendTiles;
}

// Mode 0 also makes TryOnList read the recommended goods without a scroll offset and keeps
// OnGoodsTileHover quiet until LeaveRecommendTiles sets it back to 1.
void CStateShop::EnterRecommendTiles(int, ICtlInput*, int)
{
    BindGoodsTiles(0);
    m_listMode = 0;
}

void CStateShop::EnterRecommendTiles(ICtlInput* sender, int value)
{
    EnterRecommendTiles(0, sender, value);
}

void CStateShop::LeaveRecommendTiles(int, ICtlInput*, int)
{
    BindGoodsTiles(1);
    m_listMode = 1;
}

void CStateShop::LeaveRecommendTiles(ICtlInput* sender, int value)
{
    LeaveRecommendTiles(0, sender, value);
}

// Does nothing until m_zoom says a step is due, so it may be called every frame. A clock set in
// m_zoomClock replaces the steady one.
void CStateShop::StepTileZooms()
{
    const uint32_t now = m_zoomClock ? m_zoomClock() : plat::clock::GetSteadyTimeSource().NowMs();
    if (!m_zoom.Due(now))
        return;
    // One buffer serves all the sets and step refreshes only its first count entries, so the rest
    // may still hold another set's tiles; StepSet therefore gets the count too.
    C2DElement* shows[kGoodsTiles] = {};
    auto step = [&](CShopTileZoom::ESet set, const std::array<CCtlAvtShow*, kGoodsTiles>& from, int count) {
        for (int i = 0; i < count; ++i)
            shows[i] = from[size_t(i)];
        m_zoom.StepSet(set, shows, count);
    };
    if (lobbyui::IsVisible("normalwin")) {
        step(CShopTileZoom::SET_GOODS, m_goodsShow, kGoodsTiles);
        step(CShopTileZoom::SET_RECOMMEND, m_rmdShow, kRecommendTiles);
    } else {
        step(CShopTileZoom::SET_SUIT, m_suitShow, kSuitTiles);
    }
}

// Gives the tile's index, or -1 for a sender that is null or not in the set. The arrays are
// kGoodsTiles long for each set, so count has to name the part really used.
int CStateShop::FindSender(ICtlInput* sender, const std::array<CCtlBase*, kGoodsTiles>& set, int count) const
{
    CCtlBase* ctl = CtlFromInput(sender);
    for (int i = 0; ctl && i < count; ++i)
        if (set[size_t(i)] == ctl)
            return i;
    return -1;
}

// Keeps the pointer, not a copy: the record must stay alive until it is replaced here, and null
// marks the tile as empty. A tile outside the set is ignored.
void CStateShop::SetTileRecord(CShopTileZoom::ESet set, int tile, const CItemInfo* record)
{
    if (tile >= 0 && tile < CShopTileZoom::kTileCount[set])
        m_tileRecords[set][size_t(tile)] = record;
}

void CStateShop::HoverTile(CShopTileZoom::ESet set, int tile, bool leave)
{
    const std::array<CCtlAvtShow*, kGoodsTiles>& shows =
        set == CShopTileZoom::SET_GOODS ? m_goodsShow : set == CShopTileZoom::SET_RECOMMEND ? m_rmdShow : m_suitShow;
    const int count = CShopTileZoom::kTileCount[set];
    // Every model of the set starts its motion again; a turning one stops turning.
    for (int i = 0; i < count; ++i)
        if (CCtlAvtShow* show = shows[size_t(i)])
            show->ResetMotion();
    // turning is a single index shared by the sets, so it may come from a longer set; it is
    // checked against this set's count before use.
    auto stopTurning = [&] {
        if (m_zoom.turning >= 0 && m_zoom.turning < count)
            if (CCtlAvtShow* show = shows[size_t(m_zoom.turning)]) {
                show->ResetMotion();
                show->m_fTurn = 0.0f;
                show->m_dwTurnStamp = CCtlAvtShow::kTurnOff;
            }
    };
    // Runs before the tile is checked, so a sender that matches no tile still stops the motion.
    stopTurning();
    if (tile < 0)
        return;
    CCtlAvtShow* show = shows[size_t(tile)];
    const CItemInfo* record = m_tileRecords[set][size_t(tile)];
    // A tile without a record is passed on as kind -1 and id -1 with the last flag false.
    SShopHoverInput in{set, m_category, m_currency, record ? int32_t(record->kind) : -1, record ? int32_t(record->itemId) : -1,
                       record != nullptr};
    // The tile shrinks in both cases; the call to ShopHoverLeaveStops only decides whether the
    // turning index is kept or becomes -1.
    if (leave) {
        m_zoom.Shrink(set, tile);
        if (ShopHoverLeaveStops(in))
            return;
        m_zoom.turning = -1;
        return;
    }
    // Growing and the pet sound do not depend on result.turns; the turn timer, the turning index
    // and the effect sound do.
    m_zoom.Grow(set, tile);
    const SShopHoverResult result = ShopHoverEnter(in);
    CSoundMgr* sound = CSoundMgr::Get();
    if (result.petSound && sound)
        sound->PlayEventSound(in.itemId, 0);
    if (!result.turns)
        return;
    m_zoom.turning = tile;
    if (show)
        show->StartTurnTimer(10);
    if (result.effect >= 0 && sound)
        sound->PlayEffect(result.effect, 1, false);
}

void CStateShop::OnGoodsTileHover(ICtlInput* sender, int leave)
{
    // The goods tiles' hover does nothing while the buttons work on the recommended tiles.
    if (m_listMode == 0)
        return;
    HoverTile(CShopTileZoom::SET_GOODS, FindSender(sender, m_goodsFit, kGoodsTiles), leave != 0);
}

void CStateShop::OnRecommendTileHover(ICtlInput* sender, int leave)
{
    HoverTile(CShopTileZoom::SET_RECOMMEND, FindSender(sender, m_rmdFit, kRecommendTiles), leave != 0);
}

// Suit tiles ask neither their records nor ShopHoverEnter: each one that is entered grows and
// turns, and no sound is played.
void CStateShop::OnSuitTileHover(ICtlInput* sender, int leave)
{
    const int tile = FindSender(sender, m_suitFit, kSuitTiles);
    for (CCtlAvtShow* show : m_suitShow)
        if (show)
            show->ResetMotion();
    if (tile < 0)
        return;
    if (leave) {
        // The index may have been set by a goods tile, hence the check against kSuitTiles.
        if (m_zoom.turning >= 0 && m_zoom.turning < kSuitTiles)
            if (CCtlAvtShow* turning = m_suitShow[size_t(m_zoom.turning)]) {
                turning->m_fTurn = 0.0f;
                turning->m_dwTurnStamp = CCtlAvtShow::kTurnOff;
            }
        m_zoom.turning = -1;
        m_zoom.Shrink(CShopTileZoom::SET_SUIT, tile);
        return;
    }
    if (CCtlAvtShow* show = m_suitShow[size_t(tile)])
        show->StartTurnTimer(10);
    m_zoom.turning = tile;
    m_zoom.Grow(CShopTileZoom::SET_SUIT, tile);
}
