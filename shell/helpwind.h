// The help window "Quendal Help System": a list of the 25 help topics, a "Help" button
// that shows the selected topic's text in the box below (a double click on a topic does
// the same), and a "Cancel" button that closes the window. It is modeless, so it can stay
// open while the game goes on; every "Help" command opens a new one.
#pragma once

#include "platform/window.h"

// Control ids of the help window.
enum : int {
    ID_HELPLIST = 101,
    ID_HELPBUTTON = 102,
    ID_HELPCANCEL = 103,
    ID_HELPTEXT = 104,
};

// The topics in the order the list shows them; "Arrange" comes first.
inline constexpr int HELPTOPICS = 25;
extern const char* const HelpTopics[HELPTOPICS];

// The help text of a topic (exact, case-sensitive name), lines separated by CR LF; null
// for a name that is no topic.
const char* HelpText(const char* topic);

class THelpWindow : public Window {
public:
    // Not made with its parent: OpenHelpWindow makes it. The object deletes itself when
    // the window is closed.
    explicit THelpWindow(Window* parent);

    // The controls, the topics and the selection of "Arrange".
    void SetupWindow() override;

    void HandleListBoxMsg(MSG& msg); // a double click shows the topic
    void HandleButton1Msg(MSG& msg); // "Help"
    void HandleButton2Msg(MSG& msg); // "Cancel"

    // Puts the topic's text into the text box, replacing what it showed.
    virtual void FillEdit(const char* topic);

private:
    void ShowSelectedTopic();
};

// The "Help" command: a new help window over `parent` at (150, 150), 350 x 350, shown at
// once without waiting for it. Answers it (null when it could not be made).
THelpWindow* OpenHelpWindow(Window* parent);
