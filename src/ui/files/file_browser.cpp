/*
 * Walks the disk one folder at a time and keeps two lists, sub-folders and matching files, which
 * fixed sets of rows show a page at a time. SelectFolder is the way in: it checks that the folder
 * opens, then refills the folder list and after it the file list, raising an event with each new
 * length. Rows are filled when ShowFolderPage or ShowFilePage is called, and a pressed row calls
 * back into the browser with the path it was given.
 */
#include "ui/files/file_browser.h"

#include <filesystem>
#include <system_error>

#include "core/tools/io.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "platform/log/log.h"
#include "platform/system/user_folders.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/profile.h"
#include "services/localisation/localisation_manager.h"
#include "services/popups/dialogue_popup_manager.h"
#include "ui/files/duration_probe.h"
#include "ui/playlists/playlist_rules.h"

namespace Zentri::FileBrowser {

namespace {

constexpr const char* kLocation = "FileBrowser";

std::string Localised(std::string_view key, const std::string& english) {
  if (const auto* strings = *Localisation::LocalisationManager::instance) {
    return strings->GetLocalisedString(key, english, kLocation);
  }
  return english;
}

// Null without an account manager or a current profile; callers then neither read nor remember a
// folder.
Profiles::ProfileSettingsKordo* GameSettings() {
  auto* accounts = *Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile ? &profile->settings.kordo : nullptr;
}

// The error code overload keeps a failed lookup from throwing: it counts as no folder.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

// Tries the opening itself rather than reading permission bits. An empty folder opens without
// error and gives None; a missing one gives Unreadable.
ListingProblem ProblemListing(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator listing(folder, error);
  if (!error) return ListingProblem::None;
  return error == std::errc::permission_denied ? ListingProblem::NoAccess
                                               : ListingProblem::Unreadable;
}

std::string ParentFolder(const std::string& path) {
  // A trailing separator counts as an empty file name and is stripped first: "/music/rock/"
  // becomes "/music/rock", whose parent is "/music". Without that the parent would be the same
  // folder again. "/" has no relative part and gives the empty text, which means the drives.
  std::filesystem::path folder(path);
  while (folder.has_relative_path() && !folder.has_filename()) folder = folder.parent_path();
  if (!folder.has_relative_path()) return {};
  return folder.parent_path().string();
}

void FileBrowser::SelectFolder(const std::string& folder) {
  const auto kept = currentPath;
  auto chosen = folder == ".." ? ParentFolder(currentPath) : folder;
  if (!chosen.empty()) {
    // Tested before anything is changed. The empty path skips the test, since it stands for the
    // drives and is no folder to open.
    if (const auto problem = ProblemListing(chosen); problem != ListingProblem::None) {
      platform::Log::Warning("No Access: {}", chosen);
      if (auto* popups = *Kordo::DialoguePopupManager::instance) {
        popups->Activate(problem == ListingProblem::NoAccess
                             ? Localised("FILEBROWSER_NOACCESS",
                                         "You do not have permissions to access to this folder.")
                             : Localised("FILEBROWSER_UNREADABLE", "This folder cannot be opened."),
                         Localised("GENERIC_OK", "OK"), "", 3);
      }
      currentPath = kept;
      return;
    }
  }
  currentPath = chosen;
  PopulateDirectoryView();
}

void FileBrowser::OpenAtStart() {
  // The remembered folder may have been deleted or unplugged since, so it is checked here first;
  // otherwise SelectFolder would open a popup and list nothing.
  if (const auto* settings = GameSettings();
      settings && IsFolder(settings->lastTrainingMusicPath)) {
    SelectFolder(settings->lastTrainingMusicPath);
    return;
  }
  if (const auto home = platform::HomeFolder().string(); IsFolder(home)) {
    SelectFolder(home);
    return;
  }
  SelectFolder("");
}

void FileBrowser::SelectFile(const std::string& filename) {
  if (!onFileSelected.Empty()) onFileSelected.Invoke(filename);
}

void FileBrowser::PopulateDirectoryView() {
  if (auto* label = pathName.Get()) {
    label->SetText(currentPath.empty() ? Localised("FILEBROWSER_DRIVES", "Drives") : currentPath);
  }
  folders.clear();
  if (currentPath.empty()) {
    folders = Tools::IO::GetDrives();
  } else {
    folders.push_back("..");
    for (auto& folder : Tools::IO::GetVisibleDirectories(currentPath)) {
      folders.push_back(std::move(folder));
    }
  }
  // Only the folder list is new here: files keeps the previous folder's entries until
  // PopulateFolderView refills it.
  onFoldersListed.Invoke(static_cast<int>(folders.size()));
  PopulateFolderView();
}

void FileBrowser::PopulateFolderView() {
  files.clear();
  if (!currentPath.empty()) {
    // Reached only for folders that opened; the drive list is not remembered, so it leaves the
    // last folder in place.
    if (auto* settings = GameSettings()) {
      settings->lastTrainingMusicPath = currentPath;
      if (auto* accounts = *Profiles::AccountManager::instance) accounts->SaveChanges();
      platform::Log::Info("Saving path as {}", currentPath);
    }
    files = Tools::IO::GetVisibleFiles(currentPath, fileFilters);
  }
  if (auto* why = emptyFiles.Get()) {
    why->SetText(
        currentPath.empty()
            ? Localised("FILEBROWSER_PICK_DRIVE", "Choose a drive to look for music in.")
            : Localised("FILEBROWSER_NO_MUSIC", "No WAV, Ogg, MP3 or M4A file in this folder."));
    why->gameObject.SetActive(files.empty());
  }
  onFilesListed.Invoke(static_cast<int>(files.size()));
}

void FileBrowser::ShowFolderPage(int first) {
  for (int i = 0; i < static_cast<int>(folderRows.size()); ++i) {
    auto* row = folderRows[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    // With 8 rows and first at 16, row 2 shows item 18; if there are 18 items, the last index is
    // 17 and the row is hidden.
    const int k = first + i;
    const bool shown = k >= 0 && k < static_cast<int>(folders.size());
    if (shown) row->Set(folders[static_cast<std::size_t>(k)], *this);
    row->gameObject.SetActive(shown);
  }
}

void FileBrowser::ShowFilePage(int first) {
  for (int i = 0; i < static_cast<int>(fileRows.size()); ++i) {
    auto* row = fileRows[static_cast<std::size_t>(i)].Get();
    if (!row) continue;
    const int k = first + i;
    const bool shown = k >= 0 && k < static_cast<int>(files.size());
    if (shown) row->Set(files[static_cast<std::size_t>(k)], *this);
    row->gameObject.SetActive(shown);
  }
}

void DirectorySelect::Set(const std::string& folder, FileBrowser& browser) {
  fileBrowser = browser;
  newFolder = folder;
  if (auto* text = label.Get()) text->SetText(Kordo::UI::NameAfterLastSeparator(folder));
}

void DirectorySelect::Select() {
  if (auto* browser = fileBrowser.Get()) browser->SelectFolder(newFolder);
}

void FileSelect::Set(const std::string& filePath, FileBrowser& browser) {
  fileBrowser = browser;
  _fileName = filePath;
  if (auto* text = trackName.Get()) text->SetText(Kordo::UI::NameAfterLastSeparator(filePath));
  auto* length = duration.Get();
  if (!length) return;
  // Rows are reused, so the previous file's length must go before the new answer comes, which may
  // be never.
  length->SetText("");
  // A row shows another file once its page turns: only the answer for its own file counts.
  engine::Ref<FileSelect> self(*this);
  Kordo::UI::AskDuration(
      filePath, [self, filePath] { return self && self->_fileName == filePath; },
      [self](double seconds) {
        if (auto* label = self ? self->duration.Get() : nullptr) {
          label->SetText(Kordo::UI::ClockText(seconds));
        }
      });
}

void FileSelect::Select() {
  if (auto* browser = fileBrowser.Get()) browser->SelectFile(_fileName);
}

}  // namespace Zentri::FileBrowser
