// SDL's keyboard, text and composition events through the real event pump into an edit box,
// converted to GBK on the way, and the clipboard in both directions.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "platform/EventPump.h"
#include "platform/TextCodec.h"
#include "platform/TextInput.h"
#include "platform/Window.h"

using namespace Ctl2D;

namespace {

// Tests queue SDL events with PushText and PushKey; nothing reaches the box until Pump drains the
// queue, so expectations come after a Pump.
class EditPump : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The final 0 keeps a driver already chosen in the environment. The variable has to be set
        // before the window is created, since SDL reads it when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        m_pump.Reset();
        ASSERT_TRUE(m_window.Create("edit", 800, 600, false)) << m_window.GetLastError();
        SetEditHostWindow(&m_window);
        m_box = std::make_unique<CCtlEdit>();
        m_box->m_maxLength = 20;
        const SRectI rect{10, 10, 210, 30};
        ASSERT_TRUE(m_box->Create(nullptr, &rect, nullptr));
        m_box->TakeFocus();
        // Drops whatever creating the window and taking focus left in the queue, so that a test
        // sees just the events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override
    {
        // The box goes while the window still exists, because the last box hands the window its
        // saved procedure back.
        m_box.reset();
        SetEditHostWindow(nullptr);
        SetKeyFocus(nullptr);
        m_window.Destroy();
        m_pump.Reset();
        // The input method context and the modifiers are shared by the whole process and would
        // leak into the next test.
        plat::GetImeContext() = {};
        plat::SetKeyModifiers(0);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void Pump()
    {
        plat::WindowMessage m;
        while (m_pump.PeekMessage(m))
            m_pump.DispatchMessage(m);
    }
    void PushText(uint32_t type, const char* utf8)
    {
        // Zeroed first, so copying at most size - 1 bytes leaves a terminator; a longer text is
        // cut silently.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_TEXTINPUT) {
            e.text.windowID = m_window.GetId();
            std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
        } else {
            e.edit.windowID = m_window.GetId();
            std::strncpy(e.edit.text, utf8, sizeof(e.edit.text) - 1);
        }
        SDL_PushEvent(&e);
    }
    void PushKey(SDL_Keycode key, uint16_t mod = 0)
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = m_window.GetId();
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }

    plat::EventPump& m_pump = plat::EventPump::Get();
    plat::Window m_window;
    std::unique_ptr<CCtlEdit> m_box;
};

} // namespace

TEST_F(EditPump, ChineseTextArrivesInGbk)
{
    PushText(SDL_TEXTINPUT, "a");
    // Six bytes of UTF-8 become two pairs, so with the "a" the box holds 5 of its 20 bytes.
    PushText(SDL_TEXTINPUT, "\xE4\xBD\xA0\xE5\xA5\xBD"); // 你好 in UTF-8
    Pump();
    EXPECT_EQ(m_box->GetText(), std::string("a\xC4\xE3\xBA\xC3"));
}

TEST_F(EditPump, ACompositionShowsAtTheCaretAndEntersOnlyAsAResult)
{
    PushText(SDL_TEXTINPUT, "xy");
    // Moves the caret to offset 1, between x and y, which is where the composition has to show.
    PushKey(SDLK_LEFT);
    PushText(SDL_TEXTEDITING, "ni");
    Pump();
    EXPECT_EQ(m_box->GetEngine()->Buffer().m_text, "xy");
    EXPECT_EQ(m_box->GetText(), "xniy");
    // The empty editing event clears "ni"; the text event then enters the result at the same
    // caret.
    PushText(SDL_TEXTEDITING, "");
    PushText(SDL_TEXTINPUT, "\xE4\xBD\xA0");
    Pump();
    EXPECT_EQ(m_box->GetText(), std::string("x\xC4\xE3y"));
    EXPECT_TRUE(m_box->GetEngine()->Buffer().m_composition.empty());
}

TEST_F(EditPump, AnEmojiBecomesOneQuestionMark)
{
    // The literal is split because "b" would otherwise be read as another hex digit of \x80.
    PushText(SDL_TEXTINPUT, "a\xF0\x9F\x98\x80" "b");
    Pump();
    EXPECT_EQ(m_box->GetText(), "a?b");
    EXPECT_EQ(plat::Utf8ToGbk("\xF0\x9F\x98\x80\xF0\x9F\x98\x81"), "??");
}

TEST_F(EditPump, BackspaceAndTabComeAsCharactersAndKeysAsVirtualKeys)
{
    PushText(SDL_TEXTINPUT, "abc");
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_HOME, KMOD_LSHIFT);
    Pump();
    EXPECT_EQ(m_box->GetText(), "ab");
    // Backspace left the caret at 2; Shift+Home moves it to 0 and leaves the anchor behind.
    EXPECT_EQ(m_box->GetEngine()->Buffer().m_anchor, 2);
    EXPECT_EQ(m_box->GetEngine()->Buffer().m_caret, 0);
}

TEST_F(EditPump, ChineseClipboardRoundTrip)
{
    PushText(SDL_TEXTINPUT, "\xE4\xBD\xA0\xE5\xA5\xBD" "ab");
    PushKey(SDLK_HOME, KMOD_LSHIFT | KMOD_LCTRL); // Shift wins: the selection grows to the start
    PushKey(SDLK_c, KMOD_LCTRL);
    Pump();
    char* utf8 = SDL_GetClipboardText();
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8, "\xE4\xBD\xA0\xE5\xA5\xBD" "ab") << "the desktop gets UTF-8";
    SDL_free(utf8);
    // End drops the selection, so the paste appends to the 6 bytes instead of replacing them.
    PushKey(SDLK_END);
    PushKey(SDLK_v, KMOD_LCTRL);
    Pump();
    EXPECT_EQ(m_box->GetText(), std::string("\xC4\xE3\xBA\xC3" "ab" "\xC4\xE3\xBA\xC3" "ab"));
}

TEST_F(EditPump, AHugePasteIsCutWithoutConvertingItAll)
{
    std::string big;
    for (int i = 0; i < 1000; ++i)
        big += "\xE4\xBD\xA0"; // 你
    ASSERT_EQ(SDL_SetClipboardText(big.c_str()), 0);
    PushText(SDL_TEXTINPUT, "a");
    PushKey(SDLK_v, KMOD_LCTRL);
    Pump();
    std::string want = "a";
    // One byte is taken and 19 are free: nine pairs fill 18, and the last byte stays empty because
    // half a character may not go in.
    for (int i = 0; i < 9; ++i)
        want += "\xC4\xE3";
    EXPECT_EQ(m_box->GetText(), want) << "20 bytes: one, then nine whole characters";
}
