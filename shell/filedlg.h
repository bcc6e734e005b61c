// The file dialogs of "&Restore..." (template 32512) and "Save &as..." (template 32513):
// a file name box, the directory being listed, the files matching the pattern (open
// only) and the directories to move through. Names are POSIX paths; the dialogs never
// change the process's current directory, they remember the last directory used instead.
#pragma once

#include <string>

#include "platform/dialog.h"

// The templates 32512 (open) and 32513 (save) in dialog units (constant).
extern const DialogTemplate FileOpenTemplate;
extern const DialogTemplate FileSaveTemplate;

// Control ids of both templates.
inline constexpr int ID_FNAME = 4095; // the file name (or pattern) typed
inline constexpr int ID_FPATH = 4094; // the directory listed
inline constexpr int ID_FLIST = 4093; // files matching the pattern (open only)
inline constexpr int ID_DLIST = 4092; // "../" and the subdirectories, each ending in '/'

// Size of the path buffer the dialogs fill, the terminating zero included.
inline constexpr int FILEDLGPATHSIZE = 160;

class TFileDialog : public Dialog {
public:
    // `path` (FILEDLGPATHSIZE characters) holds what the box starts with: a pattern such
    // as "*.CHS", a file name, or either with a directory part (relative to the last
    // directory used). On OK it holds the absolute path chosen; otherwise it is unchanged.
    TFileDialog(Window* parent, const DialogTemplate& dialogTemplate, char* path);

    void SetupWindow() override;
    // OK: a file name ends the dialog; a directory or a pattern only changes the
    // listing; an empty name, a path too long for the buffer or a directory that cannot
    // be read are refused with the dialog kept open.
    BOOL CanClose() override;

    const std::string& Directory() const { return directory_; }
    const std::string& Pattern() const { return pattern_; }

private:
    void Command(MSG& msg);
    void FileListNotified(WORD code);
    void DirectoryListNotified(WORD code);
    // Lists `directory` with the pattern; FALSE (nothing changed) when it cannot be read.
    BOOL ChangeDirectory(const std::string& directory, const std::string& pattern);
    void ShowDirectory();
    BOOL IsSaveDialog() const;
    BOOL ConfirmReplace(const std::string& path);

    char* path_;
    std::string directory_;
    std::string pattern_ = "*";
    std::string extension_; // added to a name typed without one (".CHS" from "*.CHS")
};

// The directory the next file dialog starts in: the current directory at first, then
// the directory of the last file chosen.
const std::string& FileDialogDirectory();
void SetFileDialogDirectory(const std::string& directory);

// Runs the open or the save dialog on `path`; TRUE when the user chose a file.
BOOL RunFileOpenDialog(Window* parent, char* path);
BOOL RunFileSaveDialog(Window* parent, char* path);
