#pragma once
// Base of every game state: the phase machine (picture folders and the loading thread, building
// on the main thread, running, leaving) and the loading pictures.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

class CMsg;

class IState {
public:
    enum EPhase { PHASE_LOADING = 0, PHASE_LOADED = 1, PHASE_RUNNING = 2, PHASE_LEAVING = 3, PHASE_LEFT = 4 };
    static constexpr size_t kThreadErrorSize = 128;

    IState() = default;
    IState(const IState&) = delete;
    IState& operator=(const IState&) = delete;

    // Main thread, just before the loading thread starts.
    virtual void LoadPicFolders() {}
    // On the loading thread: the state's data and screen layouts.
    virtual void Load2DInterface() {}
    // Main thread, once after the loading thread has ended.
    virtual void Initialize() = 0;
    // Main thread, when the state leaves.
    virtual void UnloadPicFolders() = 0;
    // Main thread, every frame while running.
    virtual void MainStep() = 0;
    virtual void OnBack() {}
    // Waits for a loading thread that still runs (derived destructors should not have to).
    virtual ~IState();
    virtual void OnNetMsg(CMsg* msg) {}
    virtual void Render() = 0;
    virtual void RenderOverlay() = 0;
    virtual bool IsLoading() const;
    virtual bool IsBusy() const { return IsLoading(); }
    // Every frame of phase 0, before the loading thread is started or polled.
    virtual void OnLoadingPoll() {}
    virtual void OnSpare() {}

    // The phase machine; once per frame for the current state, once more for a leaving state.
    void Update();
    int GetPhase() const { return m_phase; }
    void SetPhase(int phase) { m_phase = phase; }

    // Blocks until a running loading thread has ended (shutdown, or replacing a busy state).
    // The state stays loading until its next Update takes up the end of the thread.
    void WaitForLoadingThread();

    // The process-wide loading-thread error text, cut to at most 127 bytes (never inside a
    // double-byte character).
    static void SetThreadError(const char* text);
    static const char* GetThreadError();

    // Draws loading picture `index` at its own size on the 800 x 600 screen and presents it.
    // h: 0 left, 2 right, else centred; v: 0 top, 8 bottom, else centred.
    void DrawLoadingPicture(size_t index, int h, int v);
    // Screen corners (x, y, u, v) of a picture placed as DrawLoadingPicture places it.
    static void PlaceLoadingPicture(int width, int height, int texWidth, int texHeight, int h, int v,
                                    float corners[4][4]);

    // The state's expression listeners, called with (seat, index of the chat's expression table):
    // a song screen shows a player's expression over its dancer.
    using ExpressionListener = std::function<void(int seat, int index)>;
    void AddExpressionListener(ExpressionListener listener) { m_expressionListeners.push_back(std::move(listener)); }
    void NotifyExpression(int seat, int index) const
    {
        for (const ExpressionListener& listener : m_expressionListeners)
            listener(seat, index);
    }
    size_t ExpressionListenerCount() const { return m_expressionListeners.size(); }

    // Frame count of an animated 2D item picture; stores its frame time.
    int GetItemAnimInfo(uint32_t itemId);
    uint32_t GetItemAnimFrameTime() const { return m_itemAnimFrameTime; }

protected:
    std::vector<uint32_t> m_loadingPics; // texture handles, filled by the derived constructor
    uint32_t m_itemAnimFrameTime = 0;
    std::vector<ExpressionListener> m_expressionListeners;

private:
    void StartLoadingThread();
    void RunLoadingThread();

    std::thread m_thread;
    std::atomic<bool> m_threadEnded{false};
    bool m_threadOpen = false; // a loading thread was started and its end not yet taken up
    int m_phase = PHASE_LOADING;
};
