// The instructor's voice prompts: a text of "KEY words" lines, spoken with one voice, each line
// into its own Ogg Vorbis file named after its key.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace builder {

struct Prompt {
  std::string key;
  std::string words;
};

struct PromptScript {
  std::string voice = "rms";
  std::vector<Prompt> prompts;
};

/// Reads the script; `#` starts a comment line and "voice NAME" chooses the voice. Raises
/// `std::runtime_error` for a line without words or a key that is not upper case, digits and
/// "_", and for a key given twice.
PromptScript ParsePromptScript(const std::string& text);

/// Speaks every prompt into `outDir`/KEY.ogg.
void WritePrompts(const std::filesystem::path& script, const std::filesystem::path& outDir);

}  // namespace builder
