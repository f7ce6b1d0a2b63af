#pragma once
// The client of the optional recommendation library, which proposes items for the shop. Absent
// library: the client runs without recommendations. Single instance, process-wide slot.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {
class OptionalLibrary;
}

class CRecommendClient {
public:
    // The library's entry points (C calling convention).
    struct SApi {
        int (*Init)() = nullptr;
        int (*LogIn)(const void* record, uint32_t size) = nullptr;
        // Writes a text of blank-separated ids (allocated with malloc) and its length.
        int (*Recommend)(const void* record, uint32_t size, int number, const char* text, int mode, char** out, int* outLength) = nullptr;
        void (*LogOut)() = nullptr;
        void (*Exit)() = nullptr;
        void (*FreeText)(char* text) = nullptr; // optional: free() when absent
    };

    // Loads the library from the program folder (setting "recommend.library", default
    // "vodiduvizazirodu.dll", looked for as "<program folder>/vodiduvizazirodu.so") and
    // initialises it once.
    CRecommendClient();
    // A client on the given entry points (tests).
    explicit CRecommendClient(const SApi& api);
    ~CRecommendClient();
    CRecommendClient(const CRecommendClient&) = delete;
    CRecommendClient& operator=(const CRecommendClient&) = delete;

    static CRecommendClient* Get();

    // The own player's record that the log-in and the recommendations send.
    void SetPlayerRecord(std::vector<uint8_t> record);
    // Starts the log-in thread once per run.
    void StartLoginThread();
    // 0 when ids were appended to `ids`, -1 otherwise.
    int Recommend(const char* text, int number, std::vector<uint32_t>& ids);
    void LogOut();
    void Shutdown();

    bool IsLoggedIn() const { return m_bLoggedIn.load() != 0; }
    bool HasLibrary() const { return m_api.Recommend != nullptr; }

private:
    void Start();

    std::atomic<uint8_t> m_bLoggedIn{0};
    std::thread m_thread;
    bool m_bThreadStarted = false;
    std::unique_ptr<plat::OptionalLibrary> m_pLibrary;
    SApi m_api;
    std::vector<uint8_t> m_vRecord;
    bool m_bExited = false;
};
