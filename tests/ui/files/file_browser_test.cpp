/*
 * Runs the file browser over a real temporary folder and checks what it lists, remembers and
 * reports. The set-up opens an account, because the last folder is kept in its profile, and then
 * fills the folder with names to accept and names to reject. SelectFolder updates the path and
 * both lists within the call, so the tests read them at once, while a popup is read after a Step.
 * A folder that cannot be opened leaves the browser where it was. A chosen file leaves through
 * onFileSelected.
 */
#include "ui/files/file_browser.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "services/popups/dialogue_popup_manager.h"
#include "support/temp_folder.h"
#include "ui/support/menu_world.h"

namespace Zentri::FileBrowser {
namespace {

namespace fs = std::filesystem;

class FileBrowsing : public kordo::testing::MenuWorld {
 protected:
  kordo::testing::TempFolder music;
  FileBrowser* browser = nullptr;
  Kordo::DialoguePopupManager* popups = nullptr;
  Profiles::Profile* profile = nullptr;

  void SetUp() override {
    kordo::testing::MenuWorld::SetUp();
    profile = &OpenAccount();
    popups = &world.CreateObject("Popups").AddComponent<Kordo::DialoguePopupManager>();
    auto& object = world.CreateObject("Browser");
    browser = &object.AddComponent<FileBrowser>();
    browser->pathName = object.AddComponent<engine::Text>();
    Step();
    // One file for each accepted extension and one in capitals, against a text file and a hidden
    // mp3 that must not be listed. One byte of content is enough, since files are picked by name.
    for (const char* name :
         {"b.mp3", "a.wav", "c.ogg", "d.m4a", "notes.txt", ".hidden.mp3", "LOUD.MP3"}) {
      std::ofstream(music / name) << "x";
    }
    fs::create_directories(music / "Albums" / "Live");
    fs::create_directories(music / ".cache");
  }
};

TEST_F(FileBrowsing, ListsVisibleFoldersAndMusicFilesAndRemembersTheFolder) {
  browser->SelectFolder(music.Path().string());
  // Two entries: the way up and "Albums". "Live" lies one level deeper and ".cache" is hidden.
  ASSERT_EQ(browser->folders.size(), 2u);
  EXPECT_EQ(browser->folders[0], "..");
  EXPECT_EQ(fs::path(browser->folders[1]).filename(), "Albums");
  std::vector<std::string> names;
  for (const auto& file : browser->files) names.push_back(fs::path(file).filename().string());
  // Every case of the extensions, in reading order whatever the case of the names.
  EXPECT_EQ(names, (std::vector<std::string>{"a.wav", "b.mp3", "c.ogg", "d.m4a", "LOUD.MP3"}));
  EXPECT_EQ(profile->settings.kordo.lastTrainingMusicPath, music.Path().string());

  // Into a folder without music, which is remembered all the same, and back up with "..".
  browser->SelectFolder((music / "Albums").string());
  EXPECT_TRUE(browser->files.empty());
  EXPECT_EQ(profile->settings.kordo.lastTrainingMusicPath, (music / "Albums").string());
  // ".." is resolved against the current folder, here Albums.
  browser->SelectFolder("..");
  EXPECT_EQ(browser->currentPath, music.Path().string());

  // The drives leave the remembered folder alone.
  browser->SelectFolder("");
  // An empty path stands for the list of drives, which has folders but no files.
  EXPECT_TRUE(browser->files.empty());
  EXPECT_FALSE(browser->folders.empty());
  EXPECT_EQ(profile->settings.kordo.lastTrainingMusicPath, music.Path().string());
  // Starts from the folder in the profile, not from the drives shown last.
  browser->OpenAtStart();
  EXPECT_EQ(browser->currentPath, music.Path().string());
}

TEST_F(FileBrowsing, AboveARootAreTheDrives) {
  browser->SelectFolder("/");
  EXPECT_EQ(browser->folders.front(), "..");
  browser->SelectFolder("..");
  EXPECT_TRUE(browser->currentPath.empty());
  EXPECT_EQ(ParentFolder("/"), "");
  // The closing slash has to be ignored: std::filesystem takes "/home" as the parent of "/home/",
  // which would lead nowhere.
  EXPECT_EQ(ParentFolder("/home/"), "/");
}

TEST_F(FileBrowsing, AFolderThatIsGoneShowsThePopupAndKeepsTheLists) {
  browser->SelectFolder(music.Path().string());
  // A copy, not a reference, so it can show whether the failed call touched the list.
  const auto listed = browser->files;
  browser->SelectFolder((music / "gone").string());
  EXPECT_EQ(browser->currentPath, music.Path().string());
  EXPECT_EQ(browser->files, listed);
  Step();
  EXPECT_EQ(popups->headingStore, "This folder cannot be opened.");
}

TEST_F(FileBrowsing, AFolderTheSystemRefusesSaysSo) {
  // Permissions do not stop the superuser, so the folder would open and the test would fail for no
  // reason.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may read any folder";
  browser->SelectFolder(music.Path().string());
  const auto locked = music / "Locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::none);
  browser->SelectFolder(locked.string());
  Step();
  EXPECT_EQ(popups->headingStore, "You do not have permissions to access to this folder.");
  EXPECT_EQ(browser->currentPath, music.Path().string());
  // Access is given back so that the folder can be opened again when the temporary files are
  // cleared away.
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(FileBrowsing, ChoosingAFileTellsWhoeverListens) {
  browser->SelectFolder(music.Path().string());
  browser->SelectFile(browser->files.front());  // nobody listens: nothing happens
  std::string chosen;
  browser->onFileSelected.Add([&](const std::string& path) { chosen = path; });
  auto& row = world.CreateObject("Row").AddComponent<FileSelect>();
  row.Set(browser->files[1], *browser);
  // The row only knows its path and its browser; selecting it has to go through the browser's
  // event to reach the listener. files[1] is b.mp3, as the list is sorted.
  row.Select();
  EXPECT_EQ(chosen, (music / "b.mp3").string());
}

}  // namespace
}  // namespace Zentri::FileBrowser
