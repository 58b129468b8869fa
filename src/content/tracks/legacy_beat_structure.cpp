/*
 * Parses the XML into a tree, rebuilds that tree as JSON and gives the JSON text to the record
 * reader, so older files pass through the same field matching as newer ones. The recursion in
 * Convert picks a list, an object or a single value for each element, with small helpers that
 * strip namespace prefixes, spot nil and type the text. A parse error, a wrong root name or a
 * record that does not read ends in null.
 */
#include "content/tracks/legacy_beat_structure.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/records/json.h"

namespace Zentri::WorkoutDefinition {

namespace {

/// Members that hold a list: each child element is one item.
bool IsListMember(std::string_view name) {
  return name == "_bars" || name == "_segments" || name == "_beats";
}

std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const auto colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The first attribute whose local name is "nil" decides, so "i:nil" and "nil" are equal here.
bool IsNil(const pugi::xml_node& node) {
  for (const auto& attribute : node.attributes()) {
    std::string_view name = attribute.name();
    const auto colon = name.find(':');
    if (name.substr(colon == std::string_view::npos ? 0 : colon + 1) == "nil") {
      return std::strcmp(attribute.value(), "true") == 0;
    }
  }
  return false;
}

// XML text carries no type, so it is guessed, and a number must use up the whole text: "12" gives
// the integer 12, "12.5" stops at the dot as an integer and becomes the double 12.5, and "12a"
// stays a string.
nlohmann::json Scalar(std::string_view member, std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  if (member == "_energyLevel") {
    static constexpr const char* levels[] = {"UltraLow", "Low", "Medium", "High", "Size"};
    for (int i = 0; i < 5; ++i) {
      // The index is the stored value, so "Medium" gives 2; a level written as a number matches no
      // name and is parsed below.
      if (text == levels[i]) return i;
    }
  }
  const auto end = text.data() + text.size();
  std::int64_t whole = 0;
  if (auto [ptr, ec] = std::from_chars(text.data(), end, whole); ec == std::errc() && ptr == end) {
    return whole;
  }
  double number = 0;
  if (auto [ptr, ec] = std::from_chars(text.data(), end, number); ec == std::errc() && ptr == end) {
    return number;
  }
  return std::string(text);
}

nlohmann::json Convert(const pugi::xml_node& node) {
  const auto member = LocalName(node);
  const bool hasElements = static_cast<bool>(node.find_child(
      [](const pugi::xml_node& child) { return child.type() == pugi::node_element; }));
  // Tested before the check for child elements, so that a list without items becomes [] and not
  // the empty object {}.
  if (IsListMember(member)) {
    auto list = nlohmann::json::array();
    for (const auto& item : node.children()) {
      if (item.type() == pugi::node_element && !IsNil(item)) list.push_back(Convert(item));
    }
    return list;
  }
  if (!hasElements) {
    const std::string_view text = node.text().get();
    // An element without text is an empty record (a member with a value has text).
    if (text.empty() && node.first_child().type() != pugi::node_pcdata) {
      return nlohmann::json::object();
    }
    return Scalar(member, text);
  }
  auto object = nlohmann::json::object();
  for (const auto& child : node.children()) {
    // A nil member is left out altogether, because the reader keeps a default only for a key that
    // is absent.
    if (child.type() != pugi::node_element || IsNil(child)) continue;
    object[std::string(LocalName(child))] = Convert(child);
  }
  return object;
}

}  // namespace

std::shared_ptr<BeatStructureMadmom> BeatStructureFromDataContractXml(std::string_view xml,
                                                                      std::string* error) {
  pugi::xml_document document;
  const auto parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    if (error) *error = parsed.description();
    return nullptr;
  }
  const auto root = document.document_element();
  if (LocalName(root) != "BeatStructureMadmom") {
    if (error) *error = "the root element is not a beat structure";
    return nullptr;
  }
  auto structure = std::make_shared<BeatStructureMadmom>();
  if (!engine::FromJson(Convert(root).dump(), *structure, error)) return nullptr;
  return structure;
}

}  // namespace Zentri::WorkoutDefinition
