/*
 * Builds the packed text files for training, survival and the class of the day. Sequence sources
 * are expanded from named combinations into timed moves, tested for playability while they are
 * parsed, and then turned into JSON. The class of the day is a repeatable random draw from ids
 * checked against the class library. Files are written as each becomes ready, so a failure further
 * on leaves the earlier ones in place.
 */
#include "collections.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "body_rules.h"
#include "combos.h"
#include "content/workouts/workout_id.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"

namespace builder {
namespace {

using Zentri::Stance;
using Zentri::MusicActions::MoveAction;
using ordered_json = nlohmann::ordered_json;

std::string Trim(std::string text) {
  size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// The pointer refers into the shared combination table, and null means that no entry has this
// exact name.
const Combo* FindCombo(const std::string& name) {
  for (const Combo& combo : Combos()) {
    if (combo.name == name) return &combo;
  }
  return nullptr;
}

// Plays the sequence twice in a row, as the generators repeat it, at the fastest tempo.
std::optional<BodyFault> CheckPlayable(const MoveSequence& sequence, Stance stance) {
  double beat = 60.0 / kFastestBpm;
  std::vector<TimedMove> moves;
  for (int pass = 0; pass < 2; ++pass) {
    for (const MoveAction& move : sequence.moveActions) {
      double at = (pass * sequence.length + move.sequenceBeat + move.actionOffset) * beat;
      moves.push_back({at, move, stance});
    }
  }
  // Sorting by time alone would leave moves of one time in any order; ties keep written order.
  std::vector<size_t> order(moves.size());
  // Indexes are sorted instead of moves, so that the written position can break a tie.
  // `FindBodyFault` then sees the moves by time, as it requires.
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return moves[a].time != moves[b].time ? moves[a].time < moves[b].time : a < b;
  });
  std::vector<TimedMove> sorted;
  for (size_t i : order) sorted.push_back(moves[i]);
  moves = std::move(sorted);
  return FindBodyFault(moves);
}

void WriteOut(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The status must be checked, as a failed write is reported through it; here it becomes an
  // exception with the path.
  platform::Status status = platform::WriteFileAtomic(path, text);
  if (!status) throw std::runtime_error(path.string() + ": " + status.ErrorMessage());
}

}  // namespace

std::vector<MoveSequenceList> ParseSequenceSource(const std::string& text,
                                                  const std::string& source) {
  std::vector<MoveSequenceList> lists;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(source + ":" + std::to_string(number) + ": " + why);
    };
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "list") {
      std::string type;
      MoveSequenceList list;
      if (!(words >> type >> list.intensity)) fail("expected \"list TYPE INTENSITY\"");
      if (type == "start")
        list.type = SequenceType::Start;
      else if (type == "end")
        list.type = SequenceType::End;
      else if (type == "normal")
        list.type = SequenceType::Normal;
      else
        fail("unknown list type \"" + type + "\"");
      lists.push_back(list);
    } else if (keyword == "sequence") {
      // A sequence belongs to the list most recently opened, so there must be one.
      if (lists.empty()) fail("a sequence before any list");
      size_t colon = line.find(':');
      if (colon == std::string::npos) fail("expected \"sequence NAME: combo | combo ...\"");
      MoveSequence sequence;
      // 8 is the length of "sequence". The keyword was read up to a blank, so the colon lies
      // beyond it and the subtraction cannot wrap.
      sequence.name = Trim(line.substr(8, colon - 8));
      std::istringstream bars(line.substr(colon + 1));
      std::string bar;
      int barIndex = 0;
      while (std::getline(bars, bar, '|')) {
        bar = Trim(bar);
        // A rest adds no moves but still counts as a bar, so "rest" between two combinations
        // shifts the second by 4 beats and lengthens the sequence.
        if (bar != "rest") {
          const Combo* combo = FindCombo(bar);
          if (!combo) fail("unknown combination \"" + bar + "\"");
          for (const ComboStep& step : combo->steps) {
            MoveAction move(step.type, step.channel);
            // Beats count from the start of the sequence: a step at 1.5 in the third bar
            // (`barIndex` 2) becomes beat 9 with an offset of 0.5.
            move.sequenceBeat = barIndex * 4 + static_cast<int>(step.beat);
            move.actionOffset = static_cast<float>(step.beat - static_cast<int>(step.beat));
            sequence.moveActions.push_back(move);
          }
        }
        ++barIndex;
      }
      sequence.length = barIndex * 4;
      // The stance decides which hand a move uses, so a sequence must be playable from both sides
      // to be accepted.
      for (Stance stance : {Stance::Left, Stance::Right}) {
        if (auto fault = CheckPlayable(sequence, stance)) {
          fail("sequence \"" + sequence.name + "\": " + fault->reason);
        }
      }
      lists.back().sequences.push_back(std::move(sequence));
    } else {
      fail("unknown keyword \"" + keyword + "\"");
    }
  }
  return lists;
}

// Gives every beat of a sequence at least one entry by putting a default move on the empty ones,
// and groups the moves by beat. With length 4 and moves at 0, 0.5 and 2, the result has five
// entries: 0, 0.5, a quiet 1, 2 and a quiet 3. A second run would add nothing.
void FillQuietBeats(std::vector<MoveSequenceList>& lists) {
  for (MoveSequenceList& list : lists) {
    for (MoveSequence& sequence : list.sequences) {
      std::vector<MoveAction> filled;
      for (int beat = 0; beat < sequence.length; ++beat) {
        bool any = false;
        for (const MoveAction& move : sequence.moveActions) {
          if (move.sequenceBeat != beat) continue;
          filled.push_back(move);
          any = true;
        }
        if (!any) {
          MoveAction quiet;
          quiet.sequenceBeat = beat;
          filled.push_back(quiet);
        }
      }
      sequence.moveActions = std::move(filled);
    }
  }
}

std::string SequenceCollectionJson(const std::vector<MoveSequenceList>& lists) {
  // The ordered variant keeps the keys in the order they are set here; the plain `json` type would
  // sort them by name.
  ordered_json collection;
  collection["sequenceLists"] = ordered_json::array();
  for (const MoveSequenceList& list : lists) {
    ordered_json stored;
    // The enum's number goes into the file, so renumbering `SequenceType` changes the meaning of
    // stored collections.
    stored["sequenceType"] = static_cast<int>(list.type);
    stored["sequenceMode"] = 1;  // random
    stored["sequenceIntensity"] = list.intensity;
    stored["sequenceList"] = ordered_json::array();
    for (const MoveSequence& sequence : list.sequences) {
      ordered_json moves = ordered_json::array();
      for (const MoveAction& move : sequence.moveActions) {
        // `ToJson` returns text. Parsing it back nests the move as an object; assigning the text
        // directly would store a quoted string.
        moves.push_back(ordered_json::parse(engine::ToJson(move)));
      }
      stored["sequenceList"].push_back({{"sequenceName", sequence.name},
                                        {"moveActions", moves},
                                        {"difficulty", list.intensity},
                                        {"length", sequence.length}});
    }
    collection["sequenceLists"].push_back(stored);
  }
  return collection.dump();
}

std::vector<std::string> ClassOfTheDayList(const std::vector<std::string>& ids, size_t count) {
  // Up to seven recent ids are barred from each draw, so an eighth different one must exist or the
  // loop below could run forever. Distinct ids are counted because repeats in the input do not
  // help.
  if (std::set<std::string>(ids.begin(), ids.end()).size() < 8) {
    throw std::invalid_argument("the class of the day needs at least eight different classes");
  }
  // The fixed seed makes each build with the same standard library produce the same list from the
  // same ids.
  std::mt19937 random(1);
  std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
  std::vector<std::string> list;
  std::deque<std::string> recent;
  while (list.size() < count) {
    const std::string& id = ids[pick(random)];
    if (std::find(recent.begin(), recent.end(), id) != recent.end()) continue;
    recent.push_back(id);
    // Keeping the last seven makes any eight entries in a row different. An id given twice in
    // `ids` is drawn more often but is still held back.
    if (recent.size() > 7) recent.pop_front();
    list.push_back(id);
  }
  return list;
}

void WriteCollections(const std::filesystem::path& content, const ClassLibrary& classes,
                      const std::filesystem::path& out) {
  auto training =
      ParseSequenceSource(ReadText(content / "training.sequences"), "training.sequences");
  auto survival =
      ParseSequenceSource(ReadText(content / "survival.sequences"), "survival.sequences");
  // The first eight lists must stand in order of intensity, 0 to 7, since each is checked by its
  // position. The size test comes first so that a short file gives this message instead of an
  // out-of-range access.
  for (size_t i = 0; i < 8; ++i) {
    if (survival.size() <= i || survival[i].intensity != static_cast<int>(i) ||
        survival[i].sequences.size() < 7) {
      throw std::runtime_error("survival.sequences: list " + std::to_string(i) +
                               " must serve intensity " + std::to_string(i) +
                               " with at least seven sequences");
    }
  }
  // Only survival is filled; training keeps its empty beats without entries. Filling comes after
  // parsing, so the playability test sees only written moves.
  FillQuietBeats(survival);
  WriteOut(out / "Kordo/MoveActionBuckets/Training.sequencecollection.txt",
           SequenceCollectionJson(training));
  WriteOut(out / "Kordo/MoveActionBuckets/Survival.sequencecollection.txt",
           SequenceCollectionJson(survival));

  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next test.
  nlohmann::json definition =
      nlohmann::json::parse(ReadText(content / "survival.json"), nullptr, false);
  if (!definition.is_object()) throw std::runtime_error("survival.json: not a JSON object");
  // The script is stored as one string and replaces any `playSequence` already in the JSON.
  definition["playSequence"] = ReadText(content / "survival.script");
  WriteOut(out / "Kordo/Survival/Survival.txt", definition.dump(2));

  std::set<std::string> known;
  for (const ClassSource& source : classes.classes) {
    // Ids are derived from class names, so renaming a class also means updating its line in the
    // class of the day file.
    known.insert(Zentri::WorkoutDefinition::WorkoutId::FromName(source.name).Text());
  }
  std::vector<std::string> ids;
  std::istringstream in(ReadText(content / "class_of_the_day.txt"));
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    if (!known.contains(line)) {
      throw std::runtime_error("class_of_the_day.txt: no class has the id \"" + line + "\"");
    }
    ids.push_back(line);
  }
  // 700 entries: days from the start date use 0 to 399, earlier dates up to 699.
  std::vector<std::string> list = ClassOfTheDayList(ids, 700);
  std::string text;
  // The comma goes before each id except the first, so the text has none at either end.
  for (const std::string& id : list) text += (text.empty() ? "" : ",") + id;
  // A packed text resource: "cod.zentri" is read as the file "cod.zentri.txt".
  WriteOut(out / "cod.zentri.txt", text);
}

}  // namespace builder
