// The move list: a window beside the main window that lists the whole game in SAN, the
// move numbers with White's and Black's moves in two columns, the last move marked and
// the end always in view; under it a graph of the computer's value after each of its
// moves (White's advantage up, clamped at four pawns, mates at the edge). Modeless and
// one at a time; it follows every change of the game's score, and its scroll bar brings
// back the rows that have gone up out of view.
#pragma once

#include <string>
#include <vector>

#include "engine/qdldefs.h"
#include "platform/window.h"

class TMoveListWindow : public Window {
public:
    // Not made with its parent: OpenMoveList makes it. The object deletes itself when
    // the window is closed.
    explicit TMoveListWindow(Window* parent);
    ~TMoveListWindow() override;

    // The scroll bar beside the list.
    void SetupWindow() override;
    void Paint(HDC hdc, PAINTSTRUCT& ps) override;
    // The score read again, the list scrolled to its end and everything drawn anew.
    void Follow();
    // The scroll bar moves the list.
    void WMVScroll(MSG& msg);

    // What is drawn, from the score: the SAN of each move played and where the list's
    // numbering starts. Read by tests.
    std::vector<std::string> Sans;
    size_t FirstPly = 0; // the ply of the first row's White column (0 or, Black first, 1)
    int Top = 0;         // the first row shown

private:
    // Rows of the game, rows that fit, and the scroll bar set to show Top.
    int Lines() const;
    int Rows() const;
    void ShowTop();
    void Draw(HDC hdc);
    void DrawList(HDC hdc, const RECT& area);
    void DrawGraph(HDC hdc, const RECT& area);
};

// Client size of the move list window and the height of its graph, in logical pixels.
inline constexpr int MOVELISTWIDTH = 232;
inline constexpr int MOVELISTHEIGHT = 420;
inline constexpr int MOVEGRAPHHEIGHT = 110;
// The value at the graph's edges, in 1/256 pawn (four pawns).
inline constexpr int GRAPHCLAMP = 4 * 256;
// The list's scroll bar.
inline constexpr int ID_MOVESCROLL = 101;

// "&Move List": opens the list beside `parent`, or brings the open one forward.
TMoveListWindow* OpenMoveList(Window* parent);
// The open list follows the score (the score's hook, game/score.h).
void FollowMoveList();
// The open list, null when none is open.
TMoveListWindow* OpenedMoveList();
// The value the graph draws for a move of the score, White's advantage clamped to
// +-GRAPHCLAMP (a mate at the edge).
int GraphValue(size_t ply);
