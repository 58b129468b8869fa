// The marks of classes not played yet, as the menus show them: a count on the home panel's
// Classes button ("3 NEW") and a tag on the button that lists every class.
#pragma once

namespace engine {
class Button;
}

namespace Kit {

/// A pill at the right end of `button` counting the classes marked new; hidden when none is.
void CountNewClasses(engine::Button& button);
/// A tag on the top right corner of `button`, shown while any class is marked new.
void TagNewClasses(engine::Button& button);

}  // namespace Kit
