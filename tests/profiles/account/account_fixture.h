// A world with what the account manager waits for (the constants, the string table with a chosen
// language, the signed-in user) over a temporary data folder, and the account manager itself.
#pragma once

#include <filesystem>
#include <string>

#include "core/constants/constants.h"
#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "profiles/account/account_manager.h"
#include "profiles/account/kordo_user.h"
#include "services/localisation/localisation_manager.h"
#include "support/world_fixture.h"

namespace kordo::testing {

class AccountWorld : public WorldTest {
 protected:
  static constexpr std::uint64_t kUserId = 4242;
  static constexpr const char* kFileName = "4242_account.json";

  DataFolders folders;
  LogCapture log;

  std::filesystem::path AccountFile() const { return folders.writable / kFileName; }

  /// The constants, the language and the user, as start-up leaves them.
  void StartPlatform(std::string locale = "de-DE", bool optionsReset = false) {
    if (optionsReset) Zentri::Constants::SetSwitchOverrides({"optionsReset"});
    engine::CreateObject("Constants").AddComponent<Zentri::Constants>();
    auto& localisation = engine::CreateObject("LocalisationManager")
                             .AddComponent<Zentri::Localisation::LocalisationManager>();
    localisation.currentLocale = std::move(locale);
    user = &engine::CreateObject("KordoUser").AddComponent<Zentri::Profiles::KordoUser>();
    user->SetUser(kUserId, "Robin", "");
  }

  /// Starts the manager and runs until it is ready.
  Zentri::Profiles::AccountManager& OpenAccount() {
    manager =
        &engine::CreateObject("AccountManager").AddComponent<Zentri::Profiles::AccountManager>();
    Step(3);
    EXPECT_TRUE(manager->isReady);
    return *manager;
  }

  /// The account as the file holds it now.
  Zentri::Profiles::Account StoredAccount() const {
    Vorta::Storage::CloudData<Zentri::Profiles::Account> store;
    store.Load(kFileName, nullptr, nullptr);
    return store.ReadData();
  }

  Zentri::Profiles::KordoUser* user = nullptr;
  Zentri::Profiles::AccountManager* manager = nullptr;
};

}  // namespace kordo::testing
