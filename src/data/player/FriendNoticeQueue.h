#pragma once
// The names of players who added the local player to their friend list (2047), in arrival
// order; the friend notice dialog reads the front and takes names off as the player goes through
// them. One instance, reached through its slot.
#include <deque>
#include <string>

class CMsg;

class CFriendNoticeQueue {
public:
    static constexpr unsigned short kMsgFriendAdded = 2047;
    static constexpr size_t kNameField = 20;

    CFriendNoticeQueue();
    ~CFriendNoticeQueue(); // clears the slot
    CFriendNoticeQueue(const CFriendNoticeQueue&) = delete;
    CFriendNoticeQueue& operator=(const CFriendNoticeQueue&) = delete;
    static CFriendNoticeQueue* Get();

    // 2047: the name it carries goes to the back.
    void OnNetMsg(CMsg* msg);
    // The first name; "" when the queue is empty.
    std::string Front() const;
    // Removes the first name (nothing when empty).
    void Pop();
    void Clear() { m_names.clear(); }
    size_t Size() const { return m_names.size(); }

private:
    std::deque<std::string> m_names;
};
