/*
 * Keeps the table of types a saved file may hold, starting with the built-in ones and extended
 * through `Add`. Lookups scan it in order, by C++ type, by listed name or by schema type, and give
 * null when nothing matches.
 */
#include "core/stores/save_types.h"

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zentri {

namespace {
std::vector<std::unique_ptr<SaveType>>& Table();
}  // namespace

struct BuiltInSaveTypes {
  template <class T>
  static SaveType Primitive(std::string schemaType) {
    return {engine::TypeName<T>(), std::move(schemaType), typeid(T), &SaveTypes::Visit<T>,
            &SaveTypes::Make<T>};
  }
  template <class T>
  static SaveType Listed(std::string name) {
    // The empty schema type is what sets a listed type apart from a primitive one.
    return {std::move(name), "", typeid(T), &SaveTypes::Visit<T>, &SaveTypes::Make<T>};
  }
  static std::vector<std::unique_ptr<SaveType>> All() {
    std::vector<std::unique_ptr<SaveType>> all;
    for (auto type :
         {Primitive<bool>("xsd:boolean"), Primitive<std::int32_t>("xsd:int"),
          Primitive<std::int64_t>("xsd:long"), Primitive<float>("xsd:float"),
          Primitive<double>("xsd:double"), Listed<std::string>("string"), Listed<glm::vec2>("vec2"),
          Listed<glm::vec3>("vec3"), Listed<glm::quat>("quat")}) {
      all.push_back(std::make_unique<SaveType>(std::move(type)));
    }
    return all;
  }
};

namespace {
std::vector<std::unique_ptr<SaveType>>& Table() {
  // Built on the first call, so it is ready even for static initialisers elsewhere. Entries are
  // held by pointer because `SaveData` keeps their addresses, which must survive the vector's
  // growth.
  static std::vector<std::unique_ptr<SaveType>> table = BuiltInSaveTypes::All();
  return table;
}
}  // namespace

const SaveType* SaveTypes::Find(std::type_index type) {
  for (const auto& known : Table()) {
    if (known->type == type) return known.get();
  }
  return nullptr;
}

const SaveType* SaveTypes::FindByName(std::string_view name) {
  for (const auto& known : Table()) {
    // Primitives are passed over: a file can name them only by schema type.
    if (!known->Primitive() && known->name == name) return known.get();
  }
  return nullptr;
}

const SaveType* SaveTypes::FindBySchemaType(std::string_view schemaType) {
  for (const auto& known : Table()) {
    if (known->Primitive() && known->schemaType == schemaType) return known.get();
  }
  return nullptr;
}

// Appends without a check for duplicates; the lookups return the first match, so an earlier entry
// hides a later equal one.
const SaveType& SaveTypes::Add(SaveType type) {
  Table().push_back(std::make_unique<SaveType>(std::move(type)));
  return *Table().back();
}

}  // namespace Zentri
