/*
 * Turns a walk over named fields into a JSON tree and back. WriteJson and ReadJson each put a
 * visitor on the root object and hand it to the caller's walk; nested objects, list elements and
 * map entries get a visitor of their own on a child node. The writer builds the whole tree before
 * it is dumped as text. The reader looks names up in a tree that is already parsed, so the order
 * of keys in the text does not matter to it. Both take the name "" to mean the visitor's own node.
 */
#include "engine/records/json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// The double whose shortest text is the float's shortest text, so 0.05f is written as 0.05.
/// Through a buffer on the stack: a long history writes tens of thousands of floats.
double ShortestFloat(float value) {
  // JSON has no form for infinity or NaN, so both are stored as 0.
  if (!std::isfinite(value)) return 0.0;
  char text[32];
  // A plain widening of 0.05f gives a double near 0.0500000007, which would be written with all
  // those digits. Here the text is "0.05", and parsing that as a double gives the one that prints
  // as 0.05. No terminator is written, so the end has to come from written.ptr.
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = 0.0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

// Holds a reference to the node it fills, so that node must outlive it and stay in place while
// fields are visited.
class Writer final : public FieldVisitor {
 public:
  explicit Writer(Json& node) : node_(node) {}
  bool Reading() const override { return false; }

  void Field(std::string_view n, bool& v) override { Put(n, v); }
  void Field(std::string_view n, std::int32_t& v) override { Put(n, v); }
  void Field(std::string_view n, std::int64_t& v) override { Put(n, v); }
  void Field(std::string_view n, std::uint32_t& v) override { Put(n, v); }
  void Field(std::string_view n, std::uint64_t& v) override { Put(n, v); }
  void Field(std::string_view n, float& v) override { Put(n, ShortestFloat(v)); }
  void Field(std::string_view n, double& v) override { Put(n, std::isfinite(v) ? v : 0.0); }
  void Field(std::string_view n, std::string& v) override { Put(n, v); }
  void Null(std::string_view n) override { Put(n, nullptr); }
  bool Has(std::string_view) const override { return true; }

  void Object(std::string_view n, const std::function<void(FieldVisitor&)>& fields) override {
    // Starting as an object rather than null makes a record without fields come out as {}.
    Json child = Json::object();
    Writer inner(child);
    fields(inner);
    Put(n, std::move(child));
  }

  void Array(std::string_view n, std::size_t size, const std::function<void(std::size_t)>&,
             const std::function<void(FieldVisitor&, std::size_t)>& element) override {
    Json list = Json::array();
    for (std::size_t i = 0; i < size; ++i) {
      // The slot starts as null and is replaced whole when the element is visited under the name
      // "". It moves into the list only afterwards, because the inner writer refers to it until
      // then.
      Json slot;
      Writer inner(slot);
      element(inner, i);
      list.push_back(std::move(slot));
    }
    Put(n, std::move(list));
  }

  void Map(std::string_view n, const std::vector<std::string>& keys,
           const std::function<void(const std::string&)>&,
           const std::function<void(FieldVisitor&, const std::string&)>& element) override {
    Json map = Json::object();
    for (const auto& key : keys) {
      Json slot;
      Writer inner(slot);
      element(inner, key);
      map[key] = std::move(slot);
    }
    Put(n, std::move(map));
  }

 private:
  // A field named "" is the node itself: an element of a list or map.
  template <class V>
  void Put(std::string_view name, V&& value) {
    if (name.empty()) {
      node_ = std::forward<V>(value);
    } else {
      // A null node becomes an object at its first named field. A name put twice keeps its first
      // place and its last value.
      node_[std::string(name)] = std::forward<V>(value);
    }
  }
  Json& node_;
};

// Fills a field only when a stored value of a fitting kind is found; otherwise the field keeps
// what it held. It refers into the parsed tree, which must outlive it.
class Reader final : public FieldVisitor {
 public:
  explicit Reader(const Json& node) : node_(node) {}
  bool Reading() const override { return true; }

  void Field(std::string_view n, bool& v) override {
    if (auto* j = At(n); j && j->is_boolean()) v = j->get<bool>();
  }
  void Field(std::string_view n, std::int32_t& v) override { Number(n, v); }
  void Field(std::string_view n, std::int64_t& v) override { Number(n, v); }
  void Field(std::string_view n, std::uint32_t& v) override { Number(n, v); }
  void Field(std::string_view n, std::uint64_t& v) override { Number(n, v); }
  void Field(std::string_view n, float& v) override { Number(n, v); }
  void Field(std::string_view n, double& v) override { Number(n, v); }
  void Field(std::string_view n, std::string& v) override {
    if (auto* j = At(n); j && j->is_string()) v = j->get<std::string>();
  }
  void Null(std::string_view) override {}
  // A stored null counts as absent, so an optional field is emptied in both cases.
  bool Has(std::string_view n) const override {
    const Json* j = At(n);
    return j && !j->is_null();
  }

  void Object(std::string_view n, const std::function<void(FieldVisitor&)>& fields) override {
    if (auto* j = At(n); j && j->is_object()) {
      Reader inner(*j);
      fields(inner);
    }
  }

  void Array(std::string_view n, std::size_t, const std::function<void(std::size_t)>& resize,
             const std::function<void(FieldVisitor&, std::size_t)>& element) override {
    const Json* j = At(n);
    if (!j || !j->is_array()) return;
    // Must come before the loop, since the elements are then filled by index.
    resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
      Reader inner((*j)[i]);
      element(inner, i);
    }
  }

  void Map(std::string_view n, const std::vector<std::string>&,
           const std::function<void(const std::string&)>& add,
           const std::function<void(FieldVisitor&, const std::string&)>& element) override {
    const Json* j = At(n);
    if (!j || !j->is_object()) return;
    for (const auto& [key, value] : j->items()) {
      // The entry has to exist before it is filled. Nothing is cleared first, so a map holding "a"
      // that reads only "b" ends up with both.
      add(key);
      Reader inner(value);
      element(inner, key);
    }
  }

 private:
  // Gives a pointer into the tree, or null when the name is missing or this node is not an object.
  const Json* At(std::string_view name) const {
    if (name.empty()) return &node_;
    if (!node_.is_object()) return nullptr;
    auto it = node_.find(std::string(name));
    return it == node_.end() ? nullptr : &*it;
  }

  template <class T>
  void Number(std::string_view name, T& value) {
    const Json* j = At(name);
    if (!j || !j->is_number()) return;
    // Floating-point fields take whole numbers too: a stored 5 reads as 5.0.
    if constexpr (std::is_floating_point_v<T>) {
      value = j->get<T>();
    } else {
      // Out-of-range or fractional numbers are refused rather than wrapped.
      if (j->is_number_float()) return;
      // The parser keeps non-negative integers as unsigned and negative ones as signed, hence two
      // range checks. A stored 3000000000 fits a uint32 but is above 2147483647, so an int32 field
      // stays unchanged.
      if (j->is_number_unsigned()) {
        const auto u = j->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
          value = static_cast<T>(u);
      } else {
        // Parsed values that get here are negative, so an unsigned field refuses them.
        const auto s = j->get<std::int64_t>();
        if (std::is_signed_v<T> ? (s >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                   s <= static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                                : s >= 0) {
          value = static_cast<T>(s);
        }
      }
    }
  }

  const Json& node_;
};

}  // namespace

std::string WriteJson(const std::function<void(FieldVisitor&)>& visit, JsonStyle style) {
  Json root = Json::object();
  Writer writer(root);
  visit(writer);
  return style == JsonStyle::Indented ? root.dump(4) : root.dump();
}

bool ReadJson(std::string_view text, const std::function<void(FieldVisitor&)>& visit,
              std::string* error) {
  // The last argument turns exceptions off; bad text yields a discarded value instead. Both
  // failures return before the visit, leaving the record untouched.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = root.is_discarded() ? "not valid JSON" : "not a JSON object";
    return false;
  }
  Reader reader(root);
  visit(reader);
  return true;
}

}  // namespace engine
