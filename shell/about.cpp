/*
 * Holds two fixed dialog boxes as constant tables in dialog units and runs them modally. Each box
 * is a list of controls, a template that adds the name, caption, position and size, and a function
 * that builds a Dialog from that template for a single run. Nothing is read back from a box, so
 * the controls other than OK carry the id -1.
 */
#include "shell/about.h"
#include "platform/translate.h"

// The line starts at -2 and is 164 wide, so it ends at 162 and overshoots the 160 wide box on both
// sides. OK is centred: 64 + 16 = 80.
static const DialogControl AboutControls[] = {
    {ControlType::GroupBox, -1, nullptr, 8, 6, 144, 70},
    {ControlType::Icon, -1, "ChessIcon", 20, 16, 20, 20},
    {ControlType::Static, -1, TR_NOOP("Quendal"), 50, 18, 92, 10, SS_CENTER},
    {ControlType::Static, -1, TR_NOOP("Chess for one player against the computer"), 50, 32, 92, 20,
     SS_CENTER},
    {ControlType::Static, -1, TR_NOOP("Version 1.2"), 50, 60, 92, 10, SS_CENTER},
    {ControlType::Line, -1, nullptr, -2, 82, 164, 1},
    {ControlType::DefaultButton, IDOK, TR_NOOP("OK"), 64, 88, 32, 16},
};
const DialogTemplate AboutTemplate = {"About",      TR_NOOP("About Quendal"), 40, 30, 160, 110,
                                      AboutControls};

// The same scheme for a width of 220: the line runs from -2 to 222 and the middle of OK is 94 + 16
// = 110.
static const DialogControl HowToControls[] = {
    {ControlType::GroupBox, -1, nullptr, 8, 6, 204, 104},
    {ControlType::Icon, -1, "ChessIcon", 16, 12, 20, 20},
    {ControlType::Static, -1, TR_NOOP("Quendal"), 44, 16, 160, 10, SS_CENTER},
    {ControlType::Static, -1,
     TR_NOOP(
         "The help system is eay to use. Just move the slider in the Top Box until you get to the "
         "subject that you want. "),
     16, 38, 188, 30},
    {ControlType::Static, -1,
     TR_NOOP(
         "Then either Double Click on the Subject or Click on the HELP BUTTON. The text associated "
         "with that topic will be displayed in the Bottom box."),
     16, 70, 188, 36},
    {ControlType::Line, -1, nullptr, -2, 116, 224, 1},
    {ControlType::DefaultButton, IDOK, TR_NOOP("OK"), 94, 122, 32, 16},
};
const DialogTemplate HowToTemplate = {
    "HOWTO", TR_NOOP("How to Use The Help System"), 30, 20, 220, 144, HowToControls};

void RunAboutDialog(Window* parent) {
    Dialog(parent, AboutTemplate).Execute();
}

void RunHowToDialog(Window* parent) {
    Dialog(parent, HowToTemplate).Execute();
}
