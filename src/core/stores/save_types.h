// The fixed table of value types that a save data file may hold. A type name read from a file is
// looked up here and nowhere else, so a file can only ever produce values of these types: the
// numbers, booleans, texts and vectors below, and the record types the program registers itself.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/type_name.h"
#include "engine/records/record.h"

namespace Zentri {

struct SaveType {
  /// The name stored in the file for listed types.
  std::string name;
  /// The XML Schema type of a primitive value (number or boolean); empty for listed types.
  std::string schemaType;
  std::type_index type;
  /// Walks the value held in the `any` as the field "" of the visitor.
  void (*visit)(std::any& value, engine::FieldVisitor& visitor);
  std::any (*make)();

  bool Primitive() const { return !schemaType.empty(); }
};

class SaveTypes {
 public:
  /// Makes a record type storable under `name` (its short type name by default). Registering a
  /// type again returns its first entry.
  template <class T>
  static const SaveType& Register(std::string name = engine::TypeName<T>()) {
    static_assert(!std::is_base_of_v<engine::Component, T>,
                  "Cannot serialize classes derived from Component!");
    if (const auto* known = Find(typeid(T))) return *known;
    return Add({std::move(name), "", typeid(T), &Visit<T>, &Make<T>});
  }

  template <class T>
  static const SaveType* Find() {
    return Find(typeid(T));
  }
  static const SaveType* Find(std::type_index type);
  /// A listed type by its stored name; null for a name the program does not know.
  static const SaveType* FindByName(std::string_view name);
  static const SaveType* FindBySchemaType(std::string_view schemaType);

 private:
  template <class T>
  static void Visit(std::any& value, engine::FieldVisitor& visitor) {
    engine::VisitField(visitor, "", std::any_cast<T&>(value));
  }
  template <class T>
  static std::any Make() {
    return std::any(T{});
  }
  static const SaveType& Add(SaveType type);
  friend struct BuiltInSaveTypes;
};

}  // namespace Zentri
