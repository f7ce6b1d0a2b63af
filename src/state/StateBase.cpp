/*
 * Runs a state from loading to leaving, one step of the phase machine per Update call. Loading
 * waits for the picture preloader, calls LoadPicFolders, runs Load2DInterface on a thread and
 * polls for its end; Initialize then finishes the job on the main thread. The thread reports back
 * through the shared error text and m_threadEnded, which it stores last, so the text is complete
 * once the flag is seen.
 */
#include "state/StateBase.h"

#include <cstring>
#include <exception>
#include <mutex>

#include "state/StateServices.h"
#include "system/base/QelException.h"
#include "system/base/TextCopy.h"

namespace {
// One loading thread runs at a time, so one error text serves all states. It is written only
// by the loading thread and read only after that thread has ended.
char g_threadError[IState::kThreadErrorSize];

void SleepMs(uint32_t ms)
{
    CStateServices& services = GetStateServices();
    if (services.sleep)
        services.sleep(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

IState::~IState()
{
    // Destroying a std::thread that is still joinable terminates the process, so the join must
    // come before the members go.
    WaitForLoadingThread();
    CStateServices& services = GetStateServices();
    if (services.ui)
        services.ui->ClearNames();
    if (services.render)
        for (uint32_t texture : m_loadingPics)
            services.render->ReleaseTexture(texture);
}

// True from the start of the thread until Update has joined it, so it is still false while the
// preloader is being waited for.
bool IState::IsLoading() const
{
    return m_threadOpen;
}

void IState::WaitForLoadingThread()
{
    if (m_thread.joinable())
        m_thread.join();
}

void IState::SetThreadError(const char* text)
{
    CopyTextCut(g_threadError, sizeof(g_threadError), text);
}

const char* IState::GetThreadError()
{
    return g_threadError;
}

void IState::StartLoadingThread()
{
    // Cleared before the thread exists; clearing it afterwards could wipe out the end report of a
    // short load, and Update would poll forever.
    m_threadEnded.store(false);
    m_threadOpen = true;
    m_thread = std::thread([this] { RunLoadingThread(); });
}

void IState::RunLoadingThread()
{
    // Update takes an empty text as success, so the text of an earlier failed load must go first.
    g_threadError[0] = 0;
    try {
        Load2DInterface();
    } catch (const CQelException& e) {
        SetThreadError(e.GetMessage());
    } catch (const std::exception& e) {
        // Any other failure also ends the load with its text instead of ending the process.
        SetThreadError(e.what());
        // what() may be empty, and an empty text would pass for a successful load.
        if (!g_threadError[0])
            SetThreadError("loading failed");
    } catch (...) {
        SetThreadError("loading failed");
    }
    m_threadEnded.store(true);
}

void IState::Update()
{
    switch (m_phase) {
    case PHASE_LOADING: {
        IStatePicPreloader* preloader = GetStateServices().preloader;
        int slot = preloader ? preloader->GetCurrentSlot() : 0;
        int status = preloader ? preloader->GetStatus(slot) : IStatePicPreloader::STATUS_NONE;
        // While pictures are requested the load goes no further. The call that finds them done
        // only marks the slot as loaded, and the next call moves on.
        if (status == IStatePicPreloader::STATUS_REQUESTED) {
            if (preloader->IsDone())
                preloader->SetStatus(slot, IStatePicPreloader::STATUS_LOADED);
            return;
        }
        if (status != IStatePicPreloader::STATUS_NONE && status != IStatePicPreloader::STATUS_LOADED &&
            status != IStatePicPreloader::STATUS_GIVEN_UP)
            return;
        OnLoadingPoll();
        // A load takes at least two calls: one starts the thread, a later one finds it ended.
        // m_threadOpen tells them apart.
        if (!m_threadOpen) {
            LoadPicFolders();
            StartLoadingThread();
            return;
        }
        if (!m_threadEnded.load()) {
            SleepMs(50);
            return;
        }
        WaitForLoadingThread();
        // Cleared before the throw below while the phase is still loading, so a further Update
        // after a failure would start the load over.
        m_threadOpen = false;
        if (g_threadError[0]) {
            // The text is the loading code's own message: it goes in as an argument.
            int line = status == IStatePicPreloader::STATUS_NONE ? 124 : status == IStatePicPreloader::STATUS_LOADED ? 180 : 228;
            ThrowQelException(".\\state\\StateBase", line, "IState::Update", "%s", g_threadError);
        }
        Initialize();
        if (IStateUiHooks* ui = GetStateServices().ui)
            ui->OnStateStep();
        // Set after Initialize, so a SetPhase made inside Initialize is overwritten.
        m_phase = PHASE_LOADED;
        return;
    }
    case PHASE_LOADED:
        if (IStatePicPreloader* preloader = GetStateServices().preloader)
            preloader->OnStateUpdate();
        m_phase = PHASE_RUNNING;
        return;
    case PHASE_RUNNING:
        MainStep();
        return;
    case PHASE_LEAVING:
        UnloadPicFolders();
        m_phase = PHASE_LEFT;
        return;
    default:
        return;
    }
}

void IState::PlaceLoadingPicture(int width, int height, int texWidth, int texHeight, int h, int v, float corners[4][4])
{
    float left, right, top, bottom;
    if (h == 0) {
        left = 0.0f;
        right = static_cast<float>(width);
    } else if (h == 2) {
        left = static_cast<float>(800 - width);
        right = 800.0f;
    } else {
        // Both edges are halved as integers, yet the size is kept: width 401 gives 199 to 600.
        left = static_cast<float>((800 - width) / 2);
        right = static_cast<float>((800 + width) / 2);
    }
    if (v == 0) {
        top = 0.0f;
        bottom = static_cast<float>(height);
    } else if (v == 8) {
        top = static_cast<float>(600 - height);
        bottom = 600.0f;
    } else {
        top = static_cast<float>((600 - height) / 2);
        bottom = static_cast<float>((600 + height) / 2);
    }
    // A picture may fill only part of its texture: 800 of 1024 texels gives u = 0.78125. A texture
    // size of zero gives 0 instead of a division by zero.
    float u = texWidth > 0 ? static_cast<float>(width) / static_cast<float>(texWidth) : 0.0f;
    float w = texHeight > 0 ? static_cast<float>(height) / static_cast<float>(texHeight) : 0.0f;
    // Strip order: top-left, top-right, bottom-left, bottom-right.
    const float values[4][4] = {{left, top, 0.0f, 0.0f}, {right, top, u, 0.0f}, {left, bottom, 0.0f, w}, {right, bottom, u, w}};
    std::memcpy(corners, values, sizeof(values));
}

void IState::DrawLoadingPicture(size_t index, int h, int v)
{
    if (index >= m_loadingPics.size())
        return;
    IStateRenderHooks* render = GetStateServices().render;
    if (!render)
        return;
    int width = 0, height = 0, texWidth = 0, texHeight = 0;
    if (!render->GetPictureSize(m_loadingPics[index], &width, &height, &texWidth, &texHeight))
        return;
    float corners[4][4];
    PlaceLoadingPicture(width, height, texWidth, texHeight, h, v, corners);
    render->DrawScreenQuad(m_loadingPics[index], corners);
}

int IState::GetItemAnimInfo(uint32_t itemId)
{
    struct Row {
        uint32_t first, last;
        int frames;
        uint32_t frameTime;
    };
    static const Row rows[] = {
        {101314, 101314, 6, 400},  {101317, 101317, 10, 200}, {102001, 102001, 10, 200},
        {102003, 102004, 10, 200}, {102017, 102022, 10, 200}, {102025, 102025, 10, 200},
        {102002, 102002, 8, 200},
    };
    // Both ends of a range count, and no ranges overlap, so the row order is free. Item 102018
    // lies in 102017 to 102022 and gives 10 frames with frame time 200.
    for (const Row& row : rows)
        if (itemId >= row.first && itemId <= row.last) {
            m_itemAnimFrameTime = row.frameTime;
            return row.frames;
        }
    // Clears the frame time that an earlier query may have left.
    m_itemAnimFrameTime = 0;
    return 0;
}
