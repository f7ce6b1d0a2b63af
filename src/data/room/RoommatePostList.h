#pragma once
// The roommate-recruitment posts the server listed (players looking for someone to share a love
// house with), in the order they arrived, and the player's own post. One process-wide instance:
// the community hall fills it, the roommate search lists it, every log-in empties it.
#include <cstdint>
#include <vector>

// One post, a plain fixed-size record copied by value. Two posts are the same post when their
// ids are equal, whatever their texts.
struct CRoommatePost {
    int32_t id = -1;
    char poster[17] = {};
    uint8_t sex = 0;
    char shortText[17] = {};
    char text[41] = {};
};

class CRoommatePostList {
public:
    CRoommatePostList();
    ~CRoommatePostList();
    CRoommatePostList(const CRoommatePostList&) = delete;
    CRoommatePostList& operator=(const CRoommatePostList&) = delete;

    static CRoommatePostList* Get();

    int Count() const { return static_cast<int>(m_posts.size()); }
    // Null for an index outside 0..Count()-1.
    const CRoommatePost* At(int index) const;
    // The first post with the same id, or null.
    const CRoommatePost* Find(const CRoommatePost& post) const;
    // Appends a copy unless a post with the same id is held already.
    void Add(const CRoommatePost& post);
    // Removes the first post with the same id; the later ones move down.
    void Remove(const CRoommatePost& post);
    // No posts, no own post (its id -1; its texts stay).
    void Clear();

    // Set by the list's users when the own post is among the posts.
    uint8_t ownPostFlag = 0;
    CRoommatePost ownPost;

private:
    std::vector<CRoommatePost> m_posts;
};
