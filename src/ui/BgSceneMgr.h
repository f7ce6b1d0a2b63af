#pragma once
// The 2D backgrounds under the screens of some states (lobby, match lobby, teaching, shop;
// server selection and the rooms have backgrounds without a layout). Whenever a state is
// requested the same number is requested here, and the next frame, before the state manager's,
// replaces the background. The game manager owns the holder; it lives in a process-wide slot.

class CBgScene;

class CBgSceneMgr {
public:
    CBgSceneMgr();
    ~CBgSceneMgr();
    CBgSceneMgr(const CBgSceneMgr&) = delete;
    CBgSceneMgr& operator=(const CBgSceneMgr&) = delete;

    static CBgSceneMgr* Get();

    // Requests the background of a state number under the state manager's rule: only while
    // connected, except 1 (login) at any time and 17 (web) from the login.
    void ChangeScene(int number);
    // Requests the login's background (asked once at start-up).
    void RequestLogin();
    // Replaces the background when another number was requested, then steps the current one.
    void Update();
    // Deletes the old and the current background (the game manager's shutdown).
    void ReleaseScenes();

    int GetCurrent() const { return m_current; }
    int GetRequested() const { return m_requested; }
    int GetPrevious() const { return m_previous; }
    CBgScene* GetScene() const { return m_scene; }

    // The background of a state number, or null for the numbers that have none.
    static CBgScene* CreateScene(int number);

private:
    CBgScene* m_scene = nullptr;
    int m_current = 0;
    int m_requested = 0;
    int m_previous = 0;
    CBgScene* m_old = nullptr;
};
