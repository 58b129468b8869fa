/*
 * Logs a finished session's summary, then passes it to the connected callback.
 */
#include "session/exercise/session_results_link.h"

#include "platform/log/log.h"

namespace Zentri {

void SessionResultsLink::Save(const SessionSummary& summary) {
  platform::Log::Info("Session result of {}: {} points, {:.1f} kcal, {:.0f} s, {}",
                      summary.workoutId, summary.score, summary.calories, summary.duration,
                      summary.isCompleted ? "completed" : "unfinished");
  // Calling an empty `std::function` throws, so an unconnected `save` is skipped.
  if (*save) (*save)(summary);
}

}  // namespace Zentri
