/*
 * Binds the entry points of an optional library and drives them through initialise, log in,
 * recommend, log out and exit. The log-in runs on its own thread and raises an atomic flag, and
 * requests are refused until that flag is set. The player record is shared with the thread without
 * a lock, so it has to be set before the log-in starts. Each entry point is tested before it is
 * called, which lets the client run with none at all.
 */
#include "system/services/RecommendClient.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/OptionalLibrary.h"
#include "platform/Settings.h"

namespace {
CRecommendClient* g_pRecommend = nullptr;
constexpr int kMaxText = 64 * 1024;   // longest answer read
constexpr size_t kMaxIds = 4096;      // most ids taken from one answer
} // namespace

CRecommendClient::CRecommendClient() : m_pLibrary(std::make_unique<plat::OptionalLibrary>())
{
    g_pRecommend = this;
    std::string name = plat::GetSettings().GetString("recommend.library", "vodiduvizazirodu.dll");
    if (m_pLibrary->Load(name)) {
        auto sym = [&](const char* n) { return m_pLibrary->GetSymbol(n); };
        m_api.Init = reinterpret_cast<int (*)()>(sym("ZQRecommendInit"));
        m_api.LogIn = reinterpret_cast<int (*)(const void*, uint32_t)>(sym("LogIn"));
        m_api.Recommend = reinterpret_cast<decltype(m_api.Recommend)>(sym("Recommend"));
        m_api.LogOut = reinterpret_cast<void (*)()>(sym("LogOut"));
        m_api.Exit = reinterpret_cast<void (*)()>(sym("ZQRecommendExit"));
        m_api.FreeText = reinterpret_cast<void (*)(char*)>(sym("RecommendFreeText"));
        // The text-freeing function is left out of this test because free() takes its place when
        // it is missing.
        if (!m_api.Init || !m_api.LogIn || !m_api.Recommend || !m_api.LogOut || !m_api.Exit)
            m_api = SApi{}; // an incomplete library is not used at all
    }
    Start();
}

CRecommendClient::CRecommendClient(const SApi& api) : m_api(api)
{
    g_pRecommend = this;
    Start();
}

void CRecommendClient::Start()
{
    if (m_api.Init)
        m_api.Init();
}

CRecommendClient::~CRecommendClient()
{
    Shutdown();
    if (g_pRecommend == this)
        g_pRecommend = nullptr;
}

CRecommendClient* CRecommendClient::Get() { return g_pRecommend; }

void CRecommendClient::SetPlayerRecord(std::vector<uint8_t> record)
{
    // Once the thread has started, a new record is ignored: replacing the vector could free the
    // bytes the log-in is reading.
    if (!m_bThreadStarted)
        m_vRecord = std::move(record);
}

void CRecommendClient::StartLoginThread()
{
    if (m_bThreadStarted || !m_api.LogIn)
        return;
    // Set before the thread exists and not reset afterwards, so a later call returns early, even
    // after a log-out.
    m_bThreadStarted = true;
    // The thread only reads the record (not changed once the thread runs) and writes the flag.
    m_thread = std::thread([this] {
        m_api.LogIn(m_vRecord.data(), uint32_t(m_vRecord.size()));
        m_bLoggedIn.store(1);
    });
}

int CRecommendClient::Recommend(const char* text, int number, std::vector<uint32_t>& ids)
{
    if (!m_bLoggedIn.load() || !m_api.Recommend)
        return -1;
    char* out = nullptr;
    int length = 0;
    m_api.Recommend(m_vRecord.data(), uint32_t(m_vRecord.size()), number, text ? text : "", 6, &out, &length);
    if (!out || length <= 0) {
        // An answer with a buffer but no length still has to be freed here.
        if (out)
            m_api.FreeText ? m_api.FreeText(out) : std::free(out);
        return -1;
    }
    // The copy is bounded by the reported length first and then cut at the first zero byte, so the
    // text needs no terminator.
    std::string answer(out, size_t(std::min(length, kMaxText)));
    answer = answer.substr(0, answer.find('\0'));
    m_api.FreeText ? m_api.FreeText(out) : std::free(out);
    std::istringstream in(answer);
    std::string piece;
    size_t taken = 0;
    while (in >> piece && taken < kMaxIds) {
        // Ids are added behind whatever the caller's vector holds; "12 7" appends 12 and 7, and a
        // piece that does not start with a number gives 0.
        ids.push_back(uint32_t(std::atoi(piece.c_str())));
        ++taken;
    }
    return 0;
}

void CRecommendClient::LogOut()
{
    // Waiting for the thread first keeps it from setting the flag again after it is cleared below.
    if (m_thread.joinable())
        m_thread.join();
    if (m_api.LogOut)
        m_api.LogOut();
    m_bLoggedIn.store(0);
}

void CRecommendClient::Shutdown()
{
    // A std::thread that is still joinable when destroyed ends the program, so the destructor
    // relies on this join. It also lets a running log-in finish before the library's exit.
    if (m_thread.joinable())
        m_thread.join();
    // The flag makes a second call harmless, as when the destructor follows an explicit shutdown.
    if (m_api.Exit && !m_bExited) {
        m_api.Exit();
        m_bExited = true;
    }
}
