/*
 * Runs the modal dialogs that let the user pick a path to open or to save under, with one class
 * serving both and the template deciding which. Setup turns the caller's buffer into a pattern or
 * name and lists a directory; list box events then edit the name box or move to another directory.
 * OK leads to CanClose, which reads the name box, so a list pick counts only through the text it
 * puts there. The path goes back through the caller's buffer, and the directory of the last choice
 * is shared by both dialogs through a static string.
 */
#include "shell/filedlg.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/dirlist.h"
#include "platform/drawing.h"
#include "platform/msgbox.h"
#include "platform/sound.h"
#include "platform/translate.h"

static const DialogControl OpenControls[] = {
    {ControlType::Icon, -1, "ChessIcon", 6, 6, 20, 20},
    {ControlType::Static, -1, TR_NOOP(" File&name:"), 34, 6, 60, 10},
    {ControlType::Edit, ID_FNAME, nullptr, 34, 17, 132, 12, ES_AUTOHSCROLL},
    {ControlType::Static, -1, TR_NOOP(" Directory:"), 34, 33, 44, 10},
    {ControlType::Static, ID_FPATH, nullptr, 78, 33, 128, 10},
    {ControlType::Static, -1, TR_NOOP(" &Files:"), 6, 47, 80, 10},
    {ControlType::ListBox, ID_FLIST, nullptr, 6, 58, 98, 74},
    {ControlType::Static, -1, TR_NOOP(" &Directories:"), 110, 47, 60, 10},
    {ControlType::ListBox, ID_DLIST, nullptr, 110, 58, 60, 74},
    {ControlType::DefaultButton, IDOK, TR_NOOP("&Ok"), 174, 58, 36, 16},
    {ControlType::Button, IDCANCEL, TR_NOOP("&Cancel"), 174, 80, 36, 16},
};
const DialogTemplate FileOpenTemplate = {
    "32512", TR_NOOP("Quendal File Open Game"), 20, 20, 216, 138, OpenControls};

static const DialogControl SaveControls[] = {
    {ControlType::Icon, -1, "ChessIcon", 6, 6, 20, 20},
    {ControlType::Static, -1, TR_NOOP(" File&name:"), 34, 6, 60, 10},
    {ControlType::Edit, ID_FNAME, nullptr, 34, 17, 132, 12, ES_AUTOHSCROLL},
    {ControlType::Static, -1, TR_NOOP(" Directory:"), 34, 33, 44, 10},
    {ControlType::Static, ID_FPATH, nullptr, 78, 33, 128, 10},
    {ControlType::Static, -1, TR_NOOP(" &Directories:"), 6, 47, 80, 10},
    {ControlType::ListBox, ID_DLIST, nullptr, 6, 58, 98, 74},
    {ControlType::DefaultButton, IDOK, TR_NOOP("&Ok"), 174, 58, 36, 16},
    {ControlType::Button, IDCANCEL, TR_NOOP("&Cancel"), 174, 80, 36, 16},
};
// Its address is what marks a dialog as the save dialog: a copy of this template would behave as
// the open one.
const DialogTemplate FileSaveTemplate = {
    "32513", TR_NOOP("Quendal Save Game As"), 20, 20, 216, 138, SaveControls};

static std::string LastDirectory;

// Filled on first use, so the current directory is read when it is first needed and not at program
// start.
const std::string& FileDialogDirectory() {
    if (LastDirectory.empty()) LastDirectory = CurrentDirectory();
    return LastDirectory;
}

// A relative directory is taken from the process's current directory, not from the last one used.
void SetFileDialogDirectory(const std::string& directory) {
    LastDirectory = ResolvePath(CurrentDirectory(), directory);
}

// ".CHS" for "*.CHS"; nothing for a pattern whose extension has wildcards or none.
static std::string ExtensionOf(const std::string& pattern) {
    // The last dot counts: "*.tar.gz" gives ".gz", while "game.*" and "*" give nothing.
    size_t dot = pattern.rfind('.');
    if (dot == std::string::npos) return "";
    std::string ext = pattern.substr(dot);
    return ext.find_first_of("*?") == std::string::npos ? ext : "";
}

static void Refuse(HWND dialog, const char* text) {
    MessageBox(dialog, text, tr("Quendal"), MB_OK | MB_ICONEXCLAMATION);
}

// Only the pointer is kept, so the caller's buffer must outlive the dialog.
TFileDialog::TFileDialog(Window* parent, const DialogTemplate& dialogTemplate, char* path)
    : Dialog(parent, dialogTemplate), path_(path) {
    OnMessage(WM_COMMAND, &TFileDialog::Command);
}

BOOL TFileDialog::IsSaveDialog() const {
    return &Template() == &FileSaveTemplate;
}

void TFileDialog::SetupWindow() {
    Dialog::SetupWindow();
    const std::string start = FileDialogDirectory();
    FileInput in = InterpretFileInput(start, path_ ? path_ : "");
    std::string shown;
    // An empty start or a bare directory keeps the default pattern "*"; a name that is too long is
    // still shown, so that it can be shortened.
    switch (in.kind) {
        case FileInputKind::Pattern: pattern_ = in.name; break;
        case FileInputKind::File:
        case FileInputKind::TooLong: shown = in.name; break;
        default: break;
    }
    // Taken once from the starting pattern: a pattern typed later changes the listing but not the
    // extension added to names.
    extension_ = ExtensionOf(pattern_);
    // A directory that has gone since it was last used gives way to the current one.
    for (const std::string& dir : {in.directory, start, CurrentDirectory(), std::string("/")})
        if (ChangeDirectory(dir, pattern_)) break;
    SetDlgItemText(this, ID_FNAME, shown.empty() ? pattern_.c_str() : shown.c_str());
    SelectDlgItemText(this, ID_FNAME, 0, -1);
}

// The listing is read into a local first, which is what keeps the old state on failure. Callers
// may pass pattern_ itself as the pattern, so it must not be cleared before the assignment.
BOOL TFileDialog::ChangeDirectory(const std::string& directory, const std::string& pattern) {
    DirectoryListing listing;
    if (!ListDirectory(directory, pattern.c_str(), &listing)) return FALSE;
    directory_ = directory;
    pattern_ = pattern;
    ShowDirectory();
    // The save template has no file list to fill.
    if (!IsSaveDialog()) {
        ListBoxClear(this, ID_FLIST);
        for (const std::string& file : listing.files)
            ListBoxAddString(this, ID_FLIST, file.c_str());
    }
    ListBoxClear(this, ID_DLIST);
    for (const std::string& dir : listing.directories)
        ListBoxAddString(this, ID_DLIST, (dir + "/").c_str());
    return TRUE;
}

// The directory on one line: a path too long for the field loses its start to "...".
void TFileDialog::ShowDirectory() {
    RECT field;
    if (!GetDlgItemRect(this, ID_FPATH, &field)) return;
    const int width = field.right - field.left;
    HDC hdc = GetDC(nullptr);
    std::string shown = directory_;
    SIZE extent{};
    // Cuts one more character from the front until the text fits: "/home/games" may end as
    // "...games", at cut 6. If nothing fits, the last and shortest try is shown.
    for (size_t cut = 0; cut < directory_.size(); ++cut) {
        shown = cut ? "..." + directory_.substr(cut) : directory_;
        GetTextExtentPoint(hdc, shown.c_str(), int(shown.size()), &extent);
        if (extent.cx <= width) break;
    }
    ReleaseDC(nullptr, hdc);
    SetDlgItemText(this, ID_FPATH, shown.c_str());
}

void TFileDialog::Command(MSG& msg) {
    const int id = LOWORD(msg.wParam);
    // The notification code travels in the high word of lParam, so messages sent from here must be
    // packed the same way.
    const WORD code = HIWORD(msg.lParam);
    if (id == ID_FLIST)
        FileListNotified(code);
    else if (id == ID_DLIST)
        DirectoryListNotified(code);
    else
        DefCommandProc(msg);
}

// A file picked is put into the name box; a double click also chooses it.
void TFileDialog::FileListNotified(WORD code) {
    if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
    char name[FILEDLGPATHSIZE * 2];
    const int at = ListBoxGetSelection(this, ID_FLIST);
    if (at < 0 || ListBoxGetText(this, ID_FLIST, at, name, sizeof name) < 0) return;
    SetDlgItemText(this, ID_FNAME, name);
    // The name must already be in the box, because CanClose reads it from there.
    if (code == LBN_DBLCLK) SendMessage(this, WM_COMMAND, IDOK, MAKELPARAM(IDOK, BN_CLICKED));
}

// A directory picked shows as "dir/pattern" in the name box; a double click goes there.
void TFileDialog::DirectoryListNotified(WORD code) {
    if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
    char name[FILEDLGPATHSIZE * 2];
    const int at = ListBoxGetSelection(this, ID_DLIST);
    if (at < 0 || ListBoxGetText(this, ID_DLIST, at, name, sizeof name) < 0) return;
    if (code == LBN_SELCHANGE) {
        SetDlgItemText(this, ID_FNAME, (std::string(name) + pattern_).c_str());
        return;
    }
    // On failure directory_ and pattern_ are unchanged, so the box gets back the pattern of the
    // list still shown.
    if (!ChangeDirectory(ResolvePath(directory_, name), pattern_))
        Refuse(this, tr("This directory cannot be read."));
    SetDlgItemText(this, ID_FNAME, pattern_.c_str());
}

BOOL TFileDialog::ConfirmReplace(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return TRUE;
    // A path has at most 159 characters, which leaves 80 for the message around it; snprintf cuts
    // a longer text.
    char text[FILEDLGPATHSIZE + 80];
    std::snprintf(text, sizeof text, tr("%s already exists.\nDo you want to replace it?"),
                  path.c_str());
    return MessageBox(this, text, tr("Quendal"), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

BOOL TFileDialog::CanClose() {
    char typed[FILEDLGPATHSIZE * 2];
    GetDlgItemText(this, ID_FNAME, typed, sizeof typed);
    FileInput in = InterpretFileInput(directory_, typed);
    // With ".CHS", "game1" becomes "game1.CHS" and "game1.txt" stays. The longer name is
    // interpreted again because its kind can change: a path of 157 characters grows to 161 and is
    // then too long.
    if (in.kind == FileInputKind::File && extension_.size() &&
        in.name.find('.') == std::string::npos)
        in = InterpretFileInput(directory_, std::string(typed) + extension_);
    switch (in.kind) {
        case FileInputKind::Empty: MessageBeep(0); return FALSE;
        case FileInputKind::Directory:
        case FileInputKind::Pattern:
            // A bare directory keeps the current pattern; a typed pattern replaces it once the
            // directory has been read.
            if (!ChangeDirectory(in.directory,
                                 in.kind == FileInputKind::Pattern ? in.name : pattern_))
                Refuse(this, tr("This directory cannot be read."));
            SetDlgItemText(this, ID_FNAME, pattern_.c_str());
            SelectDlgItemText(this, ID_FNAME, 0, -1);
            return FALSE;
        case FileInputKind::TooLong:
            Refuse(this, tr("The name is too long: a path may have at most 159 characters."));
            SelectDlgItemText(this, ID_FNAME, 0, -1);
            return FALSE;
        case FileInputKind::File: break;
    }
    // Asked last, when the name is otherwise accepted; any answer but Yes keeps the dialog open
    // with path_ untouched.
    if (IsSaveDialog() && !ConfirmReplace(in.path)) return FALSE;
    std::strncpy(path_, in.path.c_str(), FILEDLGPATHSIZE - 1);
    // strncpy writes no terminator when the source fills the whole count.
    path_[FILEDLGPATHSIZE - 1] = '\0';
    // Moving through directories and then cancelling does not get here, so the next dialog starts
    // where this one did.
    LastDirectory = in.directory;
    return TRUE;
}

BOOL RunFileOpenDialog(Window* parent, char* path) {
    TFileDialog dialog(parent, FileOpenTemplate, path);
    return dialog.Execute() == IDOK;
}

// Differs from the open dialog by its template alone, which drops the file list and brings in the
// replace question.
BOOL RunFileSaveDialog(Window* parent, char* path) {
    TFileDialog dialog(parent, FileSaveTemplate, path);
    return dialog.Execute() == IDOK;
}
