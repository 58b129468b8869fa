// Records are plain data that list their stored fields once, with KORDO_FIELDS; reading and
// writing (JSON, see json.h) both walk that list, so the two can never disagree.
//
//   struct MoveStats {
//     int _numGenerated = 0;
//     int _numHit = 0;
//     KORDO_FIELDS(_numGenerated, _numHit)
//   };
//
// A derived record lists its base first: KORDO_FIELDS_WITH_BASE(Base, extra, fields).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

/// Walks a record's fields. The JSON reader and writer implement it; so can any other format.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  /// True when fields are being filled from outside (absent ones keep their values).
  virtual bool Reading() const = 0;

  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, std::int32_t& value) = 0;
  virtual void Field(std::string_view name, std::int64_t& value) = 0;
  virtual void Field(std::string_view name, std::uint32_t& value) = 0;
  virtual void Field(std::string_view name, std::uint64_t& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, double& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  /// A nested record; `fields` walks its fields with the visitor to use for them.
  virtual void Object(std::string_view name, const std::function<void(FieldVisitor&)>& fields) = 0;
  /// A list. Reading: `resize` is called with the stored length first. Then `element` runs for
  /// each index with a visitor whose single field, of name "", is that element.
  virtual void Array(std::string_view name, std::size_t size,
                     const std::function<void(std::size_t)>& resize,
                     const std::function<void(FieldVisitor&, std::size_t)>& element) = 0;
  /// A map with text keys. Reading: `add` makes the entry for a stored key; then `element` runs
  /// for each key with a visitor whose single field, of name "", is that entry.
  virtual void Map(std::string_view name, const std::vector<std::string>& keys,
                   const std::function<void(const std::string&)>& add,
                   const std::function<void(FieldVisitor&, const std::string&)>& element) = 0;
  /// Whether a stored value exists (for optional fields when reading); also null when writing.
  virtual bool Has(std::string_view name) const = 0;
  virtual void Null(std::string_view name) = 0;
};

template <class T>
concept Record = requires(T& t, FieldVisitor& v) { t.VisitFields(v); };

template <class T>
void VisitField(FieldVisitor& v, std::string_view name, T& value);

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
}  // namespace detail

template <class T>
void VisitField(FieldVisitor& v, std::string_view name, T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint32_t> ||
                std::is_same_v<T, std::uint64_t> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
    v.Field(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    // Enums are stored as their numbers.
    auto number = static_cast<std::int64_t>(value);
    v.Field(name, number);
    if (v.Reading()) value = static_cast<T>(number);
  } else if constexpr (Record<T>) {
    v.Object(name, [&value](FieldVisitor& f) { value.VisitFields(f); });
  } else if constexpr (std::is_same_v<T, glm::vec2>) {
    v.Object(name, [&value](FieldVisitor& f) {
      f.Field("x", value.x);
      f.Field("y", value.y);
    });
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    v.Object(name, [&value](FieldVisitor& f) {
      f.Field("x", value.x);
      f.Field("y", value.y);
      f.Field("z", value.z);
    });
  } else if constexpr (std::is_same_v<T, glm::vec4> || std::is_same_v<T, glm::quat>) {
    v.Object(name, [&value](FieldVisitor& f) {
      f.Field("x", value.x);
      f.Field("y", value.y);
      f.Field("z", value.z);
      f.Field("w", value.w);
    });
  } else if constexpr (detail::IsVector<T>::value) {
    v.Array(
        name, value.size(), [&value](std::size_t n) { value.resize(n); },
        [&value](FieldVisitor& f, std::size_t i) {
          if constexpr (std::is_same_v<typename T::value_type, bool>) {
            bool b = value[i];
            f.Field("", b);
            value[i] = b;
          } else {
            VisitField(f, "", value[i]);
          }
        });
  } else if constexpr (detail::IsOptional<T>::value) {
    if (v.Reading()) {
      if (!v.Has(name)) {
        value.reset();
        return;
      }
      if (!value) value.emplace();
      VisitField(v, name, *value);
    } else if (value) {
      VisitField(v, name, *value);
    } else {
      v.Null(name);
    }
  } else if constexpr (detail::IsStringMap<T>::value) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : value) keys.push_back(key);
    v.Map(
        name, keys, [&value](const std::string& key) { value[key]; },
        [&value](FieldVisitor& f, const std::string& key) { VisitField(f, "", value[key]); });
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be stored in a record");
  }
}

namespace detail {
inline std::vector<std::string_view> SplitFieldNames(std::string_view names) {
  std::vector<std::string_view> out;
  while (!names.empty()) {
    const auto comma = names.find(',');
    auto name = names.substr(0, comma);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (!name.empty()) out.push_back(name);
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  return out;
}

template <class... F>
void VisitAll(FieldVisitor& v, const std::vector<std::string_view>& names, F&... fields) {
  std::size_t i = 0;
  (VisitField(v, names[i++], fields), ...);
}
}  // namespace detail

}  // namespace engine

/// Lists the stored fields of a record, in the order they are stored.
#define KORDO_FIELDS(...)                                                      \
  void VisitFields(::engine::FieldVisitor& visitor) {                          \
    static const auto names = ::engine::detail::SplitFieldNames(#__VA_ARGS__); \
    ::engine::detail::VisitAll(visitor, names, __VA_ARGS__);                   \
  }

/// The same for a record derived from another: the base's fields come first.
#define KORDO_FIELDS_WITH_BASE(Base, ...)                                      \
  void VisitFields(::engine::FieldVisitor& visitor) {                          \
    Base::VisitFields(visitor);                                                \
    static const auto names = ::engine::detail::SplitFieldNames(#__VA_ARGS__); \
    ::engine::detail::VisitAll(visitor, names, __VA_ARGS__);                   \
  }
