// board-demo: shows the board drawing, the panel, dragging and sliding without the rest
// of the program. Both sides are played with the mouse (two clicks: the piece, then its
// square); the menu turns the board, slides a random legal reply, switches the easy
// level's attack frames and shows the error report.
#include "display/boardwindow.h"
#include "display/display.h"
#include "display/drag.h"
#include "engine/board.h"
#include "engine/fen.h"
#include "engine/movgen.h"
#include "engine/random.h"
#include "game/small.h"
#include "platform/application.h"
#include "platform/menu.h"
#include "platform/translate.h"

#include <string>
#include <vector>

enum : UINT { CM_NEWBOARD = 100, CM_REVERSE, CM_REPLY, CM_FRAMES, CM_ERROR };

static const MenuItem BoardMenu[] = {
    {"&New position", CM_NEWBOARD, 0, {}},
    {"&Reverse board", CM_REVERSE, 0, {}},
    {"Slide a &reply", CM_REPLY, 0, {}},
    {"&Attack frames", CM_FRAMES, 0, {}},
    {"Show an &error", CM_ERROR, 0, {}},
    {nullptr, 0, MF_SEPARATOR, {}},
    {"E&xit", CM_EXIT, 0, {}},
};
static const MenuItem DemoBar[] = {{"&Board", 0, MF_POPUP, BoardMenu}};

// The legal moves of Player in the position on Board.
static std::vector<MOVETYPE> PlayableMoves() {
    static MOVETYPE list[MAXMOVES + 1];
    std::vector<MOVETYPE> moves;
    const int count = ListMoves(list);
    for (int i = 1; i <= count; i++)
        if (!IllegalMove(list[i])) moves.push_back(list[i]);
    return moves;
}

class TDemoWindow : public TBoardWindow {
public:
    TDemoWindow() : TBoardWindow(nullptr, "Quendal board demo") {
        Attr.Menu = LoadMenu(DemoBar);
        QuitOnDestroy = TRUE;
        OnMessage(WM_LBUTTONDOWN, &TDemoWindow::WMLButtonDown);
        OnMessage(WM_MOUSEMOVE, &TDemoWindow::WMMouseMove);
        OnCommand(CM_NEWBOARD, &TDemoWindow::CMNewBoard);
        OnCommand(CM_REVERSE, &TDemoWindow::CMReverse);
        OnCommand(CM_REPLY, &TDemoWindow::CMReply);
        OnCommand(CM_FRAMES, &TDemoWindow::CMFrames);
        OnCommand(CM_ERROR, &TDemoWindow::CMError);
    }

    void SetupWindow() override {
        TBoardWindow::SetupWindow();
        ComputerColor = black;
        Level = normal;
        AverageTime = 5;
        NewPosition();
    }

private:
    void NewPosition() {
        std::string error;
        ReadFen(StartFen, &error);
        ResetMoves();
        MoveNo = 0;
        ClearDisplay();
        InitDisplay();
        ColorToPlay(Player);
        PrintCurLevel();
        PrintBoard();
    }

    // Enters a move of Player: record, panel, picture.
    void Play(MOVETYPE move) {
        MovTab[Depth + 1] = move;
        PrintMove(MoveNo, Player, move, 0);
        MakeMove(&MovTab[Depth + 1]);
        StoreMoves();
        UpdateBoard();
        ColorToPlay(Player);
        if (PlayableMoves().empty()) Message(tr("No legal move"));
    }

    void WMLButtonDown(MSG& msg) {
        POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        if (startSquare < 0) {
            startSquare = GetValidSquare(point, Player, TRUE);
            if (startSquare >= 0) DragStart(startSquare, point);
            return;
        }
        const int from = startSquare, to = GetValidSquare(point, Player, FALSE);
        startSquare = -1;
        for (const MOVETYPE& move : PlayableMoves()) {
            // A promotion takes the queen, the first of the four the generator lists.
            if (move.old == from && move.new1 == to) {
                DragEnd(TRUE);
                ClearMessage();
                Play(move);
                return;
            }
        }
        DragEnd(FALSE);
        Warning(tr("Invalid Move"));
        DrawNormalBitmap(from);
    }

    void WMMouseMove(MSG& msg) {
        POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        if (startSquare >= 0) Drag(point);
    }

    void CMNewBoard(MSG&) { NewPosition(); }

    void CMReverse(MSG&) {
        Turned = !Turned;
        PrintBoard();
    }

    void CMReply(MSG&) {
        if (startSquare >= 0) return;
        std::vector<MOVETYPE> moves = PlayableMoves();
        if (moves.empty()) return;
        MOVETYPE move = moves[size_t(Rand15()) % moves.size()];
        SlidePiece(move.new1, move.old);
        if (move.movpiece == king && move.spe) {
            SQUARETYPE castsquare, cornersquare;
            GenCastSquare(move.new1, castsquare, cornersquare);
            SlidePiece(castsquare, cornersquare);
        }
        Play(move);
    }

    void CMFrames(MSG&) {
        Level = Level == easygame ? normal : easygame;
        CheckMenuItem(GetMenu(HWindow()), CM_FRAMES,
                      Level == easygame ? UINT(MF_CHECKED) : UINT(MF_UNCHECKED));
        // The computer's side is the one not to move, so the mover's hanging pieces show.
        ComputerColor = Opponent;
        if (Level == easygame)
            ShowAttacks();
        else
            HideAttacks();
        PrintCurLevel();
    }

    void CMError(MSG&) { Error(tr("This is how an error is reported.")); }

    int startSquare = -1;
};

class TDemo : public Application {
public:
    using Application::Application;
    void InitMainWindow() override { MainWindow = new TDemoWindow; }
};

int main(int argc, char** argv) {
    TDemo demo("BoardDemo", argc, argv);
    return demo.Run();
}
