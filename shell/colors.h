// The square colour dialog "COLORSDIALOG": three coloured vertical scroll bars and three
// edit boxes (red, green, blue, 0 to 255) for each of the light and the dark squares, with
// a sample square above each group. OK stores the two colours in WhiteSquareColors and
// BlackSquareColors (display/display.h); Cancel leaves them as they were. The caller makes
// the square brushes again and redraws the board.
#pragma once

#include "platform/dialog.h"

// The template "COLORSDIALOG" in dialog units (constant).
extern const DialogTemplate ColorsDialogTemplate;

// Control ids of the template. Each scroll bar's edit box is its id + 3.
enum : int {
    ID_WRED = 24854, // light squares: scroll bars red, green, blue
    ID_WGREEN = 24855,
    ID_WBLUE = 24856,
    ID_WREDEDIT = 24857, // and their edit boxes
    ID_WGREENEDIT = 24858,
    ID_WBLUEEDIT = 24859,
    ID_BRED = 24860, // dark squares: scroll bars red, green, blue
    ID_BGREEN = 24861,
    ID_BBLUE = 24862,
    ID_BREDEDIT = 24863, // and their edit boxes
    ID_BGREENEDIT = 24864,
    ID_BBLUEEDIT = 24865,
    ID_BSAMPLE = 24866, // the owner-drawn samples
    ID_WSAMPLE = 24867,
};

// Posted to the dialog when a changed edit box has lost the focus; wParam is its id. The
// check it asks for is skipped when the focus went to Cancel or to another window; OK
// drops the checks still waiting and checks every box in order; while an error box is up
// no second check or OK starts, so errors never stack.
inline constexpr UINT WM_COLORKILLFOCUS = WM_USER + 101;

class TColorsDialog : public Dialog {
public:
    // The template is ColorsDialogTemplate whatever the name ("COLORSDIALOG").
    TColorsDialog(Window* parent, const char* resourceName);
    ~TColorsDialog() override;

    void SetupWindow() override;

    LRESULT WMControlColor(MSG& msg);
    void WMVScroll(MSG& msg);
    void WMCommand(MSG& msg);
    LRESULT WMDrawItem(MSG& msg);
    void Ok(MSG& msg) override;
    void CLKillFocus(MSG& msg);

    // Validates one edit box (0 to 255); stores a valid value, moves its bar and repaints
    // the sample; reports an invalid one and puts the focus back with the text selected.
    BOOL GetColorValue(int Id);

    HBRUSH hSBBrush[3] = {}; // pure red, green and blue, for the bars
    int16_t RWID = ID_WRED, GWID = ID_WGREEN, BWID = ID_WBLUE;
    int16_t RBID = ID_BRED, GBID = ID_BGREEN, BBID = ID_BBLUE;
    int16_t WStatic = ID_WSAMPLE, BStatic = ID_BSAMPLE;
    HWND BlackSq = nullptr, WhiteSq = nullptr;
    BYTE WSqColors[3] = {}; // working copies: red, green, blue
    BYTE BSqColors[3] = {};

private:
    // The component byte that a scroll bar or edit box id stands for (null for others),
    // and the sample of its group.
    BYTE* Component(int id);
    HWND SampleOf(int id);
    // TRUE while a validation error is being shown: no second validation starts then.
    BOOL reporting_ = FALSE;
};
