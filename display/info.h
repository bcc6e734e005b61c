// The information panel: the child window right of the board, a grid of text fields in
// sunken grey bars (turn, clock, last moves, level, value, nodes, speed, depth, best
// line, message). It lays out and paints the fields; their texts come from the status
// operations (display/display.h), the clock display and the search.
#pragma once

#include "platform/window.h"

#include <string>

// Panel geometry (pixels), written by the panel's constructor from LINESIZE and
// CHARSIZE: CHARSIZE / 2 + 3, LINESIZE / 4, 28 x CHARSIZE + 2 x LEFTMARGIN, and
// 14 x LINESIZE + 19 x SEPERATOR - 2 but at least the board's 294.
extern int16_t LEFTMARGIN;
extern int16_t SEPERATOR;
extern int16_t INFOXSIZE;
extern int16_t INFOYSIZE;

// A static text field: black text on the background its parent gives in answer to
// WM_CTLCOLOR (wParam the field's context, lParam the field's HWND), left-aligned; a
// field more than one line high wraps its text at word boundaries. Setting the text
// repaints the field at once; its background is erased before every repaint.
class TStatic : public Window {
public:
    TStatic(Window* parent, int id, const char* title, int x, int y, int w, int h);

    // Virtual, so that a no-erase field keeps its writer rule whoever sets its text.
    virtual void SetText(const char* text);
    const std::string& GetText() const { return text_; }

    void Paint(HDC hdc, PAINTSTRUCT& ps) override;

protected:
    virtual LRESULT WMEraseBkGnd(MSG& msg);
    // The brush and text background the parent asks for (light grey when it answers none).
    HBRUSH ControlBrush(HDC hdc);

private:
    std::string text_;
};

// A field that erases its background only when asked to (DoErase), so a text rewritten
// often (the clock every second, the depth line for every root move) does not flicker.
// Writers follow one rule, which SetText below applies: a text shorter than the last one
// sets DoErase first.
class TNoEraseBkGndStatic : public TStatic {
public:
    TNoEraseBkGndStatic(Window* parent, int id, const char* title, int x, int y, int w, int h);

    // The writer rule, then the text.
    void SetText(const char* text) override;

    int16_t DoErase = 1; // erase at the next repaint
    int16_t LastLen = 0; // length of the text last set

protected:
    LRESULT WMEraseBkGnd(MSG& msg) override;
};

// The panel's labels and fields are its child windows and go with it.
class TInfoWindow : public Window {
public:
    TInfoWindow(Window* parent, const char* title);

    void Paint(HDC hDC, PAINTSTRUCT& ps) override;
    // The panel's bevelled outline.
    void DrawInfoFrame(HDC hDC);
    // The 11 sunken bars behind the rows.
    void DrawStaticFrames(HDC hDC);
    // One sunken bar on rect: grey inside, dark top and left, white bottom and right.
    void DrawSFrame(HDC hDC, const RECT* rect);
    // Color <- "White"; the other fields but Timer and Depth <- "".
    void Reset();

    TStatic* Color;
    TStatic* WhiteInfo;
    TStatic* BlackInfo;
    TNoEraseBkGndStatic* Timer;
    TStatic* Level;
    TStatic* Value;
    TStatic* Nodes;
    TStatic* Seconds;
    TNoEraseBkGndStatic* Depth;
    TStatic* BestLine;
    TStatic* Message;
    RECT InfoRect; // (0, 0, INFOXSIZE, INFOYSIZE)

private:
    static constexpr int FIELDCOUNT = 11;
    LRESULT WMControlColor(MSG& msg);
    // Field i of the 11, in the order of their bars (Color, WhiteInfo, ..., Message).
    TStatic* Field(int i) const;
};
