#pragma once
// Keys as a player gives them: pressed and released through the UI manager's own input walk.
#include <cstdint>

class CQelUIMgr;

namespace testsupport {

// Keyboard scan codes.
constexpr uint32_t kScanEscape = 1, kScanEnter = 28;

// Down and up of one key through CQelUIMgr::OnInput.
void PressKey(CQelUIMgr& ui, uint32_t key);
// The Escape catcher that every loaded state screen carries in its layer: tests that open a
// dialog without a state screen put one into layer 3, so that Escape reaches the dialogs.
void AddStateScreenEscapeCatcher(CQelUIMgr& ui);

} // namespace testsupport
