// The desktop's clipboard, as text: what "&Copy Position", "Copy &Game" and "&Paste"
// exchange with other programs.
#pragma once

#include <string>

// Puts text (UTF-8) on the clipboard.
void SetClipboardText(const std::string& text);
// The clipboard's text (UTF-8); empty when it holds no text.
std::string GetClipboardText();
