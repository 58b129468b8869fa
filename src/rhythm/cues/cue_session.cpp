/*
 * Lends callers a shared default session when none is installed.
 */
#include "rhythm/cues/cue_session.h"

namespace Zentri::Kordo {

CueSession& CueSession::Get() {
  static CueSession none;
  return *current ? **current : none;
}

}  // namespace Zentri::Kordo
