// Replacing a file's contents so that a reader, or a crash, never sees half of them.
// POSIX only; no Qt type. Used by the saved games and the settings file.
#pragma once

#include <cstddef>

enum SAFEWRITE : int {
    writeok,        // the file holds exactly the new bytes
    writenotopened, // the file may not be written, or nothing can be created beside it
    writefailed,    // writing or putting the new file in place failed; the old one is intact
};

// Writes size bytes to the file at path. A symbolic link is followed to its target, which
// is written (the link stays). An existing target must be a regular file the user may
// write; its permissions are kept, and its owner and group where the user may set them.
// The bytes go to a temporary file in the target's directory that is renamed over the
// target only once it is complete, so a failure at any point leaves the old file as it
// was. The temporary file has no name while it is written where the file system allows
// that; else, and for the moment before the rename, it has one fixed name per target,
// which the next write of that target reuses, so killed writes do not pile up files.
SAFEWRITE WriteFileSafely(const char* path, const void* data, size_t size);
