#include "scenes/menus/news_panel.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/web/news_feed_controller.h"
#include "online/web/web_settings.h"
#include "scenes/kit/panel.h"
#include "scenes/menus/localised.h"

namespace Kit {

void BuildNewsPanel(engine::Transform* menu) {
  const auto& url = Zentri::Web::settings->newsEndpoint;
  auto panel = Panel::Create(kNewsPanel, {900, 0}, Localised("NEWS_TITLE", "News"), menu);
  KeepTitle(panel, "NEWS_TITLE", "News");
  auto& text = panel.Label(Localised("NEWS_NONE", "No news yet."), TextRole::Body);
  // Without a feed the panel stays, unreachable: nothing fetches and no button leads to it.
  if (url.empty()) return;
  auto& controller =
      engine::CreateObject("NewsFeedController").AddComponent<Zentri::News::NewsFeedController>();
  controller.url = url;
  controller.newsTextField = engine::Ref<engine::Text>(text);
  controller.newsFlashColor = Theme::Current().palette.accent;
  // The home panel, built before, carries the news button when there is news to fetch.
  if (auto* button = engine::World::Current().Find("NewsButton")) {
    controller.newsIcon = engine::Ref<engine::GameObject>(*button);
    controller.newsIconImage = engine::Ref<engine::Image>(button->GetComponent<engine::Image>());
  }
}

}  // namespace Kit
