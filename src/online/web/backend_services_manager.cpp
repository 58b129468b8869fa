/*
 * Fetches a list of dated overrides over HTTP and answers lookups by date from the copy in memory.
 * Start launches a routine that sends the request, and Update pumps the client while the routine
 * waits. A good answer replaces the list and is written as raw text to the current profile; after
 * a failed call the list is read back from that text. codRecieved turns true on both paths, so it
 * tells that the attempt is over, not that the backend answered.
 */
#include "online/web/backend_services_manager.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "core/tools/system_time.h"
#include "engine/records/json.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "profiles/account/account_manager.h"

namespace Zentri::Backend {

namespace {

// Null while there is no account manager, so the routine can poll it from the first frame on.
Profiles::Profile* CurrentProfile() {
  auto* accounts = *Profiles::AccountManager::instance;
  return accounts ? accounts->CurrentProfile() : nullptr;
}

}  // namespace

std::optional<CODs> ParseCODs(const std::string& text) {
  // The record reader passes over a field of the wrong type; an answer whose list is not a list
  // is no answer at all, and must not replace the one kept.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // With exceptions off, broken text parses to a discarded value, which is not an object and so
  // ends here too.
  if (!json.is_object() || !json.contains("overrides") || !json["overrides"].is_array()) {
    return std::nullopt;
  }
  CODs list;
  if (!engine::FromJson(text, list)) return std::nullopt;
  return list;
}

std::string OverrideFor(const CODs& list, const std::string& date) {
  std::string chosen;
  for (const auto& entry : list.overrides) {
    if (entry.date == date) chosen = entry.overrideId;
  }
  return chosen;
}

std::string TodayText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(Tools::SystemTime::Now()));
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0: 5 March 2024 is held as 124, 2 and 5 and gives
  // "20240305".
  return fmt::format("{:04}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

BackendServicesManager::BackendServicesManager()
    : http_(std::make_unique<platform::HttpClient>()) {}

BackendServicesManager::~BackendServicesManager() = default;

void BackendServicesManager::Start() {
  instance = this;
  if (!baseUrl.empty() && baseUrl.back() != '/') baseUrl += '/';
  FetchCODList();
}

void BackendServicesManager::OnDestroy() {
  // Another manager may have registered itself since; its pointer must stay.
  if (*instance == this) instance = nullptr;
}

void BackendServicesManager::Update() {
  http_->Pump();
}

std::string BackendServicesManager::GetClassOfTheDay(const std::string& date) const {
  return codsList ? OverrideFor(*codsList, date) : std::string();
}

void BackendServicesManager::FetchCODList() {
  StartRoutine(Fetch(TodayText()));
}

void BackendServicesManager::Retry() {
  // Whoever waits on the flag waits again, while the old list goes on answering lookups until the
  // new call ends.
  codRecieved = false;
  FetchCODList();
}

engine::Routine BackendServicesManager::Fetch(std::string date) {
  auto handle = http_->Send(platform::HttpRequest::Get(baseUrl + codURL + date));
  co_await engine::Until([&handle] { return !handle.IsPending(); });
  const auto& response = handle.Response();
  // An answer that is not a list counts as a failed call: the cached list stays.
  auto parsed = response.IsSuccess() ? ParseCODs(response.body) : std::nullopt;
  if (parsed) {
    codsList = std::move(parsed);
    codRecieved = true;
    // Lookups can use the list already; only storing it has to wait for a profile.
    co_await engine::Until([] { return CurrentProfile() != nullptr; });
    CurrentProfile()->SetCODJSON(response.body);
    co_return;
  }
  const auto error =
      response.IsSuccess() ? std::string("the answer is not a class list") : response.Failure();
  platform::Log::Info("COD backend call failed: {}", error);
  co_await engine::Until([] { return CurrentProfile() != nullptr; });
  // Text that does not parse leaves no list, and GetClassOfTheDay then answers with an empty
  // string.
  codsList = ParseCODs(CurrentProfile()->GetCODJSON());
  codRecieved = true;
}

}  // namespace Zentri::Backend
