/*
 * Holds the input-method context and the modifier state in two file-level variables and passes the
 * edit boxes' requests on to SDL. Text is handed out in GBK, cut by GbkWholeLength so that a byte
 * limit does not split a double-byte character. The functions that use SDL first check that its
 * video subsystem is up, so before that they leave SDL alone and the clipboard calls give false or
 * an empty text.
 */
#include "platform/TextInput.h"

#include <SDL.h>

#include "platform/TextCodec.h"
#include "platform/WindowMessage.h"

namespace plat {

namespace {
ImeContext g_ime;
uint32_t g_modifiers = 0;

// Walks from the start because a trail byte can have the value of a lead byte, so the cut cannot
// be judged from the end. With the bytes B0 A1 41, a limit of 1 gives 0 and a limit of 2 gives 2.
// A lead byte that ends the text counts as one byte.
size_t GbkWholeLength(const std::string& text, size_t limit)
{
    const size_t end = text.size() < limit ? text.size() : limit;
    size_t i = 0;
    while (i < end) {
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t width = (b >= 0x81 && b <= 0xFE && i + 1 < text.size()) ? 2 : 1;
        if (i + width > end)
            break;
        i += width;
    }
    return i;
}

// Bytes of the first `count` UTF-8 characters (or of the whole text).
size_t Utf8PrefixBytes(const char* text, size_t size, size_t count)
{
    size_t i = 0;
    while (i < size && count > 0) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t width = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        i += width;
        --count;
    }
    // A sequence cut off by the end of the text can carry i past size.
    return i < size ? i : size;
}
} // namespace

ImeContext& GetImeContext()
{
    return g_ime;
}

std::string GetCompositionString(intptr_t which, size_t maxBytes)
{
    const std::string& s = which == GCS_RESULTSTR ? g_ime.result : g_ime.composition;
    return s.substr(0, GbkWholeLength(s, maxBytes));
}

void CancelComposition()
{
    // The last result stays readable; only the composition is dropped.
    g_ime.composition.clear();
    g_ime.composing = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_IsTextInputActive()) {
        // SDL has no cancel: restarting text input makes the input method drop what it holds.
        SDL_StopTextInput();
        SDL_StartTextInput();
    }
}

void SetTextInputRect(int x, int y, int width, int height)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_Rect r{x, y, width, height};
    SDL_SetTextInputRect(&r);
}

uint32_t GetKeyModifiers()
{
    return g_modifiers;
}

void SetKeyModifiers(uint32_t mods)
{
    g_modifiers = mods;
}

bool SetClipboardGbk(const std::string& gbk)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    return SDL_SetClipboardText(GbkToUtf8(gbk).c_str()) == 0;
}

std::string GetClipboardGbk(size_t maxBytes)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText())
        return {};
    char* utf8 = SDL_GetClipboardText();
    if (!utf8)
        return {};
    // Every character gives at least one GBK byte: `maxBytes` characters are enough.
    const size_t size = SDL_strlen(utf8);
    std::string gbk = Utf8ToGbk(std::string(utf8, Utf8PrefixBytes(utf8, size, maxBytes)));
    SDL_free(utf8);
    // Two-byte characters can double the count: with maxBytes 3, three Chinese characters convert
    // to 6 bytes and are cut to 2.
    gbk.resize(GbkWholeLength(gbk, maxBytes));
    return gbk;
}

} // namespace plat
