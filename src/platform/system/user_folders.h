// The player's own folders: home, where a file browser starts, and documents, where screenshots
// go.
#pragma once

#include <filesystem>

namespace platform {

/// $HOME, or the home of the user account when it is not set.
std::filesystem::path HomeFolder();

/// The documents folder that the desktop's user folders name (XDG_DOCUMENTS_DIR in
/// user-dirs.dirs) when it exists; else ~/Documents when it exists; else the home folder.
std::filesystem::path DocumentsFolder();

}  // namespace platform
