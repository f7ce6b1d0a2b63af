#pragma once
// The scrolling banner: a decorated strip near the top left that shows one broadcast sentence
// (2055: a confession, a wedding, a summons...) three times in a row, the text coming out of a
// scroll picture at x 336 and moving left one pixel per 20 ms. Nine kinds, each with its own
// background and scroll frame lists ("Item2D_Pack\BannerBack<kind>.an", "BannerScroll<kind>.an"
// in the UI package) and colours. Hidden in the gameplay and replay states, where its passes
// still run. One instance, reached through its slot.
#include <cstdint>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

class CMsg;

class CBannerMgr {
public:
    static constexpr int kKindCount = 9;
    static constexpr uint16_t kMsgBanner = 2055;
    static constexpr uint16_t kMsgBannerDone = 2056;
    static constexpr uint32_t kFrameInterval = 200;
    static constexpr int32_t kScrollX = 336;
    static constexpr int kPassCount = 3;

    CBannerMgr();
    ~CBannerMgr(); // clears the slot
    CBannerMgr(const CBannerMgr&) = delete;
    CBannerMgr& operator=(const CBannerMgr&) = delete;
    static CBannerMgr* Get();

    // SimSun, height 14, weight 400.
    void InitFont();
    void OnNetMsg(CMsg* msg);
    void OnBanner(CMsg* msg);
    // Starts a text (a new one replaces the running one); false when nothing is shown.
    bool SetText(const char* text);
    void Render();
    bool IsBusy() const { return m_active != 0; }
    // Releases the textures of every kept frame and empties the lists.
    void ReleasePics();

    // Set by the dialogs that send a banner request: 2056 goes out when the banner that follows
    // has finished.
    void SetOwnBannerPending(bool on) { m_ownPending = on ? 1 : 0; }
    bool IsOwnBannerPending() const { return m_ownPending != 0; }

    // The sentence of a 2055 by kind; "" for a kind outside 1 to 9.
    static std::string BuildSentence(int32_t kind, const std::string& first, const std::string& second,
                                     const std::string& text);

    const std::string& GetText() const { return m_text; }
    int32_t GetTextWidth() const { return m_width; }
    int32_t GetOffset() const { return m_offset; }
    int GetPasses() const { return m_passes; }
    int GetKindIndex() const { return m_backKind; }
    uint32_t GetBackFrame() const { return m_backFrame; }
    uint32_t GetScrollFrame() const { return m_scrollFrame; }

private:
    void RefreshPics();
    void DrawBackground();
    void DrawText();
    void DrawScroll();
    void EndOfPass(uint32_t now);

    std::string m_text;
    int32_t m_width = 0;
    uint32_t m_startTime = 0;
    uint8_t m_active = 0;
    int32_t m_offset = 0;
    uint32_t m_font = 0;
    int m_passes = 0;
    uint32_t m_lastFrameTime = 0;
    std::vector<STexRect> m_backFrames[kKindCount];
    std::vector<STexRect> m_scrollFrames[kKindCount];
    int m_backKind = 0;
    int m_scrollKind = 0;
    uint32_t m_backFrame = 0;
    uint32_t m_scrollFrame = 0;
    uint8_t m_ownPending = 0;
};
