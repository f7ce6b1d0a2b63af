// The room actor's actions and effects: the busy test, emote and prop clips, chat-word
// reactions and voices, the action effect, the aura, the room-item timeline, the prop-effect
// windows, and the rings of the trails and sparkles on a fake clock with seeded rand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "RoomAvatarFixture.h"
#include "ui/chat/ChatWords.h"

using plat::math::Vector3;
using room_avatar_test::RoomAvatarTest;

namespace {

// Collects the indices of the ring's instances that hold an effect; an idle one has a negative id.
// The set is sorted, so its first and last elements are the lowest and highest instance in use.
std::set<int> Used(const CEffectInstance* ring, int count) {
    std::set<int> used;
    for (int i = 0; i < count; ++i)
        if (ring[i].GetEffectId() >= 0)
            used.insert(i);
    return used;
}

// Each of the four states must be enough on its own to block emotes, prop actions and chat words,
// so each case gets a fresh actor with just one of them set.
TEST_F(RoomAvatarTest, BusyActorsDropActions) {
    const struct {
        const char* what;
        void (*set)(CRoomAvatar*);
    } busy[] = {
        {"hold", [](CRoomAvatar* a) { a->m_bModelHold = 1; }},
        {"action", [](CRoomAvatar* a) { a->m_bActionRunning = 1; }},
        {"frozen", [](CRoomAvatar* a) { a->m_nFrozen = 1; }},
        {"item lock", [](CRoomAvatar* a) { a->m_bItemLock = 1; }},
    };
    for (const auto& b : busy) {
        CRoomAvatar* a = Actor();
        // Walking gives the actor a known motion. The state is set only after the walk has begun,
        // and an unchanged motion pointer then shows that all three calls were dropped.
        a->StartWalk(0);
        const CMotion* walk = Playing(a);
        b.set(a);
        a->StartEmote(1, 0);
        a->StartPropAction(1, 0);
        a->ChatEmote("hello");
        EXPECT_EQ(Playing(a), walk) << b.what;
    }
}

TEST_F(RoomAvatarTest, PropIndicesPickTheirClips) {
    // Indices up to 25 name the clip of the same number in these cases; 26 and 27 are shifted down
    // by one, so 25 and 26 both play clip 25. Index 34 doesn't follow the shift and reuses clip
    // 13.
    const struct {
        uint8_t index;
        uint32_t clip;
    } cases[] = {{0, 0}, {12, 12}, {25, 25}, {26, 25}, {27, 26}, {34, 13}};
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor();
        a->StartPropAction(c.index, 0);
        EXPECT_EQ(Playing(a), lib->GetMotion(37, c.clip, 0)) << int(c.index);
        EXPECT_EQ(a->m_bActionRunning, 1);
        EXPECT_EQ(a->m_bWalking, 0);
    }
    CRoomAvatar* a = Actor();
    a->StartPropAction(19, 0);
    EXPECT_EQ(Playing(a), nullptr) << "index 19 plays no clip";
    EXPECT_EQ(a->m_nPropKind, 19);
    CRoomAvatar* b = Actor();
    // Index 21 also starts effect 207 in effect slot 1, the slot that is stopped when a prop
    // effect's window closes.
    b->StartPropAction(21, 0);
    EXPECT_EQ(b->m_slots[1].GetEffectId(), 207);
    EXPECT_EQ(b->m_nPropKind, 21);
}

TEST_F(RoomAvatarTest, EmoteKind16IsAnEffectWithoutAClip) {
    CRoomAvatar* a = Actor();
    a->StartEmote(16, 0);
    EXPECT_EQ(Playing(a), nullptr);
    EXPECT_EQ(a->m_slots[1].GetEffectId(), 237);
    // The stored kind is 216, not 16, which keeps the emote apart from prop kind 16: the two have
    // different windows, 7000 and 5000 ms.
    EXPECT_EQ(a->m_nPropKind, 216);
    CRoomAvatar* b = Actor();
    b->StartEmote(4, 0);
    EXPECT_EQ(Playing(b), lib->GetMotion(36, 4, 0));
}

// An emote whose clip the data lacks (the fixture has positions 0..31) leaves the walking loop
// running; the action ends with that loop's pass instead of holding the dancer for good.
TEST_F(RoomAvatarTest, AnActionWithoutAClipEndsWithTheRunningLoopsPass) {
    CRoomAvatar* a = Actor();
    a->StartWalk(0);
    const CMotion* walk = Playing(a);
    // The flag is cleared by hand while the walking motion keeps playing, so the emote finds a
    // running loop without a walking actor.
    a->m_bWalking = 0;
    a->StartEmote(40, 0);
    ASSERT_EQ(a->m_bActionRunning, 1);
    EXPECT_EQ(Playing(a), walk) << "no clip: the running motion goes on";
    CAnimController* controller = a->GetModel()->GetSkeleton()->GetAnimController();
    // The controller is moved on by a small step only, so the loop is still within its pass and
    // the action must not end yet.
    controller->Advance(0);
    controller->Advance(5);
    a->UpdatePetMotion();
    EXPECT_EQ(a->m_bActionRunning, 1) << "within the loop's pass";
    int steps = 0;
    // The step limit makes the test fail instead of hanging if the action never ends.
    for (; steps < 5000 && a->m_bActionRunning; ++steps) {
        controller->Advance(5);
        a->UpdatePetMotion();
    }
    EXPECT_EQ(a->m_bActionRunning, 0) << "the pass ended";
    EXPECT_EQ(Playing(a), walk);
    a->StartEmote(4, 0);
    EXPECT_EQ(Playing(a), lib->GetMotion(36, 4, 0)) << "the dancer takes the next emote";
}

TEST_F(RoomAvatarTest, ChatWordsPlayTheirClipAndVoice) {
    EXPECT_EQ(EmoteWordCount(true), 53);
    EXPECT_EQ(EmoteWordCount(false), 56);
    // The position is both the clip index and the number in the voice file: "Hello" gives 4, so
    // clip 4 and WOMAN_4.wav. The form picks the clip category, 24 for 255 and 25 for 1. A word
    // may have a clip but no voice, as "T" does, and "xIxI" shows that letter case doesn't matter.
    const struct {
        uint8_t sex;
        uint8_t form;
        const char* text;
        int position;
        const wchar_t* voice;
        uint32_t category;
    } cases[] = {
        {1, 255, "T", 7, L"", 24},
        {1, 255, "88", 6, L"SE\\MAN_6.wav", 24},
        {0, 255, "Hello", 4, L"SE\\WOMAN_4.wav", 24},
        {0, 255, "xIxI", 0, L"SE\\WOMAN_0.wav", 24},
        {0, 1, "\xba\xc3", 4, L"SE\\WOMAN_4.wav", 25}, // the double-byte word for "good"
    };
    for (const auto& c : cases) {
        record.m_gender = c.sex;
        CRoomAvatar* a = Actor({}, c.form);
        a->ChatEmote(c.text);
        EXPECT_EQ(a->m_bActionRunning, 1) << c.text;
        EXPECT_EQ(std::wstring(a->GetLastVoice()), c.voice) << c.text;
        // For sex 1 only the running action and the voice are compared, not the clip.
        if (c.sex == 0)
            EXPECT_EQ(Playing(a), lib->GetMotion(c.category, static_cast<uint32_t>(c.position), 0)) << c.text;
    }
    record.m_gender = 0;
    // Text that matches no word must leave the actor idle.
    CRoomAvatar* none = Actor();
    none->ChatEmote("nothing here");
    EXPECT_EQ(none->m_bActionRunning, 0);
}

TEST(ChatWordCompare, FoldsAsciiLettersOnly) {
    // In a double-byte character the second byte can have the value of an ASCII letter. After the
    // lead byte 0x81, 0x61 and 0x41 belong to two different characters, so folding byte by byte
    // would wrongly make them equal. The x that follows the pair is a plain letter again and is
    // folded.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"hello", "HELLO", true},
        {"Hi", "hI", true},
        {"@ @", "@ @", true},
        {"a", "ab", false},
        // A trail byte in the letter range is compared as it is.
        {"\x81\x61", "\x81\x41", false},
        {"\x81\x61x", "\x81\x61X", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkEqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST_F(RoomAvatarTest, ActionEffectShownOnceThenOnlyTheSpinChanges) {
    CRoomAvatar* a = Actor();
    a->ShowActionEffect(4, 0);
    EXPECT_EQ(a->m_slots[0].GetEffectId(), 88);
    EXPECT_EQ(a->m_nActionEffect, 0) << "4 leaves the stored index";
    // An effect is already showing, so index 9 is ignored and only the spin is taken over.
    // StopEffects has to run before another index can be shown.
    a->ShowActionEffect(9, 1);
    EXPECT_EQ(a->m_slots[0].GetEffectId(), 88);
    EXPECT_EQ(a->m_nActionEffect, 0);
    EXPECT_EQ(a->m_nActionSpin, 1);
    a->StopEffects();
    EXPECT_EQ(a->m_bActionEffect, 0);
    // Values just outside the range and far beyond it start nothing; 32, tried below, is the
    // highest index accepted.
    for (int32_t bad : {-1, 33, 1000}) {
        a->ShowActionEffect(bad, 0);
        EXPECT_EQ(a->m_bActionEffect, 0) << bad;
    }
    a->ShowActionEffect(32, 0);
    EXPECT_EQ(a->m_slots[0].GetEffectId(), 445);
}

TEST_F(RoomAvatarTest, AuraShowsOneToFifteen) {
    CRoomAvatar* a = Actor();
    // The effect id is the index plus 128, so 1 gives 129 and 15 gives 143. One actor goes through
    // all the rows in order, so index 0 coming after 15 also shows that an index out of range
    // removes the running aura instead of leaving it.
    const struct {
        int32_t index;
        bool shown;
        int32_t effect;
    } cases[] = {{1, true, 129}, {15, true, 143}, {0, false, -1}, {16, false, -1}, {-3, false, -1}};
    for (const auto& c : cases) {
        a->ShowAura(c.index);
        EXPECT_EQ(a->m_bAura != 0, c.shown) << c.index;
        EXPECT_EQ(a->m_slots[9].GetEffectId(), c.effect) << c.index;
    }
}

TEST_F(RoomAvatarTest, RoomItemTimeline) {
    CRoomAvatar* a = Actor();
    a->PlayItemAction(100929, 0);
    EXPECT_EQ(a->m_slots[5].GetEffectId(), 70);
    // Times are in milliseconds from the start of the action, and each change comes only once its
    // limit has been passed: nothing changes at 600, while at 601 slots 6 and 7 start. Slot 5 ends
    // after 2000 and the rest after 8000. The rows have to stay in ascending order, since one
    // actor is carried through them.
    const struct {
        uint32_t t;
        int first, six, seven;
        bool on;
    } steps[] = {
        {600, 70, -1, -1, true}, {601, 70, 67, 69, true}, {2000, 70, 67, 69, true},
        {2001, -1, 67, 69, true}, {8000, -1, 67, 69, true}, {8001, -1, -1, -1, false},
    };
    const uint32_t start = time->now;
    for (const auto& s : steps) {
        time->now = start + s.t;
        a->UpdateEffects();
        EXPECT_EQ(a->m_slots[5].GetEffectId(), s.first) << s.t;
        EXPECT_EQ(a->m_slots[6].GetEffectId(), s.six) << s.t;
        EXPECT_EQ(a->m_slots[7].GetEffectId(), s.seven) << s.t;
        EXPECT_EQ(a->m_bItemAction != 0, s.on) << s.t;
    }
}

TEST_F(RoomAvatarTest, ShowItemUsesTheShownPlayersSexAndLocksTheActor) {
    record.m_gender = 0;
    CRoomAvatar* a = Actor();
    a->PlayItemAction(101198, 0);
    EXPECT_EQ(Playing(a), lib->GetMotion(37, 15, 0));
    EXPECT_EQ(a->m_bItemLock, 1);
    // This item holds the actor through the lock and its clip, not through the timed room-item
    // action.
    EXPECT_EQ(a->m_bItemAction, 0);
    // Stopping the controller stands in for the clip reaching its end. The lock is released by the
    // next UpdatePetMotion, not by the stop itself.
    a->GetModel()->GetSkeleton()->GetAnimController()->Stop();
    a->UpdatePetMotion();
    EXPECT_EQ(a->m_bItemLock, 0);
    EXPECT_EQ(a->m_bActionRunning, 0);
}

TEST_F(RoomAvatarTest, PropEffectWindowsClose) {
    const struct {
        int32_t kind;
        uint32_t window;
    } cases[] = {{16, 5000}, {27, 5000}, {216, 7000}};
    for (const auto& c : cases) {
        CRoomAvatar* a = Actor();
        // The effect is started by hand, since setting the kind alone would leave nothing in slot
        // 1 whose stopping could be observed.
        a->m_slots[1].Play(197, 2, 1);
        a->SetPropEffectKind(c.kind);
        // One millisecond before the limit the kind must still be there; exactly at the limit it
        // is reset and the effect stopped.
        time->now += c.window - 1;
        a->UpdateActionEffects();
        EXPECT_EQ(a->m_nPropKind, c.kind);
        time->now += 1;
        a->UpdateActionEffects();
        EXPECT_EQ(a->m_nPropKind, 0) << c.kind;
        EXPECT_TRUE(a->m_slots[1].IsStopped());
    }
    CRoomAvatar* a = Actor();
    a->SetPropEffectKind(19);
    time->now += 100000;
    a->UpdateActionEffects();
    EXPECT_EQ(a->m_nPropKind, 19) << "kind 19 stays";
}

TEST_F(RoomAvatarTest, TrailRingsSkipTheirFirstInstances) {
    CRoomAvatar* a = Actor();
    a->StartPropAction(4, 0); // trail A
    // 450 steps of 70 ms make 31.5 seconds, long enough for the trail to reach the last instance,
    // 199. Instances 0 to 2 must stay unused however long it runs; for trail B below it is 0 to 9.
    for (int i = 0; i < 450; ++i) {
        time->now += 70;
        a->UpdateTrailEffects();
    }
    std::set<int> used = Used(a->m_trailA, CRoomAvatar::kTrailRing);
    EXPECT_FALSE(used.empty());
    EXPECT_GE(*used.begin(), 3);
    EXPECT_EQ(*used.rbegin(), 199);

    CRoomAvatar* b = Actor();
    b->StartPropAction(13, 0); // trail B
    for (int i = 0; i < 450; ++i) {
        time->now += 80;
        b->UpdateTrailEffects2();
    }
    used = Used(b->m_trailB, CRoomAvatar::kTrailRing);
    EXPECT_FALSE(used.empty());
    EXPECT_GE(*used.begin(), 10);
    EXPECT_EQ(b->m_trailB[*used.begin()].GetEffectId(), 168);
}

TEST_F(RoomAvatarTest, TrailEndsWhenAnotherClipStarts) {
    CRoomAvatar* a = Actor();
    a->StartPropAction(4, 0);
    for (int i = 0; i < 10; ++i) {
        time->now += 70;
        a->UpdateTrailEffects();
    }
    // Makes sure that the trail has something to lose, or the empty ring at the end would prove
    // nothing.
    ASSERT_FALSE(Used(a->m_trailA, CRoomAvatar::kTrailRing).empty());
    // Clearing this model flag is how the trail learns that its clip is over. The next update ends
    // the trail and empties the whole ring at once, with no time passing.
    a->GetModel()->m_bMotionTrail[0] = 0;
    a->UpdateTrailEffects();
    EXPECT_EQ(a->m_bTrailA, 0);
    EXPECT_TRUE(Used(a->m_trailA, CRoomAvatar::kTrailRing).empty());
}

TEST_F(RoomAvatarTest, PelvisSparklesUseInstancesThreeToNineAtTenPerSecond) {
    CRoomAvatar* a = Actor({9});
    int spawns = 0;
    // 300 steps of 10 ms make three seconds, hence at most 30 sparkles. A change of the counter
    // between two updates counts as one. The ring is used from instance 3 upwards, and 3 to 9 must
    // all have been filled by the end.
    for (int ms = 0; ms < 3000; ms += 10) {
        time->now += 10;
        const int before = a->m_nPelvisCounter;
        a->UpdatePelvisEffects(10);
        spawns += a->m_nPelvisCounter != before;
    }
    EXPECT_LE(spawns, 30) << "at most one every 100 ms";
    const std::set<int> used = Used(a->m_pelvis, CRoomAvatar::kPelvisRing);
    EXPECT_EQ(used, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
    // Arguments of zero, below zero or above 20 are refused. The clock is first moved on by five
    // seconds, so the missing sparkle can't be put down to the 100 ms spacing.
    for (int32_t bad : {0, -5, 21}) {
        CRoomAvatar* b = Actor({9});
        time->now += 5000;
        b->UpdatePelvisEffects(bad);
        EXPECT_TRUE(Used(b->m_pelvis, CRoomAvatar::kPelvisRing).empty()) << bad;
        EXPECT_EQ(b->m_nPelvisCounter, 0) << bad;
    }
    CRoomAvatar* plain = Actor();
    time->now += 5000;
    plain->UpdatePelvisEffects(20);
    EXPECT_EQ(plain->m_nPelvisCounter, 0) << "only costume 9 sparkles";
}

} // namespace
