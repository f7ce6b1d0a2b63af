// The overlays the song screen makes in code over the dancers: six gift holders (with, for the
// gift themes 1 to 3, the envelope or flower pictures, counters and gift windows of each slot),
// sixteen layer holders, the name labels and pointers of the six slots, and the overlay
// transform. Each holder sits in the UI sub-layer of its own index, so the overlays of slot k
// draw in layer k. Everything starts hidden; the stage set-up and the frame show it.
#include <cstdio>
#include <iterator>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/batch/2DElement.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/songend/GiftOverlayBuilder.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace gameplay::screen;

CCtlStatic* gameplay::screen::NewHolder(CQelUIMgr& ui, int layer, const SRectI& rect)
{
    CCtlBase* root = ui.GetSubLayer(layer);
    if (!root)
        return nullptr;
    auto* holder = new CCtlStatic;
    if (!holder->Create("empty.an", &rect, root, -1)) {
        delete holder;
        return nullptr;
    }
    holder->SetVisible(false);
    return holder;
}

CCtlLabel* gameplay::screen::NewLabel(const char* picture, const SRectI& rect, CCtlBase* parent)
{
    if (!parent)
        return nullptr;
    auto* label = new CCtlLabel;
    if (!label->Create(picture, &rect, parent, -1)) {
        delete label;
        return nullptr;
    }
    return label;
}

void gameplay::screen::MakeNamePlate(CCtlLabel* name)
{
    if (!name)
        return;
    name->SetFontHeight(14);
    name->SetBold();
    name->SetText("");
    name->SetTextColor(0xFFFFFFFFu);
    name->SetShadowMode(3);
    name->SetShadowColor(0xFF2B2B2Bu);
}

namespace {

// A hidden picture of the gift overlays; `glow` draws it additively (blend pair 4, 1).
CCtlLabel* GiftPicture(const char* picture, const SRectI& rect, CCtlBase* parent, bool glow)
{
    CCtlLabel* label = NewLabel(picture, rect, parent);
    if (label) {
        label->SetVisible(false);
        if (glow)
            label->m_blendDst = 1;
    }
    return label;
}

// A hidden two-digit counter starting at 3; the award scenes set what it shows.
CCtlNumLabel* GiftCount(const char* digits, const SRectI& rect, CCtlBase* parent)
{
    if (!parent)
        return nullptr;
    auto* count = new CCtlNumLabel;
    if (!count->Create(&rect, 3, digits, 2, parent)) {
        delete count;
        return nullptr;
    }
    count->SetVisible(false);
    return count;
}

void HideEach(std::initializer_list<CCtlBase*> controls)
{
    for (CCtlBase* c : controls)
        Show(c, false);
}

} // namespace

void CStateGameplay::CreateSeatOverlays()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    for (int k = 0; k < kSlots; ++k)
        m_ui.giftHolder[k] = NewHolder(*ui, k, SRectI{-50, 100, 50, 200});
    CreateGiftOverlays();
    for (int m = 0; m < int(std::size(m_pPlayerTag)); ++m)
        m_pPlayerTag[m] = NewHolder(*ui, m, SRectI{-50, -50, 50, 0});
    for (int k = 0; k < kSlots; ++k) {
        m_pNameLabel[k] = NewLabel("empty.an", SRectI{-50, -50, 50, 0}, m_pPlayerTag[k]);
        MakeNamePlate(m_pNameLabel[k]);
    }
    {
        CPicFolderScope folder("Arrow\\");
        for (int k = 0; k < kSlots; ++k) {
            m_pSelfArrow[k] = NewLabel("arrow.an", SRectI{-10, -65, 10, -45}, m_pPlayerTag[k]);
            if (m_pSelfArrow[k]) {
                m_pSelfArrow[k]->SetVisible(false);
                m_pSelfArrow[k]->m_stretch = 1;
            }
        }
    }
    ResetCurrentPackage();

    // The overlay transform starts as the identity.
    m_ui.overlayTransform = std::make_shared<C2DElement>();
    if (m_ui.overlayTransform->m_world)
        *m_ui.overlayTransform->m_world = plat::math::Matrix::Identity();
    m_ui.overlayCounter = 0;
}

void CStateGameplay::ReleaseSeatOverlays()
{
    // The seat overlays are the UI manager's and outlive every screen: what the song hung on them
    // would stand over the room's dancers (at the song's last place) and pile up song by song.
    // Deleting a holder deletes its name label, arrow, gift pictures and gift window, and drops
    // their names from the UI manager's tables.
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int m = 0; m < int(std::size(m_pPlayerTag)); ++m) {
        if (ui && m_pPlayerTag[m])
            ui->DeleteSubLayerChild(m, m_pPlayerTag[m]);
        m_pPlayerTag[m] = nullptr;
    }
    for (int k = 0; k < kSlots; ++k) {
        if (ui && m_ui.giftHolder[k])
            ui->DeleteSubLayerChild(k, m_ui.giftHolder[k]);
        m_ui.giftHolder[k] = nullptr;
        m_pNameLabel[k] = nullptr;
        m_pSelfArrow[k] = nullptr;
        m_ui.overlays.gift[k] = gameplay::SGiftOverlay{};
        m_giftOverlay[k] = gameplay::SGiftScene{};
    }
    m_ui.overlays.giftTheme = 0;
}

void CStateGameplay::CreateGiftOverlays()
{
    const int theme = GameplayRoomValues().eventValue;
    m_ui.overlays.giftTheme = 0;
    if (theme < 1 || theme > 3)
        return;
    gameplay::CreateGiftOverlays(m_ui.giftHolder, theme, "GamePlay\\HongBao\\", m_ui.overlays, m_ui.endListened);
    if (m_ui.overlays.giftTheme)
        HandOverGiftControls();
}

void gameplay::CreateGiftOverlays(Ctl2D::CCtlBase* const (&holders)[6], int theme, const std::string& folder,
                                  SSeatOverlays& overlays, std::vector<Ctl2D::CEftBase*>& listened)
{
    constexpr int kSlots = 6;
    overlays.giftTheme = 0;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (theme < 1 || theme > 3 || !ui)
        return;
    overlays.giftTheme = theme;
    const bool envelopes = theme == 1;
    {
        CPicFolderScope pictures(folder.c_str());
        for (int k = 0; k < kSlots; ++k) {
            CCtlBase* holder = holders[k];
            gameplay::SGiftOverlay& g = overlays.gift[k];
            const int glowY[7] = {190, 240, 290, 340, 390, -85, -35};
            for (int i = 0; i < 7; ++i) {
                const int y = glowY[i];
                const SRectI rect = i < 5 ? SRectI{-70, y - 100, 30, y} : SRectI{-65, y - 100, 35, y};
                if ((g.picture[i] = GiftPicture("hongbaoeft.an", rect, holder, true)))
                    g.picture[i]->m_stretch = 1;
            }
            g.burst = GiftPicture("hongbaoupeft.an", SRectI{-115, -256, 131, 0}, holder, true);
            // What the dancer's seat sent, two rows.
            const int sendX[2] = {-168, -118};
            for (int row = 0; row < 2; ++row) {
                const int x = sendX[row];
                if (envelopes) {
                    const SRectI pic{-40, x + 28, 110, x + 278};
                    g.senderPicture[row][0] = GiftPicture("otherdahongbao.an", pic, holder, false);
                    g.senderPicture[row][1] = GiftPicture("otherxiaohongbao.an", pic, holder, false);
                    g.senderCount[row][0] = GiftCount("otherdahongbaonum.an", SRectI{20, x + 40, 170, x + 298}, holder);
                    g.senderCount[row][1] =
                        GiftCount("otherxiaohongbaonum.an", SRectI{10, x + 40, 170, x + 298}, holder);
                } else {
                    const SRectI pic{-70, x - 17, 80, x + 228};
                    g.senderPicture[row][0] = GiftPicture("otherqiaokeli.an", pic, holder, false);
                    g.senderPicture[row][1] = GiftPicture("otherxianhua.an", pic, holder, false);
                    const SRectI num{20, x, 170, x + 258};
                    g.senderCount[row][0] = GiftCount("qiaokelinum.an", num, holder);
                    g.senderCount[row][1] = GiftCount("xianhuanum.an", num, holder);
                }
            }
            // What the seat received, one row per gift.
            const int arrival[5][2] = {{330, 369}, {280, 318}, {230, 267}, {180, 216}, {130, 165}};
            for (int row = 0; row < 5; ++row) {
                const int v = arrival[row][0], w = arrival[row][1];
                if (CCtlLabel* text = g.arrivalText[row] =
                        GiftPicture("empty.an", SRectI{-15, w - 35, 85, w}, holder, false)) {
                    text->SetBold();
                    text->SetTextColor(0xFFE6FF3Fu);
                }
                if (envelopes) {
                    const SRectI num{52, w - 12, 135, w + 30}, pic{-60, w - 55, 100, w + 165};
                    g.arrivalCount[row][0] = GiftCount("mydahongbaonum.an", num, holder);
                    g.arrivalCount[row][1] = GiftCount("myxiaohongbaonum.an", num, holder);
                    g.arrivalPicture[row][0] = GiftPicture("dahongbaoopen.an", pic, holder, false);
                    g.arrivalPicture[row][1] = GiftPicture("xiaohongbaoopen.an", pic, holder, false);
                } else {
                    const SRectI num{20, v - 258, 170, v}, pic{-70, v - 275, 80, v - 30};
                    g.arrivalCount[row][0] = GiftCount("qiaokelinum.an", num, holder);
                    g.arrivalCount[row][1] = GiftCount("xianhuanum.an", num, holder);
                    g.arrivalPicture[row][0] = GiftPicture("otherqiaokeli.an", pic, holder, false);
                    g.arrivalPicture[row][1] = GiftPicture("otherxianhua.an", pic, holder, false);
                }
            }
        }
        // Each slot's gift window goes into its holder; its names carry the slot.
        for (int k = 0; k < kSlots; ++k) {
            char file[96];
            std::snprintf(file, sizeof file, "%s%s%d.xml", folder.c_str(), envelopes ? "WinHonbbao" : "WinLover", k);
            if (holders[k])
                ui->CreateWindowFromXml(holders[k], file);
        }
    }
    for (int k = 0; k < kSlots; ++k) {
        gameplay::SGiftOverlay& g = overlays.gift[k];
        if ((g.smallStart = EffectF("XiaohongbaoStart%d1", k)))
            listened.push_back(g.smallStart);
        if ((g.bigStart = EffectF("DahongbaoStart%d1", k)))
            listened.push_back(g.bigStart);
        g.winBigUp = FindF("WinDaHongbaoup%d", k);
        g.winSmallUp = FindF("WinXiaoHongbaoup%d", k);
        g.bigCount = FindF("dahongbaonum%d", k);
        g.smallCount = FindF("xiaohongbaonum%d", k);
        g.winCrow = FindF("WinWuya%d", k);
        HideEach({g.winBigUp, g.winSmallUp, g.bigCount, g.smallCount, g.winCrow});
        if ((g.crowStart = EffectF("WuyaStart%d", k)))
            listened.push_back(g.crowStart);
    }
}
