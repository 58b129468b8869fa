/*
 * Checks ReadAudioTags on files in a temporary folder: an Ogg file tagged through TagLib, a WAV
 * without tags, and names that hold no audio or no file. The length is checked along with the
 * tags, since it comes back in the same result.
 */
#include "platform/audio_files/audio_tags.h"

#include <gtest/gtest.h>
#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include "platform/audio_files/sine_ogg.h"
#include "platform/audio_files/sound_file.h"

namespace platform {
namespace {

using testing::TemporaryFolder;

TEST(AudioTagsTest, ReadsTagsWrittenIntoTheFile) {
  TemporaryFolder folder;
  folder.Write("song.ogg", testing::EncodeSineOgg(44100 * 2, 44100));
  {
    // The inner scope lets TagLib close the file before it is read back.
    TagLib::FileRef file((folder / "song.ogg").c_str());
    ASSERT_FALSE(file.isNull());
    TagLib::PropertyMap properties;
    // TagLib takes plain char text as Latin-1 unless told otherwise, which would turn the two
    // bytes of "ä" into two characters.
    properties.insert("TITLE",
                      TagLib::StringList(TagLib::String("Nächte am Fluss", TagLib::String::UTF8)));
    TagLib::StringList artists;
    artists.append("Ana");
    artists.append("Bo");
    properties.insert("ARTIST", artists);
    properties.insert("ALBUMARTIST", TagLib::StringList("Ana & Bo"));
    properties.insert("ALBUM", TagLib::StringList("Ufer"));
    // This changes the tags in memory only; save() writes them to the file.
    file.file()->setProperties(properties);
    ASSERT_TRUE(file.save());
  }
  const auto read = ReadAudioTags(folder / "song.ogg");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.tags.title, "Nächte am Fluss");
  // Two ARTIST values stay two entries, while the single "Ana & Bo" below is not split at the
  // ampersand.
  EXPECT_EQ(read.tags.artists, (std::vector<std::string>{"Ana", "Bo"}));
  EXPECT_EQ(read.tags.albumArtists, (std::vector<std::string>{"Ana & Bo"}));
  EXPECT_EQ(read.tags.album, "Ufer");
  EXPECT_NEAR(read.tags.durationSeconds, 2.0, 0.01);
}

TEST(AudioTagsTest, AnUntaggedFileGivesEmptyFieldsAndItsLength) {
  TemporaryFolder folder;
  // 12000 zero samples at 8000 Hz are 1.5 s of silence.
  AudioData audio{.channels = 1, .sampleRate = 8000, .samples = std::vector<float>(12000)};
  ASSERT_EQ(WriteWav(folder / "plain.wav", audio), "");
  const auto read = ReadAudioTags(folder / "plain.wav");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.tags.title, "");
  EXPECT_TRUE(read.tags.artists.empty());
  EXPECT_EQ(read.tags.album, "");
  EXPECT_NEAR(read.tags.durationSeconds, 1.5, 0.01);
}

TEST(AudioTagsTest, MissingFilesAndFilesThatAreNotAudioFail) {
  TemporaryFolder folder;
  const std::string text = "not audio";
  folder.Write("fake.mp3",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  folder.Write("fake.ogg",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  // The two fakes exist and have an audio file's ending, so they must fail on content; the other
  // two were never written.
  for (const char* name : {"fake.mp3", "fake.ogg", "missing.wav", "notes.txt"}) {
    EXPECT_FALSE(ReadAudioTags(folder / name)) << name;
  }
}

}  // namespace
}  // namespace platform
