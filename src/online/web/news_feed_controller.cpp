/*
 * Shows the news text in a panel and colours the icon when the text is new. Start begins loading
 * the copy kept on the device and starts the routine that fetches the current text; with no url it
 * hides the icon and disables the component instead. The routine compares the answer with the text
 * in memory, saves it when it differs, and then shows whichever text is held, also after a failed
 * fetch.
 */
#include "online/web/news_feed_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/digest/digest.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::News {

namespace {

std::string Framed(const std::string& text) {
  const std::string breaks(6, '\n');
  return breaks + text + breaks;
}

}  // namespace

NewsFeedController::NewsFeedController() : http_(std::make_unique<platform::HttpClient>()) {}

NewsFeedController::~NewsFeedController() = default;

void NewsFeedController::Start() {
  instance = this;
  kordoNews = {};
  if (url.empty()) {
    if (auto* icon = newsIcon.Get()) icon->SetActive(false);
    SetEnabled(false);
    return;
  }
  // When nothing can be loaded the text stays empty as set above, and the first news fetched
  // differs from it and counts as new.
  cloudStore_.Load(cloudStoreFileName, [this] { kordoNews = cloudStore_.ReadData(); }, [] {});
  StartRoutine(UpdateNews());
}

void NewsFeedController::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void NewsFeedController::Update() {
  http_->Pump();
}

engine::Routine NewsFeedController::UpdateNews() {
  co_await engine::Until([] { return *Localisation::LocalisationManager::instance != nullptr; });
  // kPath begins with a slash, so those at the end come off: "host//" gives "host/api/news".
  auto base = url;
  while (!base.empty() && base.back() == '/') base.pop_back();
  auto request = platform::HttpRequest::Get(base + kPath);
  // The news is a few paragraphs; anything much longer is not news.
  request.maxResponseBytes = 64 * 1024;
  auto handle = http_->Send(std::move(request));
  co_await engine::Until([&handle] { return !handle.IsPending(); });
  const auto& response = handle.Response();
  if (response.IsSuccess()) {
    isNew = platform::Crc32(response.body) != platform::Crc32(kordoNews.newsText);
    if (isNew) {
      kordoNews.newsText = response.body;
      cloudStore_.Save(kordoNews, cloudStoreFileName, {}, [] {
        platform::Log::Warning("The news could not be kept on this device.");
      });
    }
  } else {
    platform::Log::Info("The news could not be fetched: {}", response.Failure());
  }
  // After a failed fetch isNew is still false, so the kept text is shown without lighting the
  // icon.
  if (auto* image = newsIconImage.Get(); image && isNew) image->SetColor(newsFlashColor);
  if (auto* text = newsTextField.Get()) text->SetText(Framed(kordoNews.newsText));
}

}  // namespace Zentri::News
