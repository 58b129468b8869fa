// Fetches the news text once a run, tells whether it differs from the copy kept on the device
// (by CRC-32), keeps the new one, lights the news button and shows the text in the news panel.
#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "core/stores/cloud_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "engine/records/record.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace platform {
class HttpClient;
}

namespace Zentri::News {

class NewsFeedController : public engine::Component {
 public:
  static constexpr const char* kPath = "/api/news";
  static constexpr const char* cloudStoreFileName = "latestNews.txt";

  struct KordoNews {
    std::string newsText;
    KORDO_FIELDS(newsText)
  };

  static inline engine::Static<NewsFeedController*> instance;

  /// The news service (scheme and host); empty switches the news off.
  std::string url;
  engine::Ref<engine::GameObject> newsIcon;
  engine::Ref<engine::Image> newsIconImage;
  engine::Ref<engine::Text> newsTextField;
  glm::vec4 newsFlashColor{1, 0.62f, 0.2f, 1};
  bool isNew = false;
  KordoNews kordoNews;

  NewsFeedController();
  ~NewsFeedController() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine UpdateNews();
  Vorta::Storage::CloudData<KordoNews> cloudStore_;
  std::unique_ptr<platform::HttpClient> http_;
};

}  // namespace Zentri::News
