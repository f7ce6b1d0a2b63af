/*
 * Checks what IState does without a manager: the stored thread error, loading pictures, the item
 * animation table and the wait for the preloader. States are built directly as CRecordingState,
 * and Update is called by hand where phases matter. Hooks made in a test body go into the global
 * services as plain pointers, so they are declared before the states that use them.
 */
#include <cstring>

#include "state/StateFixture.h"

namespace {
class CRecordingRender : public IStateRenderHooks {
public:
    // The picture fills 400 x 300 of a 512 x 512 texture, so texture coordinates have to stop
    // short of 1.
    bool GetPictureSize(uint32_t texture, int* w, int* h, int* tw, int* th) override
    {
        *w = 400;
        *h = 300;
        *tw = 512;
        *th = 512;
        return texture != 0xDEAD;
    }
    void DrawScreenQuad(uint32_t texture, const float corners[4][4]) override
    {
        drawn.push_back(texture);
        // Uses sizeof(last), 64 bytes, because corners is a pointer here and its sizeof would be a
        // pointer's size.
        std::memcpy(last, corners, sizeof(last));
    }
    void ReleaseTexture(uint32_t texture) override { released.push_back(texture); }
    std::vector<uint32_t> drawn, released;
    float last[4][4] = {};
};
} // namespace

TEST(StateBase, ThreadErrorIsCutTo127Characters)
{
    std::string longText(300, 'x');
    IState::SetThreadError(longText.c_str());
    EXPECT_EQ(std::strlen(IState::GetThreadError()), 127u);
    IState::SetThreadError("short");
    EXPECT_STREQ(IState::GetThreadError(), "short");
    // Never cut inside a double-byte character.
    std::string gbk = std::string(126, 'x') + "中文";
    // Confirms two bytes a character: 126 + 4 = 130, where UTF-8 would give 132. Byte 127 is then
    // half a character, so the cut falls back to 126.
    ASSERT_EQ(gbk.size(), 130u);
    IState::SetThreadError(gbk.c_str());
    EXPECT_EQ(std::string(IState::GetThreadError()), std::string(126, 'x'));
    IState::SetThreadError(nullptr);
    EXPECT_STREQ(IState::GetThreadError(), "");
}

// The screen is 800 x 600. Across, 0 is left, 2 right (800 - 400 = 400), 1 and 5 centre (400 / 2 =
// 200); down, 0 is top, 1 centre, 8 bottom (600 - 300 = 300). Corner 0 is top left, corner 3
// bottom right.
TEST(StateBase, LoadingPicturePlacement)
{
    struct Case {
        int h, v;
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 400, 300},     {2, 8, 400, 300, 800, 600}, {1, 1, 200, 150, 600, 450},
        {5, 0, 200, 0, 600, 300},   {0, 8, 0, 300, 400, 600},
    };
    for (const Case& c : cases) {
        float q[4][4];
        IState::PlaceLoadingPicture(400, 300, 512, 512, c.h, c.v, q);
        EXPECT_FLOAT_EQ(q[0][0], c.left) << c.h << c.v;
        EXPECT_FLOAT_EQ(q[0][1], c.top);
        EXPECT_FLOAT_EQ(q[3][0], c.right);
        EXPECT_FLOAT_EQ(q[3][1], c.bottom);
        EXPECT_FLOAT_EQ(q[3][2], 400.0f / 512.0f);
        EXPECT_FLOAT_EQ(q[3][3], 300.0f / 512.0f);
        EXPECT_FLOAT_EQ(q[0][2], 0.0f);
    }
}

TEST_F(StateMachineTest, LoadingPicturesDrawnByIndexAndReleasedWithTheState)
{
    CRecordingRender render;
    GetStateServices().render = &render;
    {
        // The block destroys the state while render still exists, so the textures can be released
        // through the hook.
        CRecordingState state(9, &m_log, &m_logLock, {});
        state.SetLoadingPics({11, 12});
        state.DrawLoadingPicture(1, 1, 1);
        state.DrawLoadingPicture(2, 1, 1); // beyond the list: nothing
        EXPECT_EQ(render.drawn, (std::vector<uint32_t>{12}));
        EXPECT_FLOAT_EQ(render.last[0][0], 200.0f);
    }
    EXPECT_EQ(render.released, (std::vector<uint32_t>{11, 12}));
}

TEST(StateBase, ItemAnimationTable)
{
    struct Case {
        uint32_t id;
        int frames;
        uint32_t frameTime;
    };
    const Case cases[] = {{101314, 6, 400}, {101317, 10, 200}, {102001, 10, 200}, {102002, 8, 200}, {102003, 10, 200},
                          {102004, 10, 200}, {102005, 0, 0},   {102016, 0, 0},     {102017, 10, 200}, {102022, 10, 200},
                          {102023, 0, 0},    {102025, 10, 200}, {101315, 0, 0},    {0, 0, 0}};
    CallLog log;
    std::mutex lock;
    CRecordingState state(1, &log, &lock, {});
    // GetItemAnimFrameTime takes no id and reports on the last lookup, so GetItemAnimInfo comes
    // first. A 0 row after a 200 row shows that an unknown id clears the time.
    for (const Case& c : cases) {
        EXPECT_EQ(state.GetItemAnimInfo(c.id), c.frames) << c.id;
        EXPECT_EQ(state.GetItemAnimFrameTime(), c.frameTime) << c.id;
    }
}

TEST_F(StateMachineTest, PreloaderStatusGatesTheLoadingThread)
{
    CallLog preLog;
    CRecordingPreloader preloader(&preLog);
    GetStateServices().preloader = &preloader;
    preloader.m_slot = 1;
    preloader.m_status[1] = IStatePicPreloader::STATUS_REQUESTED;
    CRecordingState state(1, &m_log, &m_logLock, {});
    state.Update(); // preloader still loading this state's pictures
    EXPECT_FALSE(state.IsLoading());
    preloader.m_done = true;
    state.Update(); // done: the status becomes loaded, loading starts next frame
    EXPECT_EQ(preloader.m_status[1], IStatePicPreloader::STATUS_LOADED);
    EXPECT_FALSE(state.IsLoading());
    state.Update();
    EXPECT_TRUE(state.IsLoading());
    state.WaitForLoadingThread();
    state.Update();
    EXPECT_EQ(state.GetPhase(), IState::PHASE_LOADED);

    CRecordingState other(2, &m_log, &m_logLock, {});
    // The slot is still 1, so this is the status that other meets, although its own number is 2.
    preloader.m_status[1] = 7; // any other status waits
    other.Update();
    EXPECT_FALSE(other.IsLoading());
}
