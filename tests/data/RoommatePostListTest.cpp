// The roommate post list: posts are the same post by id, the list keeps the arrival order, and
// clearing keeps the own post's texts while forgetting it.
#include <gtest/gtest.h>

#include <cstring>

#include "data/room/RoommatePostList.h"

namespace {

CRoommatePost Post(int32_t id, const char* poster)
{
    CRoommatePost post;
    post.id = id;
    std::strcpy(post.poster, poster);
    return post;
}

TEST(RoommatePostList, SamePostByIdKeepsOrder)
{
    CRoommatePostList list;
    EXPECT_EQ(CRoommatePostList::Get(), &list);
    list.Add(Post(7, "a"));
    list.Add(Post(8, "b"));
    list.Add(Post(9, "c"));
    // A post with an id already held leaves the list as it was, even with other texts.
    list.Add(Post(8, "other"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_STREQ(list.At(1)->poster, "b");
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(list.Find(Post(9, "")), list.At(2));
    EXPECT_EQ(list.Find(Post(10, "")), nullptr);
    // Removing the first moves the other two down in their order; an unknown id changes nothing.
    list.Remove(Post(7, ""));
    list.Remove(Post(70, ""));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0)->id, 8);
    EXPECT_EQ(list.At(1)->id, 9);
}

TEST(RoommatePostList, ClearForgetsTheOwnPostButKeepsItsTexts)
{
    CRoommatePostList list;
    EXPECT_EQ(list.ownPost.id, -1);
    list.ownPostFlag = 1;
    list.ownPost = Post(5, "me");
    list.Add(list.ownPost);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.ownPostFlag, 0);
    EXPECT_EQ(list.ownPost.id, -1);
    EXPECT_STREQ(list.ownPost.poster, "me");
}

TEST(RoommatePostList, GoneListLeavesNoGlobal)
{
    {
        CRoommatePostList list;
    }
    EXPECT_EQ(CRoommatePostList::Get(), nullptr);
}

} // namespace
