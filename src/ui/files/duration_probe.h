// The length of an audio file a menu row lists, asked of the outside prober, which runs a few
// probes at a time however many rows ask. A row that is gone by the time its answer comes is not
// told.
#pragma once

#include <functional>
#include <string>

namespace Zentri::Kordo::UI {

/// Told the seconds, or never when the prober could not say.
using DurationAnswer = std::function<void(double seconds)>;

/// `isWanted` is asked when the answer arrives, so a row that was destroyed or now lists another
/// file hears nothing.
void AskDuration(const std::string& path, std::function<bool()> isWanted, DurationAnswer answer);

}  // namespace Zentri::Kordo::UI
