/*
 * Converts the key/value table to XML and back. `Save` writes the table's name, the names of the
 * non-primitive types in use, and one "DataContainer" per entry whose value carries its type in
 * "xsi:type". `Load` picks the `SaveType` from that attribute, makes a new value and lets the
 * type's `visit` fill it. `XmlWriter` and `XmlReader` are the two directions of one visitor, so a
 * type lists its fields once and both must agree on element names and text forms.
 */
#include "core/stores/save_data.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri {
namespace {

// Shared by the writer and the reader. After a change here, arrays in existing files would read as
// empty and maps would gain no entries.
constexpr const char* kItem = "item";
constexpr const char* kMapEntry = "entry";

// Writes fields as child elements of `node_`; the field "" is `node_` itself.
class XmlWriter final : public engine::FieldVisitor {
 public:
  explicit XmlWriter(pugi::xml_node node) : node_(node) {}
  bool Reading() const override { return false; }

  void Field(std::string_view name, bool& value) override { Text(name, value ? "true" : "false"); }
  void Field(std::string_view name, std::int32_t& value) override {
    Text(name, fmt::to_string(value));
  }
  void Field(std::string_view name, std::int64_t& value) override {
    Text(name, fmt::to_string(value));
  }
  void Field(std::string_view name, std::uint32_t& value) override {
    Text(name, fmt::to_string(value));
  }
  void Field(std::string_view name, std::uint64_t& value) override {
    Text(name, fmt::to_string(value));
  }
  // "{}" gives the shortest text that parses back to the same number: 0.1f becomes "0.1", and
  // `XmlReader::Number` restores the identical float.
  void Field(std::string_view name, float& value) override { Text(name, fmt::format("{}", value)); }
  void Field(std::string_view name, double& value) override {
    Text(name, fmt::format("{}", value));
  }
  void Field(std::string_view name, std::string& value) override { Text(name, value); }
  void Object(std::string_view name, const std::function<void(FieldVisitor&)>& fields) override {
    XmlWriter inner(Node(name));
    fields(inner);
  }
  // The size comes from the record being written, so the resize callback has no use here.
  void Array(std::string_view name, std::size_t size, const std::function<void(std::size_t)>&,
             const std::function<void(FieldVisitor&, std::size_t)>& element) override {
    auto list = Node(name);
    for (std::size_t i = 0; i < size; ++i) {
      // An element that writes itself as the field "" lands directly in its item: 3 and 5 under
      // "scores" give a "scores" element holding two "item" elements with the texts 3 and 5.
      XmlWriter inner(list.append_child(kItem));
      element(inner, i);
    }
  }
  void Map(std::string_view name, const std::vector<std::string>& keys,
           const std::function<void(const std::string&)>&,
           const std::function<void(FieldVisitor&, const std::string&)>& element) override {
    auto map = Node(name);
    for (const auto& key : keys) {
      auto entry = map.append_child(kMapEntry);
      // The key is an attribute, not an element name, so it may hold spaces or start with a digit.
      entry.append_attribute("key") = key.c_str();
      XmlWriter inner(entry);
      element(inner, key);
    }
  }
  bool Has(std::string_view) const override { return true; }
  // Leaves an empty element marked as nil, which `XmlReader::Has` reports as absent.
  void Null(std::string_view name) override { Node(name).append_attribute("xsi:nil") = "true"; }

 private:
  // Appends a new element on each call with a name, so a field must be written once: the reader
  // takes the first of two equal names. The string copy supplies the terminating zero that a
  // `string_view` need not have.
  pugi::xml_node Node(std::string_view name) {
    return name.empty() ? node_ : node_.append_child(std::string(name).c_str());
  }
  void Text(std::string_view name, const std::string& text) { Node(name).text().set(text.c_str()); }
  pugi::xml_node node_;
};

// Reads fields from the child elements of `node_`; a missing element leaves its field as it was.
class XmlReader final : public engine::FieldVisitor {
 public:
  explicit XmlReader(pugi::xml_node node) : node_(node) {}
  bool Reading() const override { return true; }

  void Field(std::string_view name, bool& value) override {
    // Only the exact text "true" reads as true; "1" or "True" gives false.
    if (auto node = Node(name)) value = std::string_view(node.text().get()) == "true";
  }
  void Field(std::string_view name, std::int32_t& value) override { Number(name, value); }
  void Field(std::string_view name, std::int64_t& value) override { Number(name, value); }
  void Field(std::string_view name, std::uint32_t& value) override { Number(name, value); }
  void Field(std::string_view name, std::uint64_t& value) override { Number(name, value); }
  void Field(std::string_view name, float& value) override { Number(name, value); }
  void Field(std::string_view name, double& value) override { Number(name, value); }
  void Field(std::string_view name, std::string& value) override {
    if (auto node = Node(name)) value = node.text().get();
  }
  void Object(std::string_view name, const std::function<void(FieldVisitor&)>& fields) override {
    if (auto node = Node(name)) {
      XmlReader inner(node);
      fields(inner);
    }
  }
  void Array(std::string_view name, std::size_t, const std::function<void(std::size_t)>& resize,
             const std::function<void(FieldVisitor&, std::size_t)>& element) override {
    auto list = Node(name);
    // A missing list keeps the record's elements, while a list that is present but empty resizes
    // them to none.
    if (!list) return;
    // Collected first because the record must have its final size before elements are filled by
    // index.
    std::vector<pugi::xml_node> items;
    for (auto item : list.children(kItem)) items.push_back(item);
    resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      XmlReader inner(items[i]);
      element(inner, i);
    }
  }
  void Map(std::string_view name, const std::vector<std::string>&,
           const std::function<void(const std::string&)>& add,
           const std::function<void(FieldVisitor&, const std::string&)>& element) override {
    auto map = Node(name);
    if (!map) return;
    for (auto entry : map.children(kMapEntry)) {
      const std::string key = entry.attribute("key").value();
      // The key has to be in the map before `element` fills the value under it.
      add(key);
      XmlReader inner(entry);
      element(inner, key);
    }
  }
  bool Has(std::string_view name) const override {
    auto node = Node(name);
    return node && !node.attribute("xsi:nil").as_bool();
  }
  void Null(std::string_view) override {}

 private:
  pugi::xml_node Node(std::string_view name) const {
    return name.empty() ? node_ : node_.child(std::string(name).c_str());
  }
  // Takes the text only if all of it is a number that fits N. For an int32, "12" is stored, while
  // "", "12x", "1.5" and "3000000000" leave the field as it was.
  template <class N>
  void Number(std::string_view name, N& value) {
    auto node = Node(name);
    if (!node) return;
    const std::string_view text = node.text().get();
    N parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size()) value = parsed;
  }
  pugi::xml_node node_;
};

// Gives the "xsi:type" text in the three forms that `Load` tells apart: "xsd:int" for an int32,
// "xsd:string" for a string although its table name is "string", and the plain name, such as
// "vec3", for the rest.
std::string SchemaTypeOf(const SaveType& type) {
  return type.Primitive()                   ? type.schemaType
         : type.type == typeid(std::string) ? "xsd:string"
                                            : type.name;
}

}  // namespace

// The pointer leads into `_data` and holds only until the next `Store`, which may move the
// entries.
const SaveData::Entry* SaveData::FindEntry(const std::string& key) const {
  for (const auto& entry : _data) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

// Replacing keeps the entry's place, so the order of `Keys` and of the saved file doesn't change.
// The type may change with the value. Only the type's address is kept, so a `SaveType` must
// outlive the tables that use it.
void SaveData::Store(const std::string& key, const SaveType& type, std::any value) {
  for (auto& entry : _data) {
    if (entry.key == key) {
      entry.type = &type;
      entry.value = std::move(value);
      return;
    }
  }
  _data.push_back({key, &type, std::move(value)});
}

const std::any& SaveData::operator[](const std::string& key) const {
  const auto* entry = FindEntry(key);
  if (!entry) throw std::out_of_range("No value is saved under the key " + key);
  return entry->value;
}

bool SaveData::TryGetValue(const std::string& key, std::any& value) const {
  const auto* entry = FindEntry(key);
  if (!entry) return false;
  // Reached only for a known key; otherwise `value` is left alone, unlike the typed overload,
  // which resets its result.
  value = entry->value;
  return true;
}

std::vector<std::string> SaveData::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : _data) keys.push_back(entry.key);
  return keys;
}

platform::Status SaveData::Save(const std::string& path) const {
  pugi::xml_document document;
  auto declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  auto root = document.append_child("SaveData");
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_child("fileName").text().set(fileName.c_str());

  auto types = root.append_child("serializedTypes");
  // Each type is named once, in the order of first use. `Load` accepts a plain type name only if
  // it appears in this list.
  std::vector<const SaveType*> listed;
  for (const auto& entry : _data) {
    if (entry.type->Primitive() ||
        std::find(listed.begin(), listed.end(), entry.type) != listed.end()) {
      continue;
    }
    listed.push_back(entry.type);
    types.append_child("string").text().set(entry.type->name.c_str());
  }

  auto data = root.append_child("serializedData");
  for (const auto& entry : _data) {
    auto container = data.append_child("DataContainer");
    container.append_child("key").text().set(entry.key.c_str());
    auto value = container.append_child("value");
    value.append_attribute("xsi:type") = SchemaTypeOf(*entry.type).c_str();
    XmlWriter writer(value);
    // `visit` also serves reading and so takes a value it can change; the copy keeps this const
    // table out of its reach.
    auto copy = entry.value;
    entry.type->visit(copy, writer);
  }

  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return platform::WriteFileAtomic(path, text.str());
}

platform::Result<SaveData> SaveData::Load(const std::string& path) {
  const std::filesystem::path file(path);
  // The extension includes its dot, and a file with another one gets the same error as a missing
  // file.
  if (!platform::IsFile(file) || file.extension() != extension) {
    return platform::Error{"File does not exist!"};
  }
  auto bytes = platform::ReadFile(file);
  if (!bytes) return platform::Error{bytes.ErrorMessage()};
  pugi::xml_document document;
  const auto parsed = document.load_buffer(bytes->data(), bytes->size());
  if (!parsed) {
    return platform::Error{fmt::format("{} is not XML: {}", path, parsed.description())};
  }
  auto root = document.child("SaveData");
  if (!root) return platform::Error{fmt::format("{} holds no saved data", path)};

  std::vector<std::string> listedNames;
  for (auto name : root.child("serializedTypes").children("string")) {
    const std::string text = name.text().get();
    // Only warns: the name stays listed, its lookup below gives null again, and the other entries
    // still load.
    if (!SaveTypes::FindByName(text)) {
      platform::Log::Warning("{} names the type {}, which is no saved type; its values are skipped",
                             path, text);
    }
    listedNames.push_back(text);
  }

  SaveData table;
  table.fileName = root.child("fileName").text().get();
  for (auto container : root.child("serializedData").children("DataContainer")) {
    const std::string key = container.child("key").text().get();
    auto value = container.child("value");
    const std::string_view schemaType = value.attribute("xsi:type").value();
    // Stays null for an unknown "xsd:" type, a name that isn't listed, or a listed name without a
    // saved type; one such entry is skipped without failing the load.
    const SaveType* type = nullptr;
    if (schemaType == "xsd:string") {
      type = SaveTypes::Find<std::string>();
    } else if (schemaType.starts_with("xsd:")) {
      type = SaveTypes::FindBySchemaType(schemaType);
    } else if (std::find(listedNames.begin(), listedNames.end(), schemaType) != listedNames.end()) {
      type = SaveTypes::FindByName(schemaType);
    }
    if (!type) {
      platform::Log::Warning("{}: the value under {} is of an unknown type and is skipped", path,
                             key);
      continue;
    }
    // Fields whose elements are missing or malformed keep what the new value started with.
    std::any read = type->make();
    XmlReader reader(value);
    type->visit(read, reader);
    // If a file repeats a key, the last value wins at the first one's position.
    table.Store(key, *type, std::move(read));
  }
  return table;
}

platform::Status SaveData::SaveToStreamingAssets() const {
  return Save(Tools::DataFolders::Packed().string() + "\\" + fileName + extension);
}

// Takes the name with its extension, whereas `SaveToStreamingAssets` adds it: a table named "a" is
// saved as "a.uml" and loaded by "a.uml".
platform::Result<SaveData> SaveData::LoadFromStreamingAssets(const std::string& fileName) {
  return Load(Tools::DataFolders::Packed().string() + "\\" + fileName);
}

}  // namespace Zentri
