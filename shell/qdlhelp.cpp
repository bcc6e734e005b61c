// The help window and the help texts stored with the program.
#include "shell/helpwind.h"

#include "platform/controls.h"
#include "platform/translate.h"

#include <cstring>

// Shows the stored help texts in a small window with a topic list, a read-only text box and two
// buttons. The names here fill the list and the table below holds the texts; the two are joined by
// the English name, not by position, so a name must be spelled alike in both. OpenHelpWindow makes
// the window and SetupWindow fills it. A double click or the Help button then sends the selected
// line through ShowSelectedTopic and FillEdit, which turns it back into the English name and asks
// HelpText for the text.
const char* const HelpTopics[HELPTOPICS] = {
    TR_NOOP("Arrange"),        TR_NOOP("General"),    TR_NOOP("New"),
    TR_NOOP("Restore"),        TR_NOOP("Save"),       TR_NOOP("Save As"),
    TR_NOOP("Exit"),           TR_NOOP("Undo"),       TR_NOOP("Redo"),
    TR_NOOP("Level"),          TR_NOOP("Play Depth"), TR_NOOP("Mate Search"),
    TR_NOOP("Easy"),           TR_NOOP("Pass"),       TR_NOOP("Time Per Move"),
    TR_NOOP("Total Time"),     TR_NOOP("Matching"),   TR_NOOP("Infinate"),
    TR_NOOP("Demo Mode"),      TR_NOOP("Two Player"), TR_NOOP("Piece Values"),
    TR_NOOP("Colours"),        TR_NOOP("Sound"),      TR_NOOP("Reverse Board"),
    TR_NOOP("Show Best Line"),
};

// Pairs a topic with its text. The entries may stand in any order, because HelpText searches for
// the name; they do in fact follow another order than the list.
struct HelpEntry {
    // The English key, compared byte for byte with a name from HelpTopics. It is not marked with
    // TR_NOOP, since it is never shown. "Infinate" has to keep this spelling as long as the list
    // uses it, or its text would no longer be found.
    const char* topic;
    // The English text, passed to tr only when it is shown. Its lines end in \r\n because a
    // multi-line edit control starts a new line at that pair.
    const char* text;
};

// One text per topic; the window shows the lines as they are here.
static const HelpEntry HelpTexts[] = {
    {"New", TR_NOOP("This option lets you start a new \r\nnew game even if you you are in \r\n"
                    "a losing position. ")},
    {"Restore",
     TR_NOOP("This option lets you Get an old game\r\nproviding that you have saved on.\r\n"
             "See Save or Save As.")},
    {"Save", TR_NOOP("Save (File menu) stores the game in\r\n"
                     "its file under the name it already\r\n"
                     "has, without asking. A new game has no\r\n"
                     "name yet: then Save asks for one, as\r\n"
                     "Save As does, with the extension .CHS\r\n"
                     "already filled in. The file keeps the\r\n"
                     "position, the level, the clocks and\r\n"
                     "the piece values, not the list of\r\n"
                     "moves played.")},
    {"Save As", TR_NOOP("Save As (File menu) opens the save\r\n"
                        "dialog. Double-click a directory in the\r\n"
                        "Directories list to go there, and type\r\n"
                        "a name in the Filename box. Short names\r\n"
                        "of up to 8 letters, such as GAME1, are\r\n"
                        "the easiest to find again; the\r\n"
                        "extension .CHS is added for you. If the\r\n"
                        "file is there already, Quendal asks\r\n"
                        "before it replaces it. From then on\r\n"
                        "Save uses this name.")},
    {"Exit", TR_NOOP("Leaves (QUITS) Quendal")},
    {"Undo", TR_NOOP("Undo (Edit menu, or ALT+BkSp) takes\r\n"
                     "back the last move, so you can try\r\n"
                     "something else. Each Undo takes back\r\n"
                     "one move of one side: to take back\r\n"
                     "your own move after the computer's\r\n"
                     "reply, Undo twice. After Undo you play\r\n"
                     "the side to move and the computer\r\n"
                     "waits for you. Undo is grayed when\r\n"
                     "nothing is left to take back.")},
    {"Redo", TR_NOOP("Redo (Edit menu, or CTRL+BkSp) plays\r\n"
                     "again the move that the last Undo took\r\n"
                     "back, so you can see it once more. It\r\n"
                     "works until you play a new move of\r\n"
                     "your own or ask for a Hint; then the\r\n"
                     "moves taken back are gone.")},
    {"Level", TR_NOOP("The Level menu sets how the computer\r\n"
                      "plays, from Easy (quick moves, your\r\n"
                      "threatened pieces framed) through Time\r\n"
                      "per move, Total Time, Matching and\r\n"
                      "Play Search to Infinite, the\r\n"
                      "strongest. MateSearch looks for a\r\n"
                      "mate. The chosen level has a check\r\n"
                      "mark and is shown in the panel; it is\r\n"
                      "kept for the next start.")},
    {"Infinate", TR_NOOP("Infinite is the strongest level. The\r\n"
                         "computer has no time limit: it\r\n"
                         "searches deeper and deeper, down to\r\n"
                         "level 23, until you choose Stop (the\r\n"
                         "only item on the menu bar while it\r\n"
                         "thinks). Then it plays the best move\r\n"
                         "found so far. The Depth line of the\r\n"
                         "panel shows how far it has got; on a\r\n"
                         "present-day computer that is about\r\n"
                         "level 8 after a second or two and\r\n"
                         "level 10 after half a minute.")},
    {"Time Per Move", TR_NOOP("Time per move (Level menu) asks for\r\n"
                              "the number of seconds the computer\r\n"
                              "may use for a move on average (5 at\r\n"
                              "first; fractions such as 12.5 are\r\n"
                              "allowed). It plans its time over 40\r\n"
                              "moves (then 20 more at a time), so a\r\n"
                              "move that took long is made up for by\r\n"
                              "quicker ones. Both clocks are set as\r\n"
                              "if every move so far had taken that\r\n"
                              "long. A value that is not a number\r\n"
                              "above 0 is refused and nothing\r\n"
                              "changes.")},
    {"Total Time", TR_NOOP("Total Time (Level menu) works like\r\n"
                           "Time per move, but for the whole game:\r\n"
                           "the number you enter is the computer's\r\n"
                           "time for all its moves, counted in\r\n"
                           "minutes (the box says seconds, but the\r\n"
                           "computer takes it as minutes). For each\r\n"
                           "move it uses about a 44th of the time\r\n"
                           "it has left.")},
    {"Matching",
     TR_NOOP("With this option the PC tries to match\r\nyour move within the same time limit as\r\n"
             "you last move.")},
    {"Mate Search", TR_NOOP("MateSearch (Level menu) makes the\r\n"
                            "computer look at once for the quickest\r\n"
                            "mate for the side to move and play its\r\n"
                            "first move; you then play the other\r\n"
                            "side. It only follows checks at the\r\n"
                            "end of each line, so it finds mates\r\n"
                            "fast. It stops when it has found one,\r\n"
                            "at the depth limit (see Play Depth) or\r\n"
                            "when you choose Stop. If it finds no\r\n"
                            "mate it plays nothing: choose another\r\n"
                            "level and then Pass to let it move.\r\n"
                            "The level stays MateSearch, so its\r\n"
                            "later moves are mate searches too.")},
    {"Play Depth", TR_NOOP("Play Search (Level menu) asks for the\r\n"
                           "number of plies (moves of one side)\r\n"
                           "the computer looks ahead, from 1 to\r\n"
                           "23; 23 is the default and a larger\r\n"
                           "number counts as 23. There is no time\r\n"
                           "limit: like Infinite, the computer\r\n"
                           "thinks until it reaches that depth or\r\n"
                           "you choose Stop. Every other level but\r\n"
                           "Matching and MateSearch sets the depth\r\n"
                           "back to 23.")},
    {"Pass", TR_NOOP("Pass (on the menu bar) lets the\r\n"
                     "computer move in your place: it plays\r\n"
                     "the move for the side you had, and you\r\n"
                     "go on with the computer's former\r\n"
                     "pieces. Pass at the start of a game to\r\n"
                     "play Black.")},
    {"Arrange", TR_NOOP("Arrange (Edit menu) lets you set up\r\n"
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
                        "and plays on from it, with you on the\r\n"
                        "side to move. Cancel puts the old\r\n"
                        "position back; a Turn choice stays.")},
    {"Two Player", TR_NOOP("Quendal has no two-player game: no\r\n"
                           "command starts one, and the computer\r\n"
                           "always answers your moves. A saved\r\n"
                           "game file marked as two-player (Quendal\r\n"
                           "never marks a game itself) brings back\r\n"
                           "only the mark: the level line shows\r\n"
                           "Two Player and the computer no longer\r\n"
                           "thinks on your time, but it still\r\n"
                           "plays against you. The mark stays until\r\n"
                           "you restore another game or start\r\n"
                           "Quendal again.")},
    {"Demo Mode", TR_NOOP("Demo mode (Options menu) makes the\r\n"
                          "computer play both sides, game after\r\n"
                          "game. A game ends at mate, stalemate,\r\n"
                          "a draw by rule, when one side is far\r\n"
                          "behind, or after 60 moves each; the\r\n"
                          "next one starts at once. Choose Stop\r\n"
                          "(the only item on the menu bar while\r\n"
                          "it plays) to end it: the move being\r\n"
                          "thought about is still played, and the\r\n"
                          "game then stays on the board for you\r\n"
                          "to go on with.")},
    {"Piece Values", TR_NOOP("Piece Values (Options menu) sets what\r\n"
                             "the pieces are worth to the computer,\r\n"
                             "from 0 to 255 in sixteenths of a\r\n"
                             "pawn's first value: at the start queen\r\n"
                             "144, rook 76, bishop 48, knight 48,\r\n"
                             "pawn 16. Type a value or move the\r\n"
                             "slider. Default fills in queen 150,\r\n"
                             "rook 75, bishop and knight 50 and pawn\r\n"
                             "25. OK makes the computer use the\r\n"
                             "values from its next move on; Cancel\r\n"
                             "changes nothing. New keeps them and\r\n"
                             "saved games keep them too; only a new\r\n"
                             "start of Quendal brings back the first\r\n"
                             "values.")},
    {"Colours", TR_NOOP("Colours (Display menu) sets the\r\n"
                        "colours of the white and the black\r\n"
                        "squares. Each has three sliders, red,\r\n"
                        "green and blue, with a box below each\r\n"
                        "for the value from 0 to 255; the\r\n"
                        "square at the top shows the colour as\r\n"
                        "you make it. OK puts the new colours\r\n"
                        "on the board at once, and they are\r\n"
                        "kept for the next start. Cancel\r\n"
                        "changes nothing.")},
    {"Sound", TR_NOOP("This Option Turns the Sound (BEEP) on or\r\noff. The Default is ON.")},
    {"Reverse Board", TR_NOOP("This Option is to turn the board around,   \r\n"
                              "so you can play Black instead of white.")},
    {"Show Best Line", TR_NOOP("Show BestLine (Display menu) switches\r\n"
                               "on and off the line of moves the\r\n"
                               "computer expects, shown in the panel\r\n"
                               "with its value while it thinks; when\r\n"
                               "it is off, neither is shown. It is on\r\n"
                               "at first; the check mark shows when it\r\n"
                               "is on.")},
    {"General", TR_NOOP("You play White against the computer\r\n"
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
                        "asks whether to play again: Yes starts\r\n"
                        "a new game, No closes Quendal. There\r\n"
                        "are no draw offers: Quendal neither\r\n"
                        "offers nor accepts a draw, and you\r\n"
                        "cannot resign. Hint shows the move the\r\n"
                        "computer expects you to play.")},
    {"Easy", TR_NOOP("Easy (Level menu) is the level for\r\n"
                     "beginners and the first one chosen:\r\n"
                     "the computer takes about 5 seconds a\r\n"
                     "move and does not think while you do.\r\n"
                     "It frames each of your pieces that it\r\n"
                     "attacks: black when you defend it, red\r\n"
                     "when you do not. For a very easy game\r\n"
                     "choose Play Search and enter 1: the\r\n"
                     "computer then looks only one ply\r\n"
                     "ahead, but the frames are not shown at\r\n"
                     "that level.")},
};

// Finds the text by a linear search for the English name, with upper and lower case distinct:
// "Save As" is found, "Save as" is not. The result points into the static table, so the caller
// must not free it, and it is still untranslated. The topic must not be null, because strcmp reads
// it.
const char* HelpText(const char* topic) {
    for (const HelpEntry& entry : HelpTexts)
        if (std::strcmp(entry.topic, topic) == 0) return entry.text;
    // An unknown topic is no error here; FillEdit tests for the null pointer and then leaves the
    // text box alone.
    return nullptr;
}

// Only sets flags and binds the three controls that send commands; the controls themselves are
// made later, in SetupWindow. The text box needs no binding because it is read-only and nothing
// reacts to it.
THelpWindow::THelpWindow(Window* parent) : Window(parent, tr("Quendal Help System")) {
    // OpenHelpWindow calls Create itself, after it has set the style, place and size, so the
    // window is not left to automatic creation.
    AutoCreate = FALSE;
    // The window object is deleted along with its window, so whoever gets the pointer from
    // OpenHelpWindow must not delete it, nor use it once the window has been closed.
    DeleteOnDestroy = TRUE;
    OnCommand(ID_HELPLIST, &THelpWindow::HandleListBoxMsg);
    OnCommand(ID_HELPBUTTON, &THelpWindow::HandleButton1Msg);
    OnCommand(ID_HELPCANCEL, &THelpWindow::HandleButton2Msg);
}

// Pixels of the help window's client area.
static const DialogControl HelpControls[] = {
    {ControlType::ListBox, ID_HELPLIST, nullptr, 20, 20, 180, 80},
    {ControlType::DefaultButton, ID_HELPBUTTON, TR_NOOP("Help"), 220, 20, 60, 30},
    {ControlType::Button, ID_HELPCANCEL, TR_NOOP("Cancel"), 220, 70, 60, 30},
    {ControlType::Static, -1, TR_NOOP("Help Information:"), 20, 160, 160, 20},
    {ControlType::Edit, ID_HELPTEXT, nullptr, 20, 180, 320, 90, ES_MULTILINE | ES_READONLY},
};

// Creates the controls before it fills the list, because the strings and the selection need an
// existing list box. The text box starts empty: selecting the first line in code shows no text, as
// only a double click or the Help button does that.
void THelpWindow::SetupWindow() {
    for (const DialogControl& control : HelpControls) CreateControl(this, control);
    // The list shows translated names, so a line's text is no key for HelpText until FillEdit has
    // mapped it back. HelpTopics must have a name for each of its HELPTOPICS places: a missing one
    // would be a null pointer, which goes to tr here and in FillEdit.
    for (const char* topic : HelpTopics) ListBoxAddString(this, ID_HELPLIST, tr(topic));
    // Selects a line from the start, so that the Help button has a topic to show even if the user
    // has not touched the list.
    ListBoxSetSelection(this, ID_HELPLIST, 0);
}

// The common path of the double click and the Help button. It works from the text of the selected
// line, not from its index, so it does not depend on the list box keeping the order of HelpTopics.
void THelpWindow::ShowSelectedTopic() {
    // The name has to arrive whole, since FillEdit looks for an exact match: a name cut off at the
    // end of the buffer would match no topic. A longer topic or translation therefore needs a
    // larger buffer here; the size passed below follows by itself.
    char topic[26]; // the longest topic has 14 characters
    int index = ListBoxGetSelection(this, ID_HELPLIST);
    // The index is not tested on its own. A negative result means no text was fetched, and topic,
    // which has no initial value, must not be read then.
    if (ListBoxGetText(this, ID_HELPLIST, index, topic, sizeof topic) < 0) return;
    FillEdit(topic);
}

void THelpWindow::HandleListBoxMsg(MSG& msg) {
    // For a list box command the high word of lParam holds the notification code. Only the double
    // click counts; moving through the list leaves the shown text as it is, so the text box may
    // still show an earlier topic than the one selected.
    if (HIWORD(msg.lParam) == LBN_DBLCLK) ShowSelectedTopic();
}

// Gives the keyboard the same way in as the double click: this is the default button of the
// window, and the topic comes from the current selection.
void THelpWindow::HandleButton1Msg(MSG&) {
    ShowSelectedTopic();
}

void THelpWindow::HandleButton2Msg(MSG&) {
    // Must stay the last statement: closing can delete this object because DeleteOnDestroy is set,
    // and no member may be touched after that.
    CloseWindow();
}

// Maps the shown name back to its English one by translating each entry of HelpTopics again and
// comparing. If "Undo" is shown in another language, the loop runs up to index 7, where tr("Undo")
// gives the same string, and then looks up the text under "Undo". This holds only while tr gives
// the same answers as when the list was filled.
void THelpWindow::FillEdit(const char* topic) {
    for (int i = 0; i < HELPTOPICS; i++) {
        // The list shows the topics translated; the texts are found by their English names.
        if (std::strcmp(topic, tr(HelpTopics[i])) != 0) continue;
        // HelpText gets the English name, never the parameter, which may be translated. If a topic
        // had no text, the box would keep the previous one.
        if (const char* text = HelpText(HelpTopics[i])) SetDlgItemText(this, ID_HELPTEXT, tr(text));
        // The first match ends the search, with or without a text. Two topics must therefore not
        // share one translation, or both lines would show the text of the one that comes first in
        // HelpTopics.
        return;
    }
}

// Creates the help window and returns it, or null if that fails, so the caller has to test the
// result. Each call makes a new window; nothing here looks for one that is already open.
THelpWindow* OpenHelpWindow(Window* parent) {
    auto* help = new THelpWindow(parent);
    // Style, place and size have to be set before Create, which uses them. WS_VISIBLE makes the
    // window appear without a separate call to show it, and WS_SYSMENU gives the caption its menu
    // for closing.
    help->Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    help->Attr.X = 150;
    help->Attr.Y = 150;
    // The size has to hold the fixed pixel layout of HelpControls: the text box is the widest and
    // lowest control and ends at 20 + 320 = 340 across and 180 + 90 = 270 down.
    help->Attr.W = 350;
    help->Attr.H = 350;
    if (!help->Create()) {
        // A window that was never created cannot delete its object by being destroyed, so this is
        // the one place where it is deleted by hand.
        delete help;
        return nullptr;
    }
    return help;
}
