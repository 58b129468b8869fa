// Reads the text form of a song. A source is a list of lines: settings ("bpm 104"), named
// patterns ("bass drive 1.1.5.1..."), blocks whose indented lines follow their header ("drums
// beat" then "  kick x...x..."), sections and the form; '#' after a space starts a comment.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "song.h"

namespace songs {

/// A fault in a source, with where it is: "name:line: what is wrong".
class SongError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Parses and checks a whole source; `name` only labels the messages. Throws SongError on the
/// first fault, so nothing half-read reaches the renderer.
Song ParseSong(std::string_view text, std::string_view name);

}  // namespace songs
