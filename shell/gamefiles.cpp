#include "shell/gamefiles.h"

#include <cstring>
#include <filesystem>
#include <string>

#include "display/display.h"
#include "game/saverest.h"
#include "game/timelib.h"
#include "platform/menu.h"
#include "platform/translate.h"
#include "shell/filedlg.h"
#include "shell/ids.h"
#include "shell/quendal.h"

static_assert(TGameFiles::FILENAMESIZE == FILEDLGPATHSIZE);

// The pattern the file dialogs start with.
static constexpr char GAMEPATTERN[] = "*.CHS";

// Nothing changes before LoadBoard has succeeded, so that a later "&Save" cannot write
// under a refused name.
void TGameFiles::Restore() {
    char name[FILENAMESIZE];
    std::strcpy(name, GAMEPATTERN);
    if (!RunFileOpenDialog(&window, name)) return;
    Open(name);
}

// A relative name is made absolute, so that "&Save" keeps writing the same file. A PGN
// file, told by its extension, is imported; the game's name stays as it was.
bool TGameFiles::Open(const char* name) {
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension.size() == 4 && (extension[1] | 0x20) == 'p' && (extension[2] | 0x20) == 'g' &&
        (extension[3] | 0x20) == 'n')
        return window.Texts.ImportFile(name);
    std::error_code error;
    const std::string path = std::filesystem::absolute(name, error).string();
    if (error || path.size() >= FILENAMESIZE) {
        Error(tr("The name is too long: a path may have at most 159 characters."));
        return false;
    }
    window.Input.PutDown();
    const LEVELTYPE oldLevel = Level;
    if (!LoadBoard(path.c_str())) return false;
    NewGame = 0;
    std::strcpy(FileName, path.c_str());
    KillTimer(window.HWindow(), CLOCKTIMER);
    window.CurPlayer = Player;
    ComputerColor = Opponent;
    EnableMenuItem(window.hMenu, IDM_REDO, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(window.hMenu, IDM_UNDO, MF_BYCOMMAND | MF_GRAYED);
    if (Level != oldLevel) {
        window.UnCheckLevelMenu(oldLevel);
        window.CheckLevelMenu(Level);
    }
    return true;
}

void TGameFiles::Save() {
    if (NewGame) {
        SaveAs();
        return;
    }
    SaveGame(FileName);
}

void TGameFiles::SaveAs() {
    char name[FILENAMESIZE];
    std::strcpy(name, GAMEPATTERN);
    if (!RunFileSaveDialog(&window, name)) return;
    if (!SaveBoard(name)) {
        Error(tr("Error during Save"));
        return;
    }
    NewGame = 0;
    std::strcpy(FileName, name);
}
