/*
 * Turns a prompt script into one Ogg file per key. `ParsePromptScript` reads and checks the whole
 * text before `WritePrompts` creates the folder or speaks a word, so a bad line leaves the output
 * untouched.
 */
#include "prompts.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "voice.h"

namespace builder {

namespace {

// Keys become file names, so dots, slashes and spaces are refused, as are lower case and the empty
// key.
bool PlainKey(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

}  // namespace

PromptScript ParsePromptScript(const std::string& text) {
  PromptScript script;
  std::istringstream lines(text);
  std::string line;
  std::set<std::string> seen;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // Trimming "\r" lets files with Windows line ends parse the same.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const auto last = line.find_last_not_of(" \t\r");
    line = line.substr(first, last - first + 1);
    const auto space = line.find(' ');
    const std::string head = line.substr(0, space);
    const std::string rest =
        space == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', space));
    const std::string where = "prompt line " + std::to_string(number);
    // Lower-case "voice" cannot collide with a key. The last such line wins and applies to all
    // prompts, even those above it, as speaking starts after parsing.
    if (head == "voice") {
      if (rest.empty()) throw std::runtime_error(where + ": a voice needs a name");
      script.voice = rest;
      continue;
    }
    if (!PlainKey(head)) throw std::runtime_error(where + ": \"" + head + "\" is not a key");
    if (rest.empty()) throw std::runtime_error(where + ": " + head + " has no words");
    if (!seen.insert(head).second) throw std::runtime_error(where + ": " + head + " again");
    script.prompts.push_back({head, rest});
  }
  return script;
}

void WritePrompts(const std::filesystem::path& scriptPath, const std::filesystem::path& outDir) {
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + scriptPath.string());
  std::stringstream text;
  text << in.rdbuf();
  const PromptScript script = ParsePromptScript(text.str());
  std::filesystem::create_directories(outDir);
  for (const auto& prompt : script.prompts) {
    const Speech speech = Speak(prompt.words, script.voice);
    const std::string bytes =
        EncodeOggVorbis(speech.samples, speech.sampleRate, prompt.key, "Kordo");
    const auto file = outDir / (prompt.key + ".ogg");
    // The clip is written under a temporary name, so a failed write does not leave a partial file
    // under the final one.
    const auto part = outDir / (prompt.key + ".ogg.part");
    {
      // The inner block closes the stream before the rename, which then replaces any earlier clip.
      std::ofstream out(part, std::ios::binary);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out) throw std::runtime_error("cannot write " + part.string());
    }
    std::filesystem::rename(part, file);
  }
}

}  // namespace builder
