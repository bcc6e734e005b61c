// The piece value dialog "PIECEVALUEDLG": the values of queen, rook, bishop, knight and
// pawn in units of 16 of the engine's scale (a pawn starts at 256), 0 to 255 each, with
// an edit box and a horizontal scroll bar per piece. "&Default" fills in DefaultValues;
// OK writes the values x 16 into PieceValue (engine/qdldefs.h), Cancel changes nothing.
// The king's value is never touched.
#pragma once

#include "platform/dialog.h"

// The template "PIECEVALUEDLG" in dialog units (constant).
extern const DialogTemplate PieceValueDialogTemplate;

// Control ids of the template: the scroll bars queen to pawn, their edit boxes (bar + 5)
// and the "&Default" button.
enum : int {
    ID_QUEENBAR = 24868,
    ID_ROOKBAR = 24869,
    ID_BISHOPBAR = 24870,
    ID_KNIGHTBAR = 24871,
    ID_PAWNBAR = 24872,
    ID_QUEENEDIT = 24873,
    ID_ROOKEDIT = 24874,
    ID_BISHOPEDIT = 24875,
    ID_KNIGHTEDIT = 24876,
    ID_PAWNEDIT = 24877,
    ID_DEFAULT = 201,
};

// Posted to the dialog when a changed edit box has lost the focus; wParam is its id. The
// check it asks for is skipped when the focus went to Cancel, "&Default" or another
// window; OK drops the checks still waiting and checks every box in order; while an error
// box is up no second check or OK starts, so errors never stack.
inline constexpr UINT WM_PVKILLFOCUS = WM_USER + 100;

// What "&Default" loads, queen to pawn, in units of 16.
extern const int16_t DefaultValues[5];

class TPieceValueDialog : public Dialog {
public:
    // The template is PieceValueDialogTemplate whatever the name ("PIECEVALUEDLG").
    TPieceValueDialog(Window* parent, const char* resourceName);

    void SetupWindow() override;

    void PVKillFocus(MSG& msg);
    void Ok(MSG& msg) override;
    void WMHScroll(MSG& msg);
    void WMCommand(MSG& msg);
    void IDDDefault(MSG& msg);

    // Validates one edit box (0 to 255) and stores a valid value, moving its bar; reports
    // an invalid one and puts the focus back with the text selected.
    BOOL GetColorValue(int Id);

    int16_t Values[5] = {}; // queen, rook, bishop, knight, pawn, in units of 16

private:
    // TRUE while a validation error is being shown: no second validation starts then.
    BOOL reporting_ = FALSE;
};
