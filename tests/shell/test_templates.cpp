// Every text of the program's dialog templates fits its control in the screen font: a
// button or a group's title on one line within its width, a label wrapped at its width
// within its height.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/drawing.h"
#include "platform/translate.h"
#include "shell/about.h"
#include "shell/colors.h"
#include "shell/filedlg.h"
#include "shell/inputdlg.h"
#include "shell/msgdlg.h"
#include "shell/pvalue.h"

namespace {

int TextWidth(const std::string& text) {
    HDC screen = GetDC(nullptr);
    SIZE size{};
    GetTextExtentPoint(screen, text.c_str(), int(text.size()), &size);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

// The text as shown: a single '&' marks the mnemonic and is not drawn.
std::string Shown(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (*c == '&' && c[1] != '&') continue;
        out += *c;
        if (*c == '&') ++c;
    }
    return out;
}

// Lines of the text wrapped at `width`, breaking between words and at line ends.
int WrappedLines(const std::string& text, int width) {
    int lines = 0;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line, word;
        lines++;
        while (words >> word) {
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && TextWidth(longer) > width) {
                lines++;
                line = word;
            } else {
                line = longer;
            }
        }
    }
    return lines;
}

TEST(DialogTemplates, EveryTextFitsItsControl) {
    InitPlatform();
    HDC screen = GetDC(nullptr);
    TEXTMETRIC tm;
    GetTextMetrics(screen, &tm);
    ReleaseDC(nullptr, screen);
    const SIZE base = DialogBaseUnits();
    const DialogTemplate* templates[] = {
        &AboutTemplate,       &HowToTemplate,     &ColorsDialogTemplate,
        &FileOpenTemplate,    &FileSaveTemplate,  &InputDialogTemplate,
        &ErrorDialogTemplate, &EndDialogTemplate, &PieceValueDialogTemplate,
    };
    for (const DialogTemplate* t : templates) {
        for (const DialogControl& c : t->Controls) {
            if (!c.Text || !*c.Text) continue;
            const RECT r = DialogUnitsToPixels(c.X, c.Y, c.W, c.H, base);
            const int w = r.right - r.left, h = r.bottom - r.top;
            const std::string text = Shown(tr(c.Text));
            SCOPED_TRACE(std::string(t->Name) + ": " + text);
            switch (c.Type) {
                case ControlType::Button:
                case ControlType::DefaultButton:
                    EXPECT_LE(TextWidth(text) + 6, w); // the button's own edges
                    break;
                case ControlType::GroupBox: EXPECT_LE(TextWidth(text) + 16, w); break;
                case ControlType::Static:
                    EXPECT_LE(WrappedLines(text, w) * tm.tmHeight, h + tm.tmHeight / 4);
                    break;
                default: break;
            }
        }
    }
}

} // namespace
