/*
 * Queues the names from friend notices until the dialog takes them. OnNetMsg appends at the back,
 * while Front returns a copy and removes nothing, so the reader calls Pop to move on.
 */
#include "data/player/FriendNoticeQueue.h"

#include "data/BodyReader.h"
#include "data/DataNet.h"

namespace {
CFriendNoticeQueue* g_friendNotices = nullptr;
constexpr const char* kFriendNoticeQueueLog = ".\\data\\FriendNoticeQueue";
} // namespace

CFriendNoticeQueue::CFriendNoticeQueue() { g_friendNotices = this; }

CFriendNoticeQueue::~CFriendNoticeQueue()
{
    // A newer instance may have taken the slot; destroying the older one must not empty it.
    if (g_friendNotices == this)
        g_friendNotices = nullptr;
}

CFriendNoticeQueue* CFriendNoticeQueue::Get() { return g_friendNotices; }

void CFriendNoticeQueue::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != kMsgFriendAdded)
        return;
    msg->Clear();
    CBodyReader reader(*msg);
    const std::string whole = reader.Text();
    if (!reader.Ok()) {
        DataLogWarning(kFriendNoticeQueueLog, "CFriendNoticeQueue::OnNetMsg", "friend notice without a name; dropped");
        return;
    }
    // Holds 19 bytes and the terminator; a longer name is cut and logged.
    char name[kNameField];
    CopyGbkFieldLogged(name, sizeof name, whole, kFriendNoticeQueueLog, "CFriendNoticeQueue::OnNetMsg");
    m_names.emplace_back(name);
}

std::string CFriendNoticeQueue::Front() const { return m_names.empty() ? std::string() : m_names.front(); }

void CFriendNoticeQueue::Pop()
{
    if (!m_names.empty())
        m_names.pop_front();
}
