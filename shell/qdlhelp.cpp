// The help window and the help texts stored with the program.
#include "shell/helpwind.h"

#include "platform/controls.h"
#include "platform/translate.h"

#include <cstring>

const char* const HelpTopics[HELPTOPICS] = {
    "Arrange",      "General",     "New",      "Restore",       "Save",
    "Save As",      "Exit",        "Undo",     "Redo",          "Level",
    "Play Depth",   "Mate Search", "Easy",     "Pass",          "Time Per Move",
    "Total Time",   "Matching",    "Infinate", "Demo Mode",     "Two Player",
    "Piece Values", "Colours",     "Sound",    "Reverse Board", "Show Best Line",
};

struct HelpEntry {
    const char* topic;
    const char* text;
};

// One text per topic; the window shows the lines as they are here.
static const HelpEntry HelpTexts[] = {
    {"New", "This option lets you start a new \r\nnew game even if you you are in \r\n"
            "a losing position. "},
    {"Restore", "This option lets you Get an old game\r\nproviding that you have saved on.\r\n"
                "See Save or Save As."},
    {"Save", "Save (File menu) stores the game in\r\n"
             "its file under the name it already\r\n"
             "has, without asking. A new game has no\r\n"
             "name yet: then Save asks for one, as\r\n"
             "Save As does, with the extension .CHS\r\n"
             "already filled in. The file keeps the\r\n"
             "position, the level, the clocks and\r\n"
             "the piece values, not the list of\r\n"
             "moves played."},
    {"Save As", "Save As (File menu) opens the save\r\n"
                "dialog. Choose a directory in the\r\n"
                "Directories list and type a name in\r\n"
                "the Filename box. Short names of up to\r\n"
                "8 letters, such as GAME1, are the\r\n"
                "easiest to find again; the extension\r\n"
                ".CHS is filled in for you. From then\r\n"
                "on Save uses this name."},
    {"Exit", "Leaves (QUITS) Quendal"},
    {"Undo", "Undo (Edit menu, or ALT+BkSp) takes\r\n"
             "back the last move, so you can try\r\n"
             "something else. Each Undo takes back\r\n"
             "one move of one side: to take back\r\n"
             "your own move after the computer's\r\n"
             "reply, Undo twice. After Undo you play\r\n"
             "the side to move and the computer\r\n"
             "waits for you. Undo is grayed when\r\n"
             "nothing is left to take back."},
    {"Redo", "Redo (Edit menu, or CTRL+BkSp) plays\r\n"
             "again the move that the last Undo took\r\n"
             "back, so you can see it once more. It\r\n"
             "works until you play a new move of\r\n"
             "your own; then the moves taken back\r\n"
             "are gone."},
    {"Level", "The Level menu sets how the computer\r\n"
              "plays, from Easy (quick moves, your\r\n"
              "threatened pieces framed) through Time\r\n"
              "per move, Total Time, Matching and\r\n"
              "Play Search to Infinite, the\r\n"
              "strongest. MateSearch looks for a\r\n"
              "mate. The chosen level has a check\r\n"
              "mark and is shown in the panel; it is\r\n"
              "kept for the next start."},
    {"Infinate", "Infinite is the strongest level. The\r\n"
                 "computer has no time limit: it\r\n"
                 "searches deeper and deeper, down to\r\n"
                 "level 23, until you choose Stop (the\r\n"
                 "only item on the menu bar while it\r\n"
                 "thinks). Then it plays the best move\r\n"
                 "found so far. It usually gets to about\r\n"
                 "level 7 in a reasonable time."},
    {"Time Per Move", "Time per move (Level menu) asks for\r\n"
                      "the number of seconds the computer may\r\n"
                      "use for each move, on average (5 at\r\n"
                      "first; 12.5 is allowed too). The\r\n"
                      "computer keeps to that time, taking a\r\n"
                      "little longer for its first move. A\r\n"
                      "value that is not a number above 0 is\r\n"
                      "refused and nothing changes."},
    {"Total Time", "Total Time (Level menu) works like\r\n"
                   "Time per move, but for the whole game:\r\n"
                   "the number you enter is the computer's\r\n"
                   "time for all its moves, counted in\r\n"
                   "minutes (the box says seconds, but the\r\n"
                   "computer takes it as minutes). It\r\n"
                   "shares that time out over the game."},
    {"Matching",
     "With this option the PC tries to match\r\nyour move within the same time limit as\r\n"
     "you last move."},
    {"Mate Search", "MateSearch (Level menu) makes the\r\n"
                    "computer look for the quickest mate at\r\n"
                    "once, for the side to move, and play\r\n"
                    "the first move of it. It only follows\r\n"
                    "checks at the end of each line, so it\r\n"
                    "finds mates fast; it goes on until it\r\n"
                    "finds one or you choose Stop."},
    {"Play Depth", "Play Search (Level menu) asks for the\r\n"
                   "number of plies (moves of one side)\r\n"
                   "the computer looks ahead, from 1 to\r\n"
                   "23; 23 is the default and a larger\r\n"
                   "number counts as 23. There is no time\r\n"
                   "limit: like Infinite, the computer\r\n"
                   "thinks until it reaches that depth or\r\n"
                   "you choose Stop. Every other level but\r\n"
                   "Matching and MateSearch sets the depth\r\n"
                   "back to 23."},
    {"Pass", "Pass (on the menu bar) lets the\r\n"
             "computer move in your place: it plays\r\n"
             "the move for the side you had, and you\r\n"
             "go on with the computer's former\r\n"
             "pieces. Pass at the start of a game to\r\n"
             "play Black."},
    {"Arrange", "Arrange (Edit menu) lets you set up\r\n"
                "any position. The panel becomes a\r\n"
                "palette of the twelve pieces and the\r\n"
                "menu bar shows Done, Clear, Turn and\r\n"
                "Cancel. Click a piece in the palette\r\n"
                "to choose it. Click an empty square to\r\n"
                "put that piece there, or a square with\r\n"
                "a piece to remove it (to replace a\r\n"
                "piece, click twice). Clear empties the\r\n"
                "board. Turn sets White or Black to\r\n"
                "move. Done checks the position (one\r\n"
                "king and at most 16 pieces a side, the\r\n"
                "side that has just moved not in check)\r\n"
                "and plays on from it. Cancel puts the\r\n"
                "old position back."},
    {"Two Player", "Quendal has no two-player game to\r\n"
                   "choose: no command starts one, and you\r\n"
                   "always play against the computer. Only\r\n"
                   "a game that was saved in two-player\r\n"
                   "mode brings it back when you restore\r\n"
                   "it; the level line then shows Two\r\n"
                   "Player and the computer never thinks\r\n"
                   "on your time. New ends it."},
    {"Demo Mode", "Demo mode (Options menu) makes the\r\n"
                  "computer play both sides, game after\r\n"
                  "game, starting a new game whenever one\r\n"
                  "is over. Choose Stop (the only item on\r\n"
                  "the menu bar while it plays) to end\r\n"
                  "it; the game then stays on the board\r\n"
                  "for you to go on with."},
    {"Piece Values", "Piece Values (Options menu) sets what\r\n"
                     "the pieces are worth to the computer,\r\n"
                     "from 0 to 255 in sixteenths of a\r\n"
                     "pawn's first value: at the start queen\r\n"
                     "144, rook 76, bishop 48, knight 48,\r\n"
                     "pawn 16. Type a value or move the\r\n"
                     "slider. Default fills in queen 150,\r\n"
                     "rook 75, bishop and knight 50 and pawn\r\n"
                     "25. OK makes the computer use the\r\n"
                     "values from its next move on; Cancel\r\n"
                     "changes nothing. Saved games keep\r\n"
                     "them; a new start uses the first\r\n"
                     "values."},
    {"Colours", "Colours (Display menu) sets the\r\n"
                "colours of the white and the black\r\n"
                "squares. Each has three sliders, red,\r\n"
                "green and blue, with a box below each\r\n"
                "for the value from 0 to 255; the\r\n"
                "square at the top shows the colour as\r\n"
                "you make it. OK puts the new colours\r\n"
                "on the board at once, and they are\r\n"
                "kept for the next start. Cancel\r\n"
                "changes nothing."},
    {"Sound", "This Option Turns the Sound (BEEP) on or\r\noff. The Default is ON."},
    {"Reverse Board", "This Option is to turn the board around,   \r\n"
                      "so you can play Black instead of white."},
    {"Show Best Line", "Show BestLine (Display menu) switches\r\n"
                       "on and off the line of moves the\r\n"
                       "computer expects, shown in the panel\r\n"
                       "with its value while it thinks. It is\r\n"
                       "on at first; the check mark shows when\r\n"
                       "it is on."},
    {"General", "You play White against the computer\r\n"
                "(Pass lets you change sides). To move,\r\n"
                "click one of your pieces: it follows\r\n"
                "the mouse. Then click the square it\r\n"
                "goes to. A move that is not possible or\r\n"
                "leaves your king in check is refused\r\n"
                "and the piece goes back. To castle,\r\n"
                "move the king two squares; a pawn that\r\n"
                "reaches the last rank becomes a queen.\r\n"
                "The game ends with mate, stalemate, the\r\n"
                "50 move rule, a third repetition or\r\n"
                "when the computer resigns; then a box\r\n"
                "offers a new game. There are no draw\r\n"
                "offers: Quendal neither offers nor\r\n"
                "accepts a draw. Hint shows the move the\r\n"
                "computer expects you to play."},
    {"Easy", "Easy (Level menu) is the level for\r\n"
             "beginners and the first one chosen:\r\n"
             "the computer takes about 5 seconds a\r\n"
             "move and frames each of your pieces it\r\n"
             "attacks (red when the piece is not\r\n"
             "defended). For a very easy game choose\r\n"
             "Play Search and enter 1: the computer\r\n"
             "then looks only one ply ahead, but the\r\n"
             "frames are not shown at that level."},
};

const char* HelpText(const char* topic) {
    for (const HelpEntry& entry : HelpTexts)
        if (std::strcmp(entry.topic, topic) == 0) return entry.text;
    return nullptr;
}

THelpWindow::THelpWindow(Window* parent) : Window(parent, tr("Quendal Help System")) {
    AutoCreate = FALSE;
    DeleteOnDestroy = TRUE;
    OnCommand(ID_HELPLIST, &THelpWindow::HandleListBoxMsg);
    OnCommand(ID_HELPBUTTON, &THelpWindow::HandleButton1Msg);
    OnCommand(ID_HELPCANCEL, &THelpWindow::HandleButton2Msg);
}

// Pixels of the help window's client area.
static const DialogControl HelpControls[] = {
    {ControlType::ListBox, ID_HELPLIST, nullptr, 20, 20, 180, 80},
    {ControlType::DefaultButton, ID_HELPBUTTON, "Help", 220, 20, 60, 30},
    {ControlType::Button, ID_HELPCANCEL, "Cancel", 220, 70, 60, 30},
    {ControlType::Static, -1, "Help Information:", 20, 160, 160, 20},
    {ControlType::Edit, ID_HELPTEXT, nullptr, 20, 180, 320, 90, ES_MULTILINE | ES_READONLY},
};

void THelpWindow::SetupWindow() {
    for (const DialogControl& control : HelpControls) CreateControl(this, control);
    for (const char* topic : HelpTopics) ListBoxAddString(this, ID_HELPLIST, tr(topic));
    ListBoxSetSelection(this, ID_HELPLIST, 0);
}

void THelpWindow::ShowSelectedTopic() {
    char topic[26]; // the longest topic has 14 characters
    int index = ListBoxGetSelection(this, ID_HELPLIST);
    if (ListBoxGetText(this, ID_HELPLIST, index, topic, sizeof topic) < 0) return;
    FillEdit(topic);
}

void THelpWindow::HandleListBoxMsg(MSG& msg) {
    if (HIWORD(msg.lParam) == LBN_DBLCLK) ShowSelectedTopic();
}

void THelpWindow::HandleButton1Msg(MSG&) {
    ShowSelectedTopic();
}

void THelpWindow::HandleButton2Msg(MSG&) {
    CloseWindow();
}

void THelpWindow::FillEdit(const char* topic) {
    for (int i = 0; i < HELPTOPICS; i++) {
        // The list shows the topics translated; the texts are found by their English names.
        if (std::strcmp(topic, tr(HelpTopics[i])) != 0) continue;
        if (const char* text = HelpText(HelpTopics[i])) SetDlgItemText(this, ID_HELPTEXT, tr(text));
        return;
    }
}

THelpWindow* OpenHelpWindow(Window* parent) {
    auto* help = new THelpWindow(parent);
    help->Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    help->Attr.X = 150;
    help->Attr.Y = 150;
    help->Attr.W = 350;
    help->Attr.H = 350;
    if (!help->Create()) {
        delete help;
        return nullptr;
    }
    return help;
}
