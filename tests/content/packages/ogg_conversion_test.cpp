/*
 * Converts Ogg files to samples on worker threads and checks how the result reaches an audio clip.
 * Bytes are either handed over directly or fetched by a reader that runs on the worker too; the
 * event fires at the end, after a failure as well, and the samples can then be given to one clip,
 * newly made or made before. The tests wait for the workers before they look at a result, except
 * where disposal itself has to end the work. Counters touched by listeners or readers are atomic
 * because other threads write them.
 */
#include "content/packages/ogg_conversion.h"

#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/audio_files/ogg_decoder.h"
#include "platform/audio_files/sine_ogg.h"
#include "platform/threads/work_tracker.h"
#include "support/world_fixture.h"

namespace Zentri::DLC {
namespace {

using platform::testing::EncodeSineOgg;

class OggConversionTest : public kordo::testing::WorldTest {
 protected:
  /// Waits for every worker, as a frame on the virtual clock does.
  static void UntilWorkersEnd() {
    while (platform::WorkTracker::Running() > 0) std::this_thread::yield();
  }
};

// The last page of the stream with its granule position (the file's claimed length) replaced
// and its checksum made right again.
std::vector<std::uint8_t> ClaimingFrames(std::vector<std::uint8_t> bytes, std::int64_t frames) {
  std::size_t last = 0;
  // The scan runs to the end and keeps the latest match, which gives the start of the last page.
  // The bound keeps the four compared bytes inside the data.
  for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
    if (std::memcmp(&bytes[i], "OggS", 4) == 0) last = i;
  }
  auto* header = &bytes[last];
  std::memcpy(header + 6, &frames, 8);  // little-endian, as the format stores it
  // An Ogg page header has 27 fixed bytes, the last of them the number of segments, followed by
  // one length byte for each segment. Lengths of 255, 255 and 40 would make a header of 30 bytes
  // and a body of 550.
  const int segments = header[26];
  long bodyLength = 0;
  for (int s = 0; s < segments; ++s) bodyLength += header[27 + s];
  ogg_page page{header, 27 + segments, header + 27 + segments, bodyLength};
  // The checksum covers the header as well, so the changed position would make the decoder reject
  // the page if this were left out.
  ogg_page_checksum_set(&page);
  return bytes;
}

TEST_F(OggConversionTest, DecodesOnAWorkerAndHandsTheSamplesToOneClip) {
  OggConversion conversion;
  std::atomic<int> calls{0};
  std::atomic<bool> onMainThread{false};
  // Taken here, on the test's own thread, so the listener can tell whether it is called on another
  // one.
  const auto main = std::this_thread::get_id();
  conversion.onOggConvertedEvent.Add([&] {
    onMainThread = std::this_thread::get_id() == main;
    ++calls;
  });
  conversion.ConvertFromOgg(EncodeSineOgg(110250));  // 2.5 s of stereo at 44100 Hz
  UntilWorkersEnd();

  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(onMainThread);
  ASSERT_FALSE(conversion.Failed()) << conversion.Error();
  EXPECT_EQ(conversion.samplecount(), 110250);
  EXPECT_EQ(conversion.Channels(), 2);
  EXPECT_EQ(conversion.SampleRate(), 44100);

  const auto clip = conversion.CreateAudioClipFromOgg("OggFile");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "OggFile");
  EXPECT_EQ(clip->LengthSamples(), 110250);
  EXPECT_EQ(clip->Data()->size(), 220500u);
  // Two channels lie interleaved, so 110250 frames make 220500 floats and the left sample of frame
  // 4000 is at index 8000. The tolerance allows for the loss in Vorbis coding.
  EXPECT_NEAR((*clip->Data())[2 * 4000], platform::testing::SineSample(0, 4000, 44100), 0.05);
  EXPECT_EQ(clip->Data().use_count(), 1) << "the clip holds the only copy of the samples";
  EXPECT_FALSE(conversion.CreateAudioClipFromOgg("again")) << "the samples were handed over";
}

TEST_F(OggConversionTest, AheadReadsOnTheWorkerAndFillsAClipMadeBefore) {
  const auto main = std::this_thread::get_id();
  std::atomic<bool> readOnMain{true};
  OggConversion conversion;
  std::atomic<int> calls{0};
  conversion.onOggConvertedEvent.Add([&] { ++calls; });
  conversion.ReadAndConvertAhead([&](std::string&) {
    readOnMain = std::this_thread::get_id() == main;
    return EncodeSineOgg(44100);
  });
  // The world owns the clip, which exists before any samples do. Filling it later changes this
  // same object, so whoever already holds it gets the sound.
  auto* made = world.Own(std::make_unique<engine::AudioClip>("OggFile")).Get();
  ASSERT_TRUE(made);
  auto& clip = *made;
  EXPECT_EQ(clip.LengthSamples(), 0) << "silent until it is filled";
  UntilWorkersEnd();

  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(readOnMain);
  ASSERT_FALSE(conversion.Failed()) << conversion.Error();
  EXPECT_EQ(conversion.samplecount(), 44100);
  ASSERT_TRUE(conversion.FillAudioClip(clip));
  EXPECT_EQ(clip.LengthSamples(), 44100);
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.Frequency(), 44100);
  EXPECT_NEAR((*clip.Data())[2 * 4000], platform::testing::SineSample(0, 4000, 44100), 0.05);
  EXPECT_EQ(clip.Data().use_count(), 1) << "the clip holds the only copy of the samples";
  EXPECT_FALSE(conversion.FillAudioClip(clip)) << "the samples were handed over";
  // The refused second fill leaves the clip's samples in place.
  EXPECT_EQ(clip.LengthSamples(), 44100);
}

TEST_F(OggConversionTest, AheadAndHeldReadsNothingUntilStartedAndCanBeGivenUpWaiting) {
  {
    OggConversion conversion;
    std::atomic<int> reads{0};
    // The `false` after the reader holds the worker back until Start is called.
    conversion.ReadAndConvertAhead(
        [&](std::string&) {
          ++reads;
          return EncodeSineOgg(4410);
        },
        false);
    UntilWorkersEnd();  // a held worker is not counted as running
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(conversion.Done());
    conversion.Start();
    UntilWorkersEnd();
    EXPECT_EQ(reads, 1);
    ASSERT_TRUE(conversion.Done());
    EXPECT_EQ(conversion.samplecount(), 4410);
    conversion.Start();  // begun already: nothing more
    UntilWorkersEnd();
    EXPECT_EQ(reads, 1);
  }
  // Given up while it waits: the worker leaves without reading or telling anyone.
  std::atomic<int> reads{0};
  // Both counters are declared outside the inner scope because the callbacks refer to them until
  // the converter is gone. They are checked after its destructor has dealt with the waiting
  // worker.
  std::atomic<int> calls{0};
  {
    OggConversion conversion;
    conversion.onOggConvertedEvent.Add([&] { ++calls; });
    conversion.ReadAndConvertAhead(
        [&](std::string&) {
          ++reads;
          return EncodeSineOgg(4410);
        },
        false);
  }
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(OggConversionTest, AheadWhatCannotBeReadEndsFailedWithTheReadersError) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string error;  // told by the reader
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"the reader's error", {}, "The package is gone.", "The package is gone."},
      {"nothing read", {}, "", "The Ogg file is empty."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OggConversion conversion;
    std::atomic<int> calls{0};
    conversion.onOggConvertedEvent.Add([&] { ++calls; });
    // The reader reports through its parameter and returns no bytes. A text it sets is passed on
    // unchanged, and without one the converter supplies its own.
    conversion.ReadAndConvertAhead([&c](std::string& error) {
      error = c.error;
      return c.bytes;
    });
    UntilWorkersEnd();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(conversion.Failed());
    EXPECT_EQ(conversion.Error(), c.expected);
    engine::AudioClip clip("OggFile");
    EXPECT_FALSE(conversion.FillAudioClip(clip));
    // A failed conversion leaves the clip as silent as it was.
    EXPECT_EQ(clip.LengthSamples(), 0);
  }
}

TEST_F(OggConversionTest, BytesThatAreNotOggEndFailedAndStillAnnounceTheEnd) {
  for (const auto& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(5000, 0x4f)}) {
    OggConversion conversion;
    std::atomic<int> calls{0};
    conversion.onOggConvertedEvent.Add([&] { ++calls; });
    conversion.ConvertFromOgg(bytes);
    UntilWorkersEnd();
    EXPECT_EQ(calls, 1) << "a waiting user must learn of the failure";
    EXPECT_TRUE(conversion.Failed());
    EXPECT_FALSE(conversion.Error().empty());
    EXPECT_FALSE(conversion.CreateAudioClipFromOgg("OggFile"));
  }
}

TEST_F(OggConversionTest, ALengthClaimedByTheFileIsNotWhatIsAllocated) {
  const auto honest = EncodeSineOgg(88200);  // several pages: the first tells where sound begins
  // Ten hours of stereo would be over 12 GB of floats.
  const auto lying = ClaimingFrames(honest, std::int64_t{44100} * 3600 * 10);
  platform::OggDecoder probe;
  ASSERT_TRUE(probe.Open(lying)) << probe.Error();
  ASSERT_GT(probe.Duration(), 3600.0) << "the forged page must be believed by the decoder";

  OggConversion conversion;
  conversion.ConvertFromOgg(lying);
  UntilWorkersEnd();
  ASSERT_FALSE(conversion.Failed()) << conversion.Error();
  // What is really there, give or take the last block, which the forged page no longer trims.
  EXPECT_GE(conversion.samplecount(), 88200);
  EXPECT_LT(conversion.samplecount(), 88200 + 2048);
}

TEST_F(OggConversionTest, ListenersLeaveAndTheConversionRunsOnWithoutThem) {
  OggConversion conversion;
  std::atomic<int> calls{0};
  const auto id = conversion.onOggConvertedEvent.Add([&] { ++calls; });
  // Removed before the conversion starts, so the listener must not be called, while the sample
  // count shows that the decoding still ran to its end.
  conversion.onOggConvertedEvent.Remove(id);
  conversion.ConvertFromOgg(EncodeSineOgg(4410));
  UntilWorkersEnd();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(conversion.samplecount(), 4410);
}

TEST_F(OggConversionTest, DisposingDuringADecodeIsSafeAndFinal) {
  // Twenty seconds of sound make it likely that the decode is still going when Dispose or the
  // destructor comes.
  static const auto song = EncodeSineOgg(44100 * 20);
  std::atomic<int> calls{0};
  {
    OggConversion conversion;
    conversion.onOggConvertedEvent.Add([&] { ++calls; });
    conversion.ConvertFromOgg(song);
    conversion.Dispose();
    // A second call is allowed and changes nothing in the state checked below.
    conversion.Dispose();
    EXPECT_TRUE(conversion.disposed());
    EXPECT_TRUE(conversion.Failed());
    EXPECT_FALSE(conversion.CreateAudioClipFromOgg("OggFile"));
    conversion.ConvertFromOgg(EncodeSineOgg(4410));
    // Nothing waits for workers before this line, so a count of zero also shows that Dispose
    // returned only after the first worker had ended.
    EXPECT_EQ(platform::WorkTracker::Running(), 0) << "a disposed converter starts nothing";
  }
  {
    // Destroyed with the worker still running.
    OggConversion conversion;
    conversion.ConvertFromOgg(song);
  }
  // The destructor must wait in the same way, or the worker would go on using a converter that no
  // longer exists.
  EXPECT_EQ(platform::WorkTracker::Running(), 0);
  // Only the first converter had a listener, and its worker may or may not have announced the end
  // before the disposal, so both 0 and 1 are right.
  EXPECT_LE(calls, 1);
}

}  // namespace
}  // namespace Zentri::DLC
