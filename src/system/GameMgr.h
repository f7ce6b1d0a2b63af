#pragma once
// The game side of the client as the system root sees it: initialised in the first start-up
// stage, run once per frame, shut down with the system root. One instance in its slot.
#include <string>

class IGameMgr {
public:
    IGameMgr();          // stores the slot
    virtual ~IGameMgr(); // clears the slot
    IGameMgr(const IGameMgr&) = delete;
    IGameMgr& operator=(const IGameMgr&) = delete;

    static IGameMgr* Get();

    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void Frame() = 0;
    virtual void SaveScreenshot(const std::string& folder, const std::string& extension) = 0;
    virtual void SetRecording(bool on) = 0;
};
