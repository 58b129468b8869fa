/*
 * Updates a playlist view while its panel is inactive, as a late answer would, then shows the
 * panel again, and requires that no error is logged at either moment; the first step lets the view
 * start normally.
 */
#include "ui/playlists/playlist_manager_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace Zentri::Kordo {
namespace {

class PlaylistPanelTest : public kordo::testing::WorldTest {};

TEST_F(PlaylistPanelTest, AnAnswerAfterThePanelHasGoneWaitsForItsReturn) {
  auto& panel = engine::CreateObject("Panel_MYCLASSES");
  auto& view = panel.AddComponent<PlaylistManagerView>();
  Step();
  panel.SetActive(false);
  kordo::testing::LogCapture log;
  view.UpdateView();
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
  panel.SetActive(true);
  Step();
  EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace Zentri::Kordo
