// The in-world browser through which the player picks an audio file of their own: the folders
// of the current folder (with ".." to go up, or the drives at the top), and beside them the
// WAV, Ogg, MP3 and M4A files in it with their lengths. Choosing a file raises onFileSelected
// with its full path; the folder entered last is remembered in the profile for the next visit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Zentri::FileBrowser {

class DirectorySelect;
class FileSelect;

/// Why a folder cannot be shown, or nothing when it can: the system refused us, or it is gone.
enum class ListingProblem { None, NoAccess, Unreadable };

class FileBrowser : public engine::Component {
 public:
  static constexpr const char* kDefaultFilters = "*.wav;*.ogg;*.mp3;*.m4a";

  engine::Event<const std::string&> onFileSelected;
  /// Shows the current folder.
  engine::Ref<engine::Text> pathName;
  /// Says why the file list is empty.
  engine::Ref<engine::Text> emptyFiles;
  /// Empty: the drives.
  std::string currentPath;
  std::string fileFilters = kDefaultFilters;
  /// The pre-made rows of each list, a page at a time.
  std::vector<engine::Ref<DirectorySelect>> folderRows;
  std::vector<engine::Ref<FileSelect>> fileRows;
  /// The listing: ".." and the sub-folders (or the drives), and the matching files.
  std::vector<std::string> folders;
  std::vector<std::string> files;
  /// Raised with each list's new length, so the pagers start again on their first page.
  engine::Event<int> onFoldersListed;
  engine::Event<int> onFilesListed;

  /// Lists `folder`; ".." is the parent of the current folder (the drives above a root); an
  /// empty text lists the drives. A folder that cannot be read shows the popup and leaves the
  /// lists as they were.
  void SelectFolder(const std::string& folder);
  /// Opens at the folder remembered in the profile when it still exists, else at the home
  /// folder, else at the drives.
  void OpenAtStart();
  /// Raises onFileSelected when anybody listens.
  void SelectFile(const std::string& filename);

  /// Fill the rows of a page, from the item at `first`.
  void ShowFolderPage(int first);
  void ShowFilePage(int first);

 private:
  void PopulateDirectoryView();
  void PopulateFolderView();
};

/// What keeps a folder from being listed.
ListingProblem ProblemListing(const std::string& folder);
/// The folder above `path`, or empty at a root.
std::string ParentFolder(const std::string& path);

/// One row of the folder list.
class DirectorySelect : public engine::Component {
 public:
  engine::Ref<FileBrowser> fileBrowser;
  engine::Ref<engine::Text> label;
  std::string newFolder;

  void Set(const std::string& folder, FileBrowser& browser);
  void Select();
};

/// One row of the file list: the file's name and, once the prober has said, its length.
class FileSelect : public engine::Component {
 public:
  engine::Ref<FileBrowser> fileBrowser;
  engine::Ref<engine::Text> trackName;
  engine::Ref<engine::Text> duration;
  std::string _fileName;

  void Set(const std::string& filePath, FileBrowser& browser);
  void Select();
};

}  // namespace Zentri::FileBrowser
