// Dialogs: windows laid out from templates in dialog units, run modally.
//
// A template is data: a constant table of DialogControl (controls.h) in dialog units.
//
//   const DialogControl ErrorControls[] = {
//       {ControlType::Static, 4090, nullptr, 13, 10, 114, 19, SS_CENTER},
//       {ControlType::DefaultButton, IDOK, "OK", 54, 115, 32, 20},
//   };
//   const DialogTemplate ErrorTemplate = {"24345", "Quendal Error", 18, 18, 140, 140,
//                                         ErrorControls};
//
// Dialog units scale with the dialog font: x units are a quarter of the font's average
// character width (of the letters A-Z and a-z), y units an eighth of its height, each
// rounded to the nearest pixel (DialogUnitsToPixels).
//
// A program dialog derives from Dialog, binds its handlers as any window does and
// overrides SetupWindow, calling Dialog::SetupWindow() first: that makes the controls.
// Execute() runs it modally: the dialog's own loop keeps dispatching every message (so
// timers fire and clocks tick) while the mouse and keys reach no other window, and
// returns the result given to EndDialog.
#pragma once

#include "platform/controls.h"

#include <functional>
#include <span>

struct DialogTemplate {
    const char* Name = "";          // the template's name, for tests and messages
    const char* Caption = nullptr;  // null: none (the caller sets one)
    int X = 0, Y = 0, W = 0, H = 0; // dialog units; X, Y from the owner's client origin
    std::span<const DialogControl> Controls;
};

// The dialog font's base units: average character width and height in pixels.
SIZE DialogBaseUnits();

// Dialog units to pixels with the given base units (DialogBaseUnits for dialogs):
// x * cx / 4 and y * cy / 8, rounded to the nearest pixel.
RECT DialogUnitsToPixels(int x, int y, int width, int height, SIZE baseUnits);

class Dialog : public Window {
public:
    Dialog(Window* parent, const DialogTemplate& dialogTemplate);
    ~Dialog() override;

    // Makes the dialog, runs it modally and destroys it when it ends. Answers the
    // result of EndDialog (IDCANCEL when it is closed from its title bar or the
    // program quits meanwhile), -1 when it could not be made.
    int Execute();

    // Makes the dialog without running it modally (a modeless dialog); the program
    // destroys it.
    BOOL CreateModeless();

    // Ends the modal loop at once with `result`.
    void EndDialog(int result);
    // Ends it with `result` when CanClose agrees.
    void CloseDialog(int result);

    // IDOK: CloseDialog(IDOK). IDCANCEL (also Escape and the title bar's close):
    // EndDialog(IDCANCEL). A dialog binding these ids itself replaces them.
    virtual void Ok(MSG& msg);
    virtual void Cancel(MSG& msg);

    // Makes the controls of the template. Derived dialogs call it first.
    void SetupWindow() override;

    // Return presses the default button (or the focused push button), Escape cancels,
    // WM_NEXTDLGCTL moves the focus, WM_CLOSE cancels; the rest as for any window.
    LRESULT DefWindowProc(MSG& msg) override;

    // A grey dialog background, the arrow cursor.
    void GetWindowClass(WindowClass& wc) override;

    const DialogTemplate& Template() const { return template_; }
    BOOL IsModal() const { return modal_; }

private:
    void PlaceFromTemplate();
    int RunModalLoop();
    void MoveFocus(int step, bool first);
    int DefaultCommand();

    const DialogTemplate& template_;
    BOOL modal_ = FALSE;
    BOOL ended_ = FALSE;
    int result_ = IDCANCEL;
};

// Test hook: called inside each modal loop (a dialog's, and a message box's when no
// message box hook is set), once, right after the dialog appears, with the dialog's
// window; it can act as the user (dialogdriver.h) or end the dialog. Answers the hook
// it replaces; an empty one removes it.
using DialogHook = std::function<void(HWND dialog)>;
DialogHook SetDialogHook(DialogHook hook);

// The template of a dialog window, null for other windows (tests tell dialogs apart).
const DialogTemplate* GetDialogTemplate(HWND hwnd);
