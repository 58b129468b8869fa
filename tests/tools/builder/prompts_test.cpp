/*
 * Drives the prompt tool from script text to sound files. A script is parsed into one voice and a
 * list of keyed lines, malformed scripts must throw, and a script read from disk must give one Ogg
 * file per key.
 */
#include "prompts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "support/temp_folder.h"

namespace builder {
namespace {

TEST(PromptScript, ReadsTheVoiceAndOneLineAPrompt) {
  const auto script = ParsePromptScript(
      "# the coach\n"
      "voice awb\n"
      "\n"
      "HELLO_1 Hi there, boxer.  \r\n"
      "  BYE See you!\n");
  EXPECT_EQ(script.voice, "awb");
  ASSERT_EQ(script.prompts.size(), 2u);
  EXPECT_EQ(script.prompts[0].key, "HELLO_1");
  EXPECT_EQ(script.prompts[0].words, "Hi there, boxer.");
  EXPECT_EQ(script.prompts[1].key, "BYE");
  EXPECT_EQ(script.prompts[1].words, "See you!");
}

TEST(PromptScript, RefusesWhatCannotBeSpokenOrNamed) {
  // In turn: a key without words, a lower-case key, a key that would step out of the output
  // folder, a key given twice, and a voice line that names no voice.
  for (const char* bad : {"HELLO\n", "hello Hi\n", "../X Hi\n", "A Hi\nA Again\n", "voice\n"}) {
    EXPECT_THROW(ParsePromptScript(bad), std::runtime_error) << bad;
  }
}

TEST(PromptScript, SpeaksEachPromptIntoItsOwnFile) {
  kordo::testing::TempFolder folder;
  const auto script = folder.Path() / "prompts.txt";
  // The stream is a temporary, so the script is flushed and closed before WritePrompts opens it.
  std::ofstream(script) << "voice slt\nGO Go!\nAGAIN Once more.\n";
  WritePrompts(script, folder.Path() / "Voice");
  for (const char* key : {"GO", "AGAIN"}) {
    const auto file = folder.Path() / "Voice" / (std::string(key) + ".ogg");
    ASSERT_TRUE(std::filesystem::exists(file)) << key;
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic, 4), "OggS");
  }
}

}  // namespace
}  // namespace builder
