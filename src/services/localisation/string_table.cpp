/*
 * Reads the packed JSON text into the table through the record reader and supplies the built-in
 * language list; when parsing fails the caller gets an error with the reader's reason, not a
 * half-filled table.
 */
#include "services/localisation/string_table.h"

#include "engine/records/json.h"

namespace Zentri::Localisation {

platform::Result<LocalisationMasterDatabase> LocalisationMasterDatabase::LoadFromAsset(
    std::string_view text) {
  LocalisationMasterDatabase database;
  std::string error;
  if (!engine::FromJson(text, database, &error)) {
    return platform::Error{"The string table is not a JSON object: " + error};
  }
  return database;
}

std::vector<SupportedLanguage> DefaultLanguages() {
  return {
      {"en-EN", "en", "english"}, {"fr-FR", "fr", "french"},   {"de-DE", "de", "german"},
      {"es-ES", "es", "spanish"}, {"ja-JP", "ja", "japanese"},
  };
}

}  // namespace Zentri::Localisation
