// The class of the day as the home panel shows it: a card with the day's class, its minutes, the
// player's best hit rate in it, and a button that starts it through the environment panel.
#pragma once

namespace Zentri::Kordo::UI {
class ClassOfTheDay;
}

namespace Kit {

class Panel;

/// Fills `slot`, a column of the home panel.
Zentri::Kordo::UI::ClassOfTheDay& BuildClassOfTheDay(const Panel& slot);

}  // namespace Kit
