#pragma once
// The super-call announcement (2125, and 2134 with its particle effect): one player's message to
// another, shown in the super-call pop-up that slides in (28 steps of 2 from 755 to 700, one per
// 5 ms at most), holds 15 s and fades out (alpha 255 to 0, one per 5 ms at most), then closes.
// The pop-up lives in the state manager's super-call slot; a new announcement replaces (and
// deletes) the open one. It is made through the UI manager's dialog maker `superCall`. One
// instance, reached through its slot.
#include <cstdint>
#include <string>

class CMsg;
class IStateDialog;
class ISuperCallSteps;

class CSuperCallMgr {
public:
    enum ETimeline : uint8_t { kIdle = 0, kSliding = 1, kHolding = 2, kFading = 3, kDone = 4 };
    static constexpr uint16_t kMsgSuperCall = 2125;
    static constexpr uint16_t kMsgSuperCallEffect = 2134;
    static constexpr float kSlideStart = 755.0f;
    static constexpr float kSlideEnd = 700.0f;
    static constexpr uint32_t kStepInterval = 5;
    static constexpr uint32_t kHoldTime = 15000;

    CSuperCallMgr();
    ~CSuperCallMgr(); // clears the slot
    CSuperCallMgr(const CSuperCallMgr&) = delete;
    CSuperCallMgr& operator=(const CSuperCallMgr&) = delete;
    static CSuperCallMgr* Get();

    // SimSun, height 14, weight 700.
    void InitFont();
    void OnNetMsg(CMsg* msg);
    // sourceKind: 0 for 2125, 1 for 2134.
    void OnSuperCall(CMsg* msg, int sourceKind);
    // The timeline step, once a frame.
    void Update();
    // At shutdown: the timeline stops, so nothing drives a pop-up once the interface is gone.
    void Shutdown();

    uint8_t GetTimeline() const { return m_timeline; }
    float GetSlidePosition() const { return m_slide; }
    int GetAlpha() const { return m_alpha; }
    const std::string& GetHeading() const { return m_heading; }
    const std::string& GetMessage() const { return m_message; }
    uint8_t GetColour() const { return m_colour; }
    uint8_t GetStyle() const { return m_style; }
    uint32_t GetFont() const { return m_font; }

    // The pop-up in the super-call slot, or null.
    static IStateDialog* GetDialog();

private:
    void OpenDialog(int sourceKind);
    static ISuperCallSteps* GetSteps();
    bool Tick(uint32_t* last, uint32_t now);

    uint8_t m_timeline = kIdle;
    float m_slide = kSlideStart;
    uint32_t m_holdStart = 0;
    int m_alpha = 255;
    uint32_t m_font = 0;
    uint8_t m_colour = 0;
    uint8_t m_style = 0;
    std::string m_heading;
    std::string m_message;
    // The two 5 ms intervals, shared by all announcements.
    uint32_t m_slideTick = 0;
    uint32_t m_fadeTick = 0;
};
