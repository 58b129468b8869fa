/*
 * Keeps a table of moves per row and half beat in step with the edited song, and turns the part of
 * it in view into one mesh. Edits and a change of song refill the table through ReadCues; Update
 * compares the song editor's scroll, playhead and marks with the values last drawn and asks for a
 * new mesh only when one differs. Pointer input goes the other way: it is converted to a cell, a
 * scroll or a strip position and handed to the song editor, which owns that state. Drawing and hit
 * testing share one geometry, so a change to cell size, offset or row height must be made in both.
 */
#include "scenes/editors/beat_grid.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/base_input.h"
#include "engine/ui/rect_transform.h"

namespace Zentri::Editors {

using MusicActions::MoveType;
using MusicActions::MusicActionMoveCue;
using WorkoutEditor::kChannelRows;
using WorkoutEditor::kPixelAlignmentOffset;
using WorkoutEditor::kPixelsPerBeat;

namespace {

constexpr float kHalfCell = kPixelsPerBeat / 2.0f;

engine::UIVertex V(glm::vec2 p, glm::vec4 colour) {
  engine::UIVertex v;
  v.position = glm::vec3(p, 0);
  v.color = colour;
  return v;
}

void Quad(engine::VertexHelper& vh, glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
  vh.AddQuad(V(min, colour), V({min.x, max.y}, colour), V(max, colour), V({max.x, min.y}, colour));
}

// AddVert returns the index of the vertex it added; the other two follow on directly, so the three
// indices are consecutive.
void Triangle(engine::VertexHelper& vh, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 colour) {
  const auto first = vh.AddVert(V(a, colour));
  vh.AddVert(V(b, colour));
  vh.AddVert(V(c, colour));
  vh.AddTriangle(first, first + 1, first + 2);
}

/// A filled convex polygon, as a fan from its first corner.
void Polygon(engine::VertexHelper& vh, std::initializer_list<glm::vec2> corners, glm::vec4 colour) {
  // The first corner is read before any check, so the list must hold at least one.
  const auto first = vh.AddVert(V(*corners.begin(), colour));
  std::uint32_t n = 1;
  for (auto it = corners.begin() + 1; it != corners.end(); ++it, ++n) vh.AddVert(V(*it, colour));
  // Five corners give three triangles: 0-1-2, 0-2-3 and 0-3-4.
  for (std::uint32_t i = 1; i + 1 < n; ++i) vh.AddTriangle(first, first + i, first + i + 1);
}

// The rim gets thirteen vertices for twelve sides: the last repeats the first, so the index loop
// closes the circle without wrapping round. At i = 11 it uses middle + 12 and middle + 13.
void Disc(engine::VertexHelper& vh, glm::vec2 centre, float radius, glm::vec4 colour) {
  constexpr int kSides = 12;
  const auto middle = vh.AddVert(V(centre, colour));
  for (int i = 0; i <= kSides; ++i) {
    const float a = glm::two_pi<float>() * i / kSides;
    vh.AddVert(V(centre + radius * glm::vec2(std::cos(a), std::sin(a)), colour));
  }
  for (int i = 0; i < kSides; ++i) vh.AddTriangle(middle, middle + 1 + i, middle + 2 + i);
}

}  // namespace

// Corner offsets are fractions of h, half the box, with y pointing up, so a shape scales with
// `size` and stays inside its box.
void AddMoveGlyph(engine::VertexHelper& vh, MoveType type, glm::vec2 c, float size,
                  glm::vec4 colour) {
  const float h = size / 2;
  // The ring's gap is painted in a darker shade, not cut out, so the three discs must be added
  // from the largest to the smallest. A size of 20 gives radii of 10, 6.2 and 3.
  const glm::vec4 hole(glm::vec3(colour) * 0.25f, colour.a);
  switch (type) {
    case MoveType::Boxing_Jab:  // a target
      Disc(vh, c, h, colour);
      Disc(vh, c, h * 0.62f, hole);
      Disc(vh, c, h * 0.3f, colour);
      break;
    case MoveType::Boxing_Hook:  // pointing sideways
      Polygon(vh,
              {c + glm::vec2(-h, h), c + glm::vec2(h, 0), c + glm::vec2(-h, -h),
               c + glm::vec2(-h * 0.35f, 0)},
              colour);
      break;
    case MoveType::Boxing_UpperCut:  // pointing upward
      Polygon(vh,
              {c + glm::vec2(-h, -h), c + glm::vec2(0, -h * 0.35f), c + glm::vec2(h, -h),
               c + glm::vec2(0, h)},
              colour);
      break;
    case MoveType::Boxing_Block:  // a shield
      Polygon(vh,
              {c + glm::vec2(-h * 0.85f, h), c + glm::vec2(h * 0.85f, h),
               c + glm::vec2(h * 0.85f, -h * 0.1f), c + glm::vec2(0, -h),
               c + glm::vec2(-h * 0.85f, -h * 0.1f)},
              colour);
      break;
    case MoveType::Boxing_Dodge:  // a slanted bar
      Polygon(vh,
              {c + glm::vec2(-h, -h * 0.45f), c + glm::vec2(h * 0.7f, h),
               c + glm::vec2(h, h * 0.45f), c + glm::vec2(-h * 0.7f, -h)},
              colour);
      break;
    case MoveType::Boxing_Squat:  // a level bar
      Quad(vh, c + glm::vec2(-h, -h * 0.28f), c + glm::vec2(h, h * 0.28f), colour);
      break;
    case MoveType::Rest:  // a short dash
      Quad(vh, c + glm::vec2(-h * 0.5f, -h * 0.12f), c + glm::vec2(h * 0.5f, h * 0.12f), colour);
      break;
    case MoveType::StanceChange:  // two arrows crossing
      Triangle(vh, c + glm::vec2(-h, h * 0.1f), c + glm::vec2(-h * 0.1f, h * 0.1f),
               c + glm::vec2(-h * 0.55f, h), colour);
      Triangle(vh, c + glm::vec2(h * 0.1f, -h * 0.1f), c + glm::vec2(h, -h * 0.1f),
               c + glm::vec2(h * 0.55f, -h), colour);
      break;
    case MoveType::None:
      break;
  }
}

// The shorter side sets the size, so the shape keeps its proportions: a rect of 40 by 24 gets a
// shape of 24 in its middle.
void MoveGlyph::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const auto rect = GetRectTransform().GetRect();
  AddMoveGlyph(vh, type, rect.Center(), std::min(rect.width, rect.height), Color());
}

// The listener captures `this`, so it must not outlive the enabled state. Zero stands for no
// listener, which makes a second call harmless.
void BeatGrid::OnDisable() {
  if (cuesListener_) WorkoutEditor::SongEditor::onCuesEdited->Remove(cuesListener_);
  cuesListener_ = 0;
  Graphic::OnDisable();
}

void BeatGrid::OnEnable() {
  Graphic::OnEnable();
  cuesListener_ = WorkoutEditor::SongEditor::onCuesEdited->Add(*this, [this] {
    ReadCues();
    SetVerticesDirty();
  });
  // Edits made while the grid was disabled were not heard, so the table is read again here.
  ReadCues();
}

// Rebuilds the whole table. The rows are emptied first, so without a song they stay empty and
// OnPopulateMesh draws just the background.
void BeatGrid::ReadCues() {
  for (auto& row : cues_) row.clear();
  auto* songs = editor.Get();
  auto* song = songs ? songs->Song() : nullptr;
  if (!song || !song->musicActionList) return;
  // Two cells per beat and one for the closing beat: 8 beats give 17 cells, with indices 0 to 16.
  // CellAt accepts the same range.
  const auto cells = static_cast<std::size_t>(songs->Timing().beatsInSong * 2 + 1);
  for (auto& row : cues_) row.assign(cells, MoveType::None);
  for (const auto& action : *song->musicActionList) {
    const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
    if (!cue) continue;
    // Beat 2.5 becomes column 5; beat 2.25 becomes 4.5 and is left out.
    const float twice = cue->beatNumber * 2;
    // Only whole and half beats have a cell, as in the song editor's own lookup.
    if (twice < 0 || twice != std::floor(twice) || twice >= static_cast<float>(cells)) continue;
    for (std::size_t r = 0; r < cues_.size(); ++r) {
      if (kChannelRows[r].channel == cue->moveAction.moveChannel) {
        auto& slot = cues_[r][static_cast<std::size_t>(twice)];
        // When two cues fall on one cell, the earlier in the list is the one shown.
        if (slot == MoveType::None) slot = cue->moveAction.moveType;
      }
    }
  }
  // Set only after a full read, so a song whose action list is not there yet is tried again on
  // each Update.
  drawnSong_ = song;
}

// Limits the scroll to the content: 3000 pixels in a view of 800 allow 0 to 2200. The inner max
// keeps the upper bound from falling below zero when the content is narrower than the view, as
// std::clamp needs its bounds in order.
void BeatGrid::ScrollBy(double pixels) {
  auto* songs = editor.Get();
  if (!songs) return;
  const double width = GetRectTransform().GetRect().width;
  songs->scrollPixels =
      std::clamp(songs->scrollPixels + pixels, 0.0, std::max(0.0, songs->ContentWidth() - width));
}

void BeatGrid::Update() {
  auto* songs = editor.Get();
  if (!songs) return;
  // The song editor learns the visible width from here, so it follows a resize on the next frame.
  songs->viewWidth = GetRectTransform().GetRect().width;
  if (songs->Song() != drawnSong_) ReadCues();
  const double spb = songs->Timing().secondsPerBeat;
  const double t = songs->playbackTime - songs->FirstBeatTime();
  // Rounded down to whole pixels, so playback causes a new mesh only when the line has moved by at
  // least one. Times before the first beat hold it at 0, and a beat length of zero is kept out of
  // the division.
  const int playhead = spb > 0 ? static_cast<int>(std::max(0.0, t) / spb * kPixelsPerBeat) : 0;
  if (songs->scrollPixels != drawnScroll_ || playhead != drawnPlayhead_ ||
      songs->markInPoint != drawnMarkIn_ || songs->markOutPoint != drawnMarkOut_) {
    drawnScroll_ = songs->scrollPixels;
    drawnPlayhead_ = playhead;
    drawnMarkIn_ = songs->markInPoint;
    drawnMarkOut_ = songs->markOutPoint;
    SetVerticesDirty();
  }
}

// Undoes the placement in OnPopulateMesh. Rows count from the top: with a rect 120 high and its
// bottom at 0, a y of 110 lies in row 0, while a y of exactly 0 gives row 6 and is refused.
std::optional<BeatGrid::Cell> BeatGrid::CellAt(glm::vec2 local) const {
  const auto* songs = editor.Get();
  if (!songs || !songs->initComplete) return std::nullopt;
  const auto rect = GetRectTransform().GetRect();
  const float rowHeight = rect.height / 6;
  const int row = static_cast<int>(std::floor((rect.y + rect.height - local.y) / rowHeight));
  const double x = local.x - rect.x + songs->scrollPixels - kPixelAlignmentOffset;
  // A negative x must be refused before the cast below, which rounds toward zero and would put
  // points just left of the grid into cell 0.
  if (row < 0 || row >= 6 || x < 0) return std::nullopt;
  const int half = static_cast<int>(x / kHalfCell);
  if (half > songs->Timing().beatsInSong * 2) return std::nullopt;
  return Cell{row, half / 2.0f};
}

// Later shapes cover earlier ones, so the order is background, cells, move shapes, playhead.
void BeatGrid::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  drawnCells_ = 0;
  const auto rect = GetRectTransform().GetRect();
  const auto* songs = editor.Get();
  // The darker background shows through the gaps between cells and so forms the grid lines.
  Quad(vh, rect.Min(), rect.Max(), halfCell * glm::vec4(0.6f, 0.6f, 0.6f, 1));
  if (!songs || !songs->initComplete || cues_[0].empty()) return;
  const float rowHeight = rect.height / 6;
  const double s = songs->scrollPixels;
  const int cells = static_cast<int>(cues_[0].size());
  // Only the cells in view: from the first whose right edge shows to the last whose left does.
  const int first = std::max(0, static_cast<int>((s - kPixelAlignmentOffset) / kHalfCell));
  // The extra cell on the right may lie outside the view; the width test in the loop drops it.
  const int last = std::min(
      cells - 1, static_cast<int>((s + rect.width - kPixelAlignmentOffset) / kHalfCell) + 1);
  const auto range = WorkoutEditor::MarkedBeats(songs->markInPoint, songs->markOutPoint,
                                                songs->Timing().secondsPerBeat);
  for (int r = 0; r < 6; ++r) {
    const float top = rect.y + rect.height - r * rowHeight;
    // Rows 0 and 2 take the front hand's colour, 1 and 3 the back hand's, 4 and 5 the centre's.
    const glm::vec4 hand = r == 0 || r == 2 ? frontHand : r == 1 || r == 3 ? backHand : centre;
    for (int i = first; i <= last; ++i) {
      const float left = static_cast<float>(rect.x + kPixelAlignmentOffset + i * kHalfCell - s);
      // Cells are trimmed to the rect by hand at both ends, and one pixel is left free as the gap
      // to the next.
      const float right = std::min(left + kHalfCell - 1, rect.x + rect.width);
      const float from = std::max(left, rect.x);
      if (right <= from) continue;
      const bool whole = i % 2 == 0;
      // Even indices are whole beats, and every fourth beat starts a bar: i = 0, 8 and 16 are
      // beats 0, 4 and 8.
      glm::vec4 colour = whole ? ((i / 2) % 4 == 0 ? barCell : wholeCell) : halfCell;
      if (range && range->Holds(i / 2.0f)) colour = glm::mix(colour, marked, 0.55f);
      Quad(vh, {from, top - rowHeight + 1}, {right, top - 1}, colour);
      ++drawnCells_;
      const MoveType type = cues_[r][static_cast<std::size_t>(i)];
      const float size = std::min(kHalfCell, rowHeight) * 0.62f;
      const float middle = left + kHalfCell / 2;
      // A shape is not trimmed like its cell: it is left out until it fits the view completely.
      if (type != MoveType::None && middle - size / 2 >= rect.x &&
          middle + size / 2 <= rect.x + rect.width) {
        AddMoveGlyph(vh, type, {middle, top - rowHeight / 2}, size, hand);
      }
    }
  }
  // Uses the pixel position Update stored, so the line drawn matches the one the next comparison
  // is made against.
  const float x = static_cast<float>(rect.x + kPixelAlignmentOffset + drawnPlayhead_ - s);
  if (x >= rect.x && x <= rect.x + rect.width - 2) {
    Quad(vh, {x, rect.y}, {x + 2, rect.y + rect.height}, playhead);
  }
}

// Clicks do nothing while the song plays. The row picks its channel from the same table ReadCues
// uses, so the cue appears in the row that was clicked.
void BeatGrid::OnPointerClick(engine::PointerEventData& eventData) {
  auto* songs = editor.Get();
  glm::vec2 local;
  if (!songs || songs->IsPlaying() ||
      !engine::ScreenPointToLocalPointInRectangle(GetRectTransform(), eventData.position, nullptr,
                                                  local)) {
    return;
  }
  if (const auto cell = CellAt(local))
    songs->ClickCell(kChannelRows[cell->row].channel, cell->beat);
}

void BeatGrid::OnScroll(engine::PointerEventData& eventData) {
  const glm::vec2 d = eventData.scrollDelta;
  // The stronger axis wins, and a tie goes to the vertical one. One unit of wheel travel moves two
  // beats, a positive one toward the start.
  ScrollBy(-(std::abs(d.x) > std::abs(d.y) ? d.x : d.y) * kPixelsPerBeat * 2);
}

void BeatGrid::OnBeginDrag(engine::PointerEventData& eventData) {
  eventData.Use();
}

void BeatGrid::OnDrag(engine::PointerEventData& eventData) {
  // The content follows the pointer: dragging 30 pixels to the left scrolls 30 further into the
  // song.
  ScrollBy(-eventData.delta.x);
}

// Subtracting the rect's own x makes the result independent of the pivot: in a strip from -400 to
// 400, a point at -100 gives 300.
float SeekClickHandler::LocalX(const engine::PointerEventData& eventData) {
  glm::vec2 local(0);
  auto& rect = *gameObject.GetComponent<engine::RectTransform>();
  engine::ScreenPointToLocalPointInRectangle(rect, eventData.position, nullptr, local);
  return local.x - rect.GetRect().x;
}

void SeekClickHandler::OnPointerDown(engine::PointerEventData& eventData) {
  downPoint = {LocalX(eventData), 0};
  isDown = true;
}

void SeekClickHandler::OnBeginDrag(engine::PointerEventData& eventData) {
  eventData.Use();
}

// Marks the range anew on every move, so it is visible while the pointer is still down.
void SeekClickHandler::OnDrag(engine::PointerEventData& eventData) {
  auto* songs = editor.Get();
  if (songs && isDown) songs->MarkInOut(downPoint.x, LocalX(eventData));
}

void SeekClickHandler::OnPointerUp(engine::PointerEventData& eventData) {
  auto* songs = editor.Get();
  // A release without a press on this strip is ignored.
  if (!songs || !isDown) return;
  isDown = false;
  const float x = LocalX(eventData);
  // The release decides once: a drag keeps the range it marked, a click seeks.
  if (WorkoutEditor::IsDrag(downPoint.x, x)) {
    songs->MarkInOut(downPoint.x, x);
  } else {
    const engine::BaseInput input;
    songs->SeekTo(x, input.GetKey(platform::Key::LeftShift));
  }
}

}  // namespace Zentri::Editors
