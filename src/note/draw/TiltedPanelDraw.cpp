// The board of the tilted panel: two board pictures over the screen rows 200 to 600, each
// scrolling with the song's tempo (the first toward the viewer, the second away), wrapping
// around, with a band above row 200 that fades out toward the far end of the panel.
#include "2DControl/batch/2DElement.h"
#include "note/engine/ItemDistortion.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;

namespace {

enum EBoardDistortion { BOARD_PLAIN, BOARD_WAVE, BOARD_SQUEEZE };

int PictureWidth(uint32_t texture)
{
    CTextureMgr* mgr = CTextureMgr::Get();
    return mgr ? static_cast<int>(mgr->GetWidth(texture)) : 0;
}

uint32_t WithAlpha(uint32_t alpha) { return (alpha << 24) | 0x00FFFFFFu; }

} // namespace

int CNewNote::BoardDistortion() const
{
    if (m_itemStart == 0)
        return BOARD_PLAIN;
    if (m_itemKind == 3 || m_itemKind == 101 || m_itemKind == 107)
        return BOARD_WAVE;
    return m_itemKind == 105 ? BOARD_SQUEEZE : BOARD_PLAIN;
}

// One piece of a layer at x: plainly (one colour through DrawPic, a fade through DrawPicEx), or
// through one strip under the item battle's wave or squeeze, keeping its corner colours.
void CNewNote::DrawTiltedPiece(uint32_t pic, float x, float y, const SRectI& source, const uint32_t corners[4],
                               int distortion)
{
    if (distortion == BOARD_WAVE) {
        const plat::math::Matrix m = note::ItemWaveMatrix(ReadClock() - m_itemStart, 10);
        Ctl2D::DrawPicStrips(pic, source, x, y, 1, corners, &m);
        return;
    }
    if (distortion == BOARD_SQUEEZE) {
        const float s = note::ItemSqueezeScale(ReadClock() - m_itemStart);
        const float cx = static_cast<float>(m_panelX) + static_cast<float>(PictureWidth(pic)) / 2;
        const plat::math::Matrix m = note::ScaleAboutPoint(1, s, s, cx, 300);
        Ctl2D::DrawPicStrips(pic, source, x, y, 1, corners, &m);
        return;
    }
    if (corners[0] == corners[2])
        m_drawElement->DrawPic(x, y, pic, &source, corners[0]);
    else
        m_drawElement->DrawPicEx(x, y, pic, &source, corners);
}

// A piece of layer 0 or 1: at x 0, or in the new-lean mode on the three boards. The item battle
// puts its own boards there (board 2 with 1 and 4 beside it, board 3 on the second layer), all
// three under a distortion, else each unless hidden.
void CNewNote::DrawTiltedLayerPiece(int layer, uint32_t pic, float y, const SRectI& source, const uint32_t corners[4],
                                    int distortion, bool itemBattle)
{
    if (!IsNewLean()) {
        DrawTiltedPiece(pic, 0, y, source, corners, distortion);
        return;
    }
    if (!itemBattle) {
        DrawNewLeanBoards(y, source, corners, true);
        return;
    }
    const SPanelMove& p = m_panel;
    const float xs[3] = {p.centreX, p.leftX, p.rightX};
    const int hidden[3] = {p.hidden[1], p.hidden[0], p.hidden[2]};
    static const char* const kFirst[3] = {"notes_board2.png", "notes_board1.png", "notes_board4.png"};
    for (int i = 0; i < 3; ++i) {
        if (distortion == BOARD_PLAIN && hidden[i])
            continue;
        const uint32_t board = layer == 1 || distortion != BOARD_PLAIN ? pic : GetPicture(kFirst[i]);
        DrawTiltedPiece(board, xs[i], y, source, corners, distortion);
    }
}

void CNewNote::DrawTiltedLayers(uint32_t first, int firstRight, bool itemBattle)
{
    const uint32_t transparence = static_cast<uint32_t>(Context().Transparence()) & 0xFF;
    const uint32_t boardAlpha = transparence * 255 / 256;
    const uint32_t c = WithAlpha(boardAlpha), w = WithAlpha(0);
    const int distortion = itemBattle ? BoardDistortion() : BOARD_PLAIN;
    const uint32_t second = GetPicture("notes_board3.png");
    const uint32_t pics[2] = {first, second};
    const int rights[2] = {firstRight, PictureWidth(second)};
    for (int layer = 0; layer < 2; ++layer) {
        const uint32_t pic = pics[layer];
        const int b = m_scrollBottom[layer], top = 0, right = rights[layer];
        if (600 - b < 200) {
            // The fade band is cut in two at the wrap: its edge alpha follows the ramp from 0 at
            // row 0 to the board alpha at row 200.
            const uint32_t f = WithAlpha(boardAlpha * static_cast<uint32_t>(600 - b) / 200);
            const uint32_t solid[4] = {c, c, c, c}, lower[4] = {f, f, c, c}, upper[4] = {w, w, f, f};
            DrawTiltedLayerPiece(layer, pic, 200, SRectI{0, top + b - 400, right, b}, solid, distortion, itemBattle);
            DrawTiltedLayerPiece(layer, pic, static_cast<float>(600 - b), SRectI{0, top, right, top + b - 400}, lower,
                                 distortion, itemBattle);
            DrawTiltedLayerPiece(layer, pic, 0, SRectI{0, b, right, 600}, upper, distortion, itemBattle);
        } else {
            const uint32_t solid[4] = {c, c, c, c}, fade[4] = {w, w, c, c};
            DrawTiltedLayerPiece(layer, pic, static_cast<float>(600 - b), SRectI{0, top, right, b}, solid, distortion,
                                 itemBattle);
            DrawTiltedLayerPiece(layer, pic, 200, SRectI{0, b + 199, right, 600}, solid, distortion, itemBattle);
            DrawTiltedLayerPiece(layer, pic, 0, SRectI{0, b, right, 200 + b}, fade, distortion, itemBattle);
        }
    }
}

void CNewNote::DrawTiltedPanel(int selector)
{
    const char* name = selector == 8 ? "six_notes_board2.png" : selector == 1 || selector == 15 ? "notes_board2.png" : "";
    StepNewLeanPanels();
    const bool itemBattleRect = Context().GameMode() == 5;
    const int right = PictureWidth(GetPicture(itemBattleRect ? "notes_board5.png" : "notes_board2.png"));
    DrawTiltedLayers(GetPicture(name), right, false);
}
