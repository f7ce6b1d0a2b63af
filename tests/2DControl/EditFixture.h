#pragma once
// Edit boxes on a window object that is never opened: its procedure is the edit boxes' one, and
// messages go in with SendMessage. Without a font manager a byte is 6 pixels wide and a line 12
// pixels high.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "platform/TextInput.h"
#include "platform/Window.h"
#include "platform/WindowMessage.h"

namespace edittest {

class EditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctl2D::SetEditHostWindow(&m_window);
        Ctl2D::SetMsgBoxFlag(false);
        plat::SetKeyModifiers(0);
        m_window.SetProc([this](plat::Window&, uint32_t msg, intptr_t, intptr_t) {
            m_passedOn.push_back(msg);
            return intptr_t(0);
        });
    }
    void TearDown() override
    {
        m_boxes.clear();
        Ctl2D::SetEditHostWindow(nullptr);
        Ctl2D::SetKeyFocus(nullptr);
        plat::SetKeyModifiers(0);
        plat::GetImeContext() = {};
    }

    // A box at (x, y) of w x h taking `max` bytes, active and holding the keyboard.
    Ctl2D::CCtlEdit* Box(int w, int h, int max, uint32_t options = 0, bool singleLine = true, int x = 0, int y = 0)
    {
        auto box = std::make_unique<Ctl2D::CCtlEdit>();
        box->m_options = options;
        box->m_maxLength = max;
        box->m_singleLine = singleLine ? 1 : 0;
        const Ctl2D::SRectI rect{x, y, x + w, y + h};
        EXPECT_TRUE(box->Create(nullptr, &rect, nullptr));
        box->TakeFocus();
        m_boxes.push_back(std::move(box));
        return m_boxes.back().get();
    }

    intptr_t Send(uint32_t msg, intptr_t wParam, intptr_t lParam = 0) { return m_window.SendMessage(msg, wParam, lParam); }
    void Type(const std::string& text)
    {
        for (unsigned char c : text)
            Send(plat::WM_CHAR, c);
    }
    void Key(int vk, uint32_t mods = 0)
    {
        plat::SetKeyModifiers(mods);
        Send(plat::WM_KEYDOWN, vk);
        plat::SetKeyModifiers(0);
    }
    // An input method's result as the event pump hands it over.
    void ImeResult(const std::string& gbk)
    {
        plat::GetImeContext().result = gbk;
        Send(plat::WM_IME_COMPOSITION, 0, plat::GCS_RESULTSTR);
    }

    plat::Window m_window;
    std::vector<uint32_t> m_passedOn;
    std::vector<std::unique_ptr<Ctl2D::CCtlEdit>> m_boxes;
};

} // namespace edittest
