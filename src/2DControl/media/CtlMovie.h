#pragma once
// A still picture where a movie would play (layout node Movie). With movie playback switched
// on at launch it keeps a worker thread, a stop signal and the movie's name for playback;
// the worker has nothing to play and ends at once, and is always joined.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlMovie : public CCtlStatic {
public:
    static constexpr size_t kNameBytes = 260; // including the terminating zero

    CCtlMovie() = default;
    ~CCtlMovie() override;

    bool Create(const char* picName, const char* movieName, const SRectI* rect, CCtlBase* parent);
    bool HasWorker() const { return m_worker.joinable(); }
    const std::string& GetMovieName() const { return m_movieName; }

    bool OnInput(const SInputEvent&) override { return true; }
    void UpdateInput() override { std::lock_guard<std::mutex> lock(m_lock); }
    bool Draw(C2DElement* parent) override;

private:
    static void Worker(CCtlMovie* movie);

    std::thread m_worker;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::string m_movieName;
    STexRect m_still;
};

} // namespace Ctl2D
