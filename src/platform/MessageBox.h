#pragma once
// A modal message box with a caption and a GBK text. Without a display (or with SDL's dummy or
// offscreen video driver) the box is written to stderr instead. Tests install a sink.
#include <string>

namespace plat {

enum class MessageBoxIcon { Information, Warning, Error };

void ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxIcon icon);

// Receives every message box instead of showing it (null restores showing).
using MessageBoxSink = void (*)(const std::string& caption, const std::string& text, MessageBoxIcon icon);
void SetMessageBoxSink(MessageBoxSink sink);

// True when no window can be shown: no X or Wayland display, or a headless SDL video driver.
bool IsHeadless();

} // namespace plat
