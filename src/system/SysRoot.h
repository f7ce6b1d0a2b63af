#pragma once
// The single object that owns the life of the client: creates every manager in a fixed order,
// runs the two start-up stages, drives the message loop and the frame, and tears everything
// down in fixed orders. Its log events name the file ".\system\SysRoot".
#include <cstdint>

namespace plat {
class Window;
}
class CWindowWnd;
class CLogMgr;

class CSysRoot {
public:
    // What a test can watch: each manager created or destroyed and each step of the start-up
    // stages, the frame and the shutdown, by name, in order (`performed`: false when the step's
    // manager is not in this client yet).
    enum class EEvent { Create, Destroy, Startup1, Startup2, Frame, Shutdown };
    using Observer = void (*)(EEvent event, const char* name, bool performed);
    static void SetObserver(Observer observer);

    CSysRoot();          // stores the slot, zeroes every field
    virtual ~CSysRoot(); // destroys the main window and the log manager when still there

    static CSysRoot* Get();

    // The whole life of the client. A program exception leaves at once (no shutdown); any other
    // exception runs Shutdown and DestroyManagers and goes on.
    void Run();

    virtual void SetActive(bool active);
    // Called by the window when the system cursor would be set; the game draws its own.
    virtual void OnSetCursor();
    virtual void RunLoop();
    virtual void CreateManagers();
    virtual void DestroyManagers();

    void Startup1();
    // Loads "logo.png" of "Datas.bin" (keeping a reference until the first loop pass) and shows
    // it once over the whole 800 x 600 screen while the client starts.
    void LoadLogo();
    void DrawLogo();
    uint32_t GetLogoTexture() const { return m_logoTexture; }
    void Startup2();
    void Frame();
    void Shutdown();
    static void TimerProc(plat::Window* window, uint32_t id);

    bool IsActive() const { return m_active != 0; }
    int GetStartupStage() const { return m_startupStage; }
    CWindowWnd* GetWindowWnd() const { return m_pWindow; }
    CLogMgr* GetLogMgr() const { return m_pLogMgr; }

    // Kept by the system root; the manager table creates and destroys them.
    CWindowWnd* m_pWindow = nullptr;
    CLogMgr* m_pLogMgr = nullptr;

protected:
    // One pass of the loop: false when WM_QUIT arrived.
    bool LoopPass();
    void ReleaseLogo();

    int m_active = 0;
    uint32_t m_logoTexture = 0;
    int m_startupStage = 0;
};
