/*
 * Shows a server announcement as a line of text that scrolls out to the left from behind a scroll
 * picture. OnNetMsg passes a banner message to OnBanner, which sets the kind and hands the built
 * sentence to SetText to start the run. Render then works out the offset from the clock on each
 * call, draws, and lets EndOfPass count passes and stop the banner. InitFont supplies the font
 * used for both measuring and drawing, so it belongs before the first message.
 */
#include "dialog/notice/BannerMgr.h"

#include <cstdio>

#include "2DControl/batch/2DBatch.h"
#include "dialog/notice/NoticeContext.h"
#include "dialog/notice/NoticeFields.h"
#include "dialog/notice/NoticeLine.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/FontMgr.h"
#include "system/render/UIPicMgr.h"

namespace {
CBannerMgr* g_banner = nullptr;

// The sizes and the order of the reads in OnBanner together follow the message's layout, so they
// have to change with it.
constexpr size_t kNameField = 20;
constexpr size_t kTextField = 260;
constexpr uint32_t kWhite = 0xFFFFFFFF;

struct SBannerColours {
    uint32_t text, shadow;
};
// By kind - 1.
constexpr SBannerColours kColours[CBannerMgr::kKindCount] = {
    {0xFFFFFFFF, 0xFF8E0072}, {0xFFFFFFFF, 0xFF900000}, {0xFFFFFFFF, 0xFF000000},
    {0xFFFFFC0A, 0xFFFF0042}, {0xFFFFFFFF, 0xFF43004D}, {0xFFFFFFFF, 0xFF900000},
    {0xFFFFFFFF, 0xFF900000}, {0xFFFFFFFF, 0xFF900000}, {0xFFFFFFFF, 0xFFFFE539},
};

// Gameplay and replay: nothing of the banner is drawn there.
bool IsHiddenState(int state)
{
    return (state >= 10 && state <= 13) || state == 18 || state == 19;
}

// A frame's texture coordinates: its rectangle inside the texture's surface, or the defaults.
Ctl2D::SRectF FrameUv(const STexRect& frame, float defaultRight, float defaultBottom)
{
    // Divides the frame's pixel rectangle by the surface size: a right edge of 336 on a surface
    // 512 wide gives 0.65625. A surface without width or height falls back to the defaults, which
    // avoids dividing by zero.
    CTextureMgr* textures = CTextureMgr::Get();
    if (frame.rectFlag && textures && frame.handle) {
        const float w = static_cast<float>(textures->GetSurfaceWidth(frame.handle));
        const float h = static_cast<float>(textures->GetSurfaceHeight(frame.handle));
        if (w > 0.0f && h > 0.0f)
            return {frame.left / w, frame.top / h, frame.right / w, frame.bottom / h};
    }
    return {0.0f, 0.0f, defaultRight, defaultBottom};
}

const STexRect& FrameAt(const std::vector<STexRect>& frames, uint32_t index)
{
    // Static, so the reference returned for an empty list stays valid after the call.
    static const STexRect none{};
    // The remainder keeps the index valid even if a refreshed list is shorter than the one the
    // index was counted on.
    return frames.empty() ? none : frames[index % frames.size()];
}
} // namespace

CBannerMgr::CBannerMgr() { g_banner = this; }

CBannerMgr::~CBannerMgr()
{
    // If a newer manager has registered itself since, its pointer is left in place.
    if (g_banner == this)
        g_banner = nullptr;
}

CBannerMgr* CBannerMgr::Get() { return g_banner; }

void CBannerMgr::InitFont()
{
    if (CFontMgr* fonts = CFontMgr::Get())
        m_font = fonts->GetFont("SimSun", 0, 14, 400, false);
}

void CBannerMgr::OnNetMsg(CMsg* msg)
{
    if (msg && msg->GetID() == kMsgBanner)
        OnBanner(msg);
}

// Joins the names and the text with the wording of the kind: kind 5 with A, B and T gives
// 玩家A召唤玩家B：T. An unknown kind returns an empty string before the joints, still null then, can be
// used, and SetText refuses an empty string.
std::string CBannerMgr::BuildSentence(int32_t kind, const std::string& first, const std::string& second,
                                      const std::string& text)
{
    const char* joint = nullptr;
    const char* said = nullptr;
    switch (kind) {
    case 1: case 6: case 7: case 8: case 9:
        joint = "对玩家";
        said = "告白说：";
        break;
    case 2:
        joint = "和玩家";
        said = "喜结连理：";
        break;
    case 3: case 4:
        joint = "对玩家";
        said = "说：";
        break;
    case 5:
        joint = "召唤玩家";
        said = "：";
        break;
    default:
        return std::string();
    }
    return std::string("玩家") + first + joint + second + said + text;
}

void CBannerMgr::OnBanner(CMsg* msg)
{
    static const char* const kFunction = "CBannerMgr::OnBanner";
    msg->Clear();
    int32_t result = 0, kind = 0;
    MsgReadInt(*msg, result);
    // A nonzero result ends here, before any state changes, so a running banner carries on.
    if (result != 0)
        return;
    MsgReadInt(*msg, kind);
    // Read into separate variables because the order in which function arguments are evaluated is
    // not fixed, and these reads must follow the message.
    const std::string first = ReadNoticeField(*msg, kNameField, kFunction);
    const std::string second = ReadNoticeField(*msg, kNameField, kFunction);
    const std::string text = ReadNoticeField(*msg, kTextField, kFunction);
    if (kind < 1 || kind > kKindCount) {
        // The running banner keeps its frame lists and colours.
        NoticeLogWarning(kFunction, "banner kind " + std::to_string(kind) + " is outside 1 to 9; ignored");
        return;
    }
    // Stored from 0, while messages and file names count from 1: kind 8 is index 7 here.
    m_backKind = m_scrollKind = kind - 1;
    SetText(BuildSentence(kind, first, second, text).c_str());
}

// Starts a text from its first pass and returns whether it did. There is no queue: a new text
// replaces one still running. Null or empty text returns before anything changes.
bool CBannerMgr::SetText(const char* text)
{
    if (!text || !*text)
        return false;
    m_text = text;
    const int32_t width = NoticeTextWidth(m_font, m_text.data(), static_cast<int32_t>(m_text.size()));
    if (width == 0)
        return false;
    m_width = width;
    const uint32_t now = NoticeNow();
    m_startTime = now;
    m_offset = 0;
    m_active = 1;
    m_lastFrameTime = now;
    m_passes = 0;
    m_backFrame = m_scrollFrame = 0;
    return true;
}

void CBannerMgr::RefreshPics()
{
    // Only the running kind's lists are drawn, so only they are looked up each frame.
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    // The lists are read from the UI package; the thread's own package is given back after.
    std::string previous;
    // The current package is restored only if there was one before the switch.
    const bool hadPackage = GetCurrentPackage(previous);
    SetCurrentPackage(CUIPicMgr::kPackage);
    char name[64];
    std::snprintf(name, sizeof name, "Item2D_Pack\\BannerBack%d.an", m_backKind + 1);
    pics->GetAnimPic(name, &m_backFrames[m_backKind]);
    std::snprintf(name, sizeof name, "Item2D_Pack\\BannerScroll%d.an", m_scrollKind + 1);
    pics->GetAnimPic(name, &m_scrollFrames[m_scrollKind]);
    if (hadPackage)
        SetCurrentPackage(previous.c_str());
}

void CBannerMgr::DrawBackground()
{
    Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch();
    const STexRect& frame = FrameAt(m_backFrames[m_backKind], m_backFrame);
    if (batch)
        batch->DrawPic({0.0f, 20.0f, 336.0f, 58.0f}, 0, FrameUv(frame, 0.65625f, 0.59375f), frame.handle, kWhite,
                       nullptr);
}

void CBannerMgr::DrawText()
{
    Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch();
    if (!batch)
        return;
    // The part of the text that has come out of the scroll so far, in whole characters.
    const size_t shown = m_offset >= m_width ? m_text.size() : NoticeFittingLength(m_font, m_text, m_offset);
    // Nothing is drawn until the first whole character has come out.
    if (shown == 0)
        return;
    // The right edge stays at the scroll while the left edge moves away from it, so at offset 100
    // the strip is 100 pixels wide and starts with the first character.
    Ctl2D::SRectI rect{kScrollX - m_offset, 21, kScrollX, 57};
    if (m_backKind == 7)
        rect.left -= 29;
    const SBannerColours& colours = kColours[m_backKind];
    batch->DrawString(rect, 0, m_font, m_text.c_str(), static_cast<int32_t>(shown), CNoticeLine::kTextFormat,
                      colours.text, 1, colours.shadow, nullptr);
}

void CBannerMgr::DrawScroll()
{
    Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch();
    if (!batch)
        return;
    const STexRect& frame = FrameAt(m_scrollFrames[m_scrollKind], m_scrollFrame);
    Ctl2D::SRectF uv = FrameUv(frame, 0.53125f, 0.9375f);
    Ctl2D::SRectF dest{302.0f, 9.0f, 370.0f, 69.0f};
    // Index 6 is message kind 7 and index 5 is kind 6; their pictures need other rectangles, and
    // kind 6 also takes the texture's full width.
    if (m_scrollKind == 6) {
        dest = {282.0f, 4.0f, 423.0f, 81.0f};
    } else if (m_scrollKind == 5) {
        dest = {302.0f, 9.0f, 362.0f, 86.0f};
        uv.right = 1.0f;
    }
    batch->DrawPic(dest, 0, uv, frame.handle, kWhite, nullptr);
}

void CBannerMgr::EndOfPass(uint32_t now)
{
    // The text starts at kScrollX - m_offset, so beyond this sum its right end has passed x = 0
    // and it has left the screen.
    if (m_offset <= m_width + kScrollX)
        return;
    ++m_passes;
    m_offset = 0;
    m_startTime = now;
    if (m_passes < kPassCount)
        return;
    m_active = 0;
    m_backFrame = m_scrollFrame = 0;
    m_passes = 0;
    if (!m_ownPending)
        return;
    // Cleared before sending, so the message goes out once at most for each time the flag is set.
    m_ownPending = 0;
    CInstanceMgr* inst = CInstanceMgr::Get();
    if (INetHandler* net = inst ? inst->GetNetHandler() : nullptr)
        net->Send(CMsg(kMsgBannerDone), 1, 0);
}

void CBannerMgr::Render()
{
    if (!m_active)
        return;
    const uint32_t now = NoticeNow();
    m_offset = NoticeScrollOffset(now, m_startTime);
    // Only the drawing is skipped in these states. The offset and EndOfPass still run, so the
    // banner can finish unseen.
    if (!IsHiddenState(NoticeCurrentState())) {
        const auto& back = m_backFrames[m_backKind];
        const auto& scroll = m_scrollFrames[m_scrollKind];
        // Both lists must have frames, since each size is used as a divisor. They are empty until
        // RefreshPics has filled them, so a kind's first frame is drawn without advancing.
        if (!back.empty() && !scroll.empty() && now - m_lastFrameTime >= kFrameInterval) {
            m_backFrame = (m_backFrame + 1) % back.size();
            m_scrollFrame = (m_scrollFrame + 1) % scroll.size();
            m_lastFrameTime = now;
        }
        RefreshPics();
        // Drawn from back to front: the scroll comes last and covers the edge where the text
        // emerges.
        DrawBackground();
        DrawText();
        DrawScroll();
    }
    EndOfPass(now);
}

// Releases the texture of each frame and empties the lists of all kinds, so a second call finds
// nothing to release. Drawing copes with empty lists, and RefreshPics fills the running kind's
// again.
void CBannerMgr::ReleasePics()
{
    CTextureMgr* textures = CTextureMgr::Get();
    for (int k = 0; k < kKindCount; ++k) {
        for (auto* list : {&m_backFrames[k], &m_scrollFrames[k]}) {
            if (textures)
                for (const STexRect& frame : *list)
                    if (frame.handle)
                        textures->ReleaseTexture(frame.handle);
            list->clear();
        }
    }
}
