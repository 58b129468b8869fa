// The song editor's beat grid and strip handler. The grid draws the six rows of a song's cells,
// a whole and a half cell per beat, as one mesh of the cells in view (a five-minute song has
// thousands; only the few hundred on screen are drawn), with each cue's move shown by its shape
// in its hand's colour. A click sets or clears a cell, the wheel or a drag scrolls. The strip
// handler turns presses on the strip into seeks and drags into a marked range.
#pragma once

#include <array>
#include <vector>

#include "authoring/song_editor.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace Zentri::Editors {

/// Adds the shape that tells a move (a target for a jab, a sideways arrow for a hook, an upward
/// one for an uppercut, a shield, a slanted bar, a level bar) centred in a box of `size`.
void AddMoveGlyph(engine::VertexHelper& vh, MusicActions::MoveType type, glm::vec2 centre,
                  float size, glm::vec4 colour);

/// A graphic that shows one move's shape, for the move toggles.
class MoveGlyph : public engine::Graphic {
 public:
  MusicActions::MoveType type = MusicActions::MoveType::Boxing_Jab;
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

class BeatGrid : public engine::Graphic,
                 public engine::IPointerClickHandler,
                 public engine::IScrollHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler {
 public:
  engine::Ref<WorkoutEditor::SongEditor> editor;
  glm::vec4 wholeCell{0};
  glm::vec4 halfCell{0};
  glm::vec4 barCell{0};
  glm::vec4 frontHand{1};
  glm::vec4 backHand{1};
  glm::vec4 centre{1};
  glm::vec4 playhead{1};
  glm::vec4 marked{0};

  /// How many cells the last mesh held: only those in view.
  int DrawnCells() const { return drawnCells_; }
  /// The row and beat under a point of the grid's rect, or none outside the cells.
  struct Cell {
    int row;
    float beat;
  };
  std::optional<Cell> CellAt(glm::vec2 local) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 private:
  /// The cues per row by half-beat index, rebuilt when the song's cues change.
  void ReadCues();
  void ScrollBy(double pixels);

  std::array<std::vector<MusicActions::MoveType>, 6> cues_;
  double drawnScroll_ = -1;
  int drawnPlayhead_ = -1;
  double drawnMarkIn_ = -2;
  double drawnMarkOut_ = -2;
  const void* drawnSong_ = nullptr;
  int drawnCells_ = 0;
  engine::ListenerId cuesListener_ = 0;
};

/// On the strip: a click seeks, Shift and a click marks from the playhead, a drag marks.
class SeekClickHandler : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IDragHandler,
                         public engine::IBeginDragHandler {
 public:
  engine::Ref<WorkoutEditor::SongEditor> editor;
  glm::vec2 downPoint{0};
  bool isDown = false;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

 private:
  /// The point's x from the strip's left edge.
  float LocalX(const engine::PointerEventData& eventData);
};

}  // namespace Zentri::Editors
