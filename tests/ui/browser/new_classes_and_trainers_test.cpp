// The marks of classes not played yet, the trainers' cards and classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/packages/dlc_manager.h"
#include "core/panels/game_object_prototype.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/localisation/localisation_manager.h"
#include "ui/browser/catalogue.h"
#include "ui/browser/instructor_cards.h"
#include "ui/browser/new_content_marks.h"
#include "ui/browser/trainers_view.h"
#include "ui/browser/workout_button.h"
#include "ui/menu/menu_scroll_container.h"
#include "ui/menu/scroll_rect_single.h"
#include "ui/support/menu_world.h"

namespace Zentri::Kordo::UI {
namespace {

// Four classes on offer and a package manager whose list of new classes is still unset. Unset
// means the marks are not known yet, which the labels and tags treat differently from a known but
// empty list.
class NewMarksTest : public kordo::testing::MenuWorld {
 protected:
  void SetUp() override {
    // The base sets up the world and the catalogue that the lines below add to.
    kordo::testing::MenuWorld::SetUp();
    for (const char* name : {"Quick Start", "Blue Steel", "Iron Lung", "Last Bell"}) {
      AddClass(name, 600);
    }
    // Made the shared instance on the next line, so the lists the tests assign are the ones the
    // labels and tags read.
    packages = &world.CreateObject("Packages").AddComponent<DLC::DLCManager>();
    *DLC::DLCManager::instance = packages;
  }
  // Puts the label on an object of its own, so one label can be hidden without touching another.
  engine::Text& Label(const char* text) {
    auto& object = world.CreateObject("NewCount");
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    return label;
  }

  DLC::DLCManager* packages = nullptr;
};

TEST_F(NewMarksTest, TheCountGoesBeforeTheLabelsWordAndNoneHidesTheLabel) {
  auto& label = Label("NEW");
  auto& count = label.gameObject.AddComponent<NewWorkoutLabel>();
  count.label = label;
  auto& none = Label("NEW");
  none.gameObject.AddComponent<NewWorkoutLabel>().label = none;
  Step(3);
  EXPECT_EQ(label.GetText(), "NEW") << "left alone until the marks are known";
  EXPECT_TRUE(label.gameObject.ActiveSelf());

  // Marked by id without blanks; a mark of a class no longer offered is not counted.
  packages->newWorkoutsList = std::vector<std::string>{"BlueSteel", "IronLung", "LastBell", "Gone"};
  Step(2);
  EXPECT_EQ(label.GetText(), "3 NEW");
  // Quick Start is offered but not marked, so it adds nothing to the three.
  EXPECT_EQ(count.Count(), 3);

  // Takes the name with its blank and still removes the mark stored as "IronLung".
  packages->RemoveNewWorkout("Iron Lung");  // played
  // The label reads "3 NEW" at this point. Showing it again must rebuild the text from the bare
  // word, or it would become "2 3 NEW".
  label.gameObject.SetActive(false);
  label.gameObject.SetActive(true);
  Step(2);
  EXPECT_EQ(label.GetText(), "2 NEW") << "counted again when shown, on the word alone";

  // The list stays set but holds nothing, so the count is a known zero.
  packages->newWorkoutsList->clear();
  none.gameObject.SetActive(false);
  none.gameObject.SetActive(true);
  Step(2);
  // The whole object is switched off again by the label itself, although the test has just
  // switched it on.
  EXPECT_FALSE(none.gameObject.ActiveSelf());
}

TEST_F(NewMarksTest, TheCountedWordAgreesWithTheCountInThePlayersLanguage) {
  OpenAccount();
  auto* strings = *Localisation::LocalisationManager::instance;
  strings->translations["fr-FR"] = "fr-FR";
  // Translations are looked up by text key and locale joined with a colon, and {0} takes the
  // count. The _ONE entry is the form for a count of one; the label is given the plain key alone
  // and finds the other form itself.
  strings->translations["COUNT_NEW:fr-FR"] = "{0} NOUVEAUX";
  strings->translations["COUNT_NEW_ONE:fr-FR"] = "{0} NOUVEAU";
  strings->ChangeLocale("fr-FR");
  auto& label = Label("NEW");
  auto& count = label.gameObject.AddComponent<NewWorkoutLabel>();
  count.label = label;
  count.countKey = "COUNT_NEW";
  packages->newWorkoutsList = std::vector<std::string>{"BlueSteel", "IronLung"};
  Step(2);
  EXPECT_EQ(label.GetText(), "2 NOUVEAUX");

  // Leaves one mark, which must switch the text from the plural entry to the singular one.
  packages->RemoveNewWorkout("Iron Lung");
  label.gameObject.SetActive(false);
  label.gameObject.SetActive(true);
  Step(2);
  EXPECT_EQ(label.GetText(), "1 NOUVEAU");

  // A language without the counted text keeps the count before the word.
  strings->ChangeLocale("en-EN");
  // No frame is stepped after the change of language, so the change itself must rewrite the label.
  // No en-EN text exists for the key, which leads back to the count and the label's own word.
  EXPECT_EQ(label.GetText(), "1 NEW");
}

// Covers the three states in turn: marks unknown, known with none, and known with one.
TEST_F(NewMarksTest, TheTagStaysAsTheSceneLeftItUntilTheMarksAreKnown) {
  auto& object = world.CreateObject("Tag");
  auto& text = object.AddComponent<engine::Text>();
  // A child object, so the tag has to reach images outside its own object through its list.
  auto& image = world.CreateObject("Dot", &object.transform).AddComponent<engine::Image>();
  auto& tag = object.AddComponent<NewContentTag>();
  tag.texts.emplace_back(text);
  tag.images.emplace_back(image);
  Step(3);
  EXPECT_TRUE(text.IsEnabled());
  EXPECT_TRUE(image.IsEnabled());
  // An empty list is an answer, unlike the unset one before it, so the text and the dot go out.
  packages->newWorkoutsList = std::vector<std::string>{};
  Step();
  EXPECT_FALSE(text.IsEnabled());
  EXPECT_FALSE(image.IsEnabled());
  // Changing the list does not call the tag. The check is run by hand and must take effect at
  // once, with no frame between.
  packages->newWorkoutsList->push_back("BlueSteel");
  tag.CheckForNewWorkouts();
  EXPECT_TRUE(text.IsEnabled());
  EXPECT_TRUE(image.IsEnabled());
}

class InstructorCardsTest : public kordo::testing::WorldTest {};

TEST_F(InstructorCardsTest, TheCardOfTheExactNameElseTheDefault) {
  auto& object = world.CreateObject("Cards");
  auto& cards = object.AddComponent<InstructorCards>();
  // The world takes ownership of the textures, while the cards merely refer to them.
  auto& mara = *world.Own(std::make_unique<engine::Texture>(2, 2));
  auto& dario = *world.Own(std::make_unique<engine::Texture>(2, 2));
  auto& anyone = *world.Own(std::make_unique<engine::Texture>(2, 2));
  cards.cards = {{"Mara Quint", mara}, {"Dario Vance", dario}};
  cards.defaultImage = anyone;
  struct Case {
    const char* name;
    engine::Texture* card;
  };
  // Dario comes first although his card is second in the list, so returning the first card would
  // fail. The match respects case: "mara quint" gets the default image, as does an empty name.
  for (const auto& [name, card] : std::vector<Case>{{"Dario Vance", &dario},
                                                    {"Mara Quint", &mara},
                                                    {"mara quint", &anyone},
                                                    {"", &anyone}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cards.SetInstructorImageByName(name).Get(), card);
    // The fallback is stored too, so a card from an earlier call does not linger after an unknown
    // name.
    EXPECT_EQ(cards.targetImage.Get(), card) << "kept as the card chosen last";
  }
}

// The catalogue starts without classes, so each test decides which trainers there are.
class TrainersTest : public kordo::testing::MenuWorld {};

TEST_F(TrainersTest, NamesInTheOrderOfTheirFirstClassAndTheClassesOfEach) {
  // AddClass credits a class to Mara Quint unless the test changes the author afterwards, as here.
  AddClass("Quick Start", 120).definition->authorName = "Dario Vance";
  AddClass("Guard Up", 130);  // Mara Quint
  AddClass("Two Song Burn", 300).definition->authorName = "Dario Vance";
  const auto classes = CatalogueClasses();
  // Dario has classes before and after Mara's but is listed once, at the place of his first.
  EXPECT_EQ(TrainerNames(classes), (std::vector<std::string>{"Dario Vance", "Mara Quint"}));
  std::vector<std::string> names;
  for (const auto* workout : ClassesBy(classes, "Dario Vance")) {
    names.push_back(workout->definition->workoutName);
  }
  // A trainer's classes keep their catalogue order, with those of others left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Quick Start", "Two Song Burn"}));
  EXPECT_TRUE(ClassesBy(classes, "Nobody").empty());
  EXPECT_TRUE(TrainerNames({}).empty());
}

TEST_F(TrainersTest, NoClassesSaysWhyThereIsNoTrainer) {
  auto& panel = world.CreateObject("Trainers");
  // The panel stays inactive while it is put together, so the view does not start before its
  // fields are set.
  panel.SetActive(false);
  auto& card = world.CreateObject("Card", &panel.transform);
  card.AddComponent<TrainerCard>();
  auto& view = panel.AddComponent<TrainersView>();
  view.cardPrototype = card.AddComponent<GameObjectPrototype>();
  view.emptyText = world.CreateObject("Why", &panel.transform).AddComponent<engine::Text>();
  view.heading = world.CreateObject("Heading", &panel.transform).AddComponent<engine::Text>();
  // Hidden beforehand, so finding it active later proves that the view showed it.
  view.emptyText->gameObject.SetActive(false);
  panel.SetActive(true);
  Step(2);
  EXPECT_TRUE(view.emptyText->gameObject.ActiveSelf());
  EXPECT_FALSE(view.heading->gameObject.ActiveSelf());
  EXPECT_TRUE(view.Trainer().empty());
}

TEST_F(TrainersTest, ACardPerTrainerAndTheChosenTrainersClassesInRows) {
  // Six classes for one trainer and one for the other: one list is longer than the four visible
  // rows, the other shorter.
  for (int i = 0; i < 6; ++i) AddClass("Mara " + std::to_string(i), 100.0f + i);
  AddClass("Solo", 900).definition->authorName = "Dario Vance";
  auto& panel = world.CreateObject("Trainers");
  panel.SetActive(false);
  auto& strip = world.CreateObject("Strip", &panel.transform);
  auto& card = world.CreateObject("Card", &strip.transform);
  auto& trainerCard = card.AddComponent<TrainerCard>();
  trainerCard.button = card.AddComponent<engine::Button>();
  trainerCard.name = world.CreateObject("Name", &card.transform).AddComponent<engine::Text>();
  trainerCard.classes = world.CreateObject("Count", &card.transform).AddComponent<engine::Text>();
  trainerCard.chosenMark = world.CreateObject("Chosen", &card.transform);
  trainerCard.monogram =
      world.CreateObject("Initials", &card.transform).AddComponent<engine::Text>();
  auto& rowsObject = world.CreateObject("Rows", &panel.transform);
  // Needed for the check at the end, which reads the anchored position of this object.
  rowsObject.AddComponent<engine::RectTransform>();
  auto& row = world.CreateObject("Row", &rowsObject.transform);
  row.AddComponent<engine::RectTransform>();
  row.AddComponent<WorkoutButton>()._workoutNameLabel =
      world.CreateObject("Name", &row.transform).AddComponent<engine::Text>();
  auto& view = panel.AddComponent<TrainersView>();
  // The card and the row serve as patterns: the view makes one card per trainer and one row per
  // class from them.
  view.cardPrototype = card.AddComponent<GameObjectPrototype>();
  view.rowPrototype = row.AddComponent<GameObjectPrototype>();
  auto& list = rowsObject.AddComponent<MenuScrollContainer>();
  list.contentRect = rowsObject.transform;
  // Rows are laid out 50 units downwards, and the scroll offset below moves the content up by the
  // same 50, so one scroll step equals one row. The two values have to change together.
  list.spacing = {0, -50, 0};
  view.rows = list;
  auto& scroll = rowsObject.AddComponent<ScrollRectSingle>();
  scroll.contentRect = rowsObject.transform;
  scroll.scrollOffset = {0, 50, 0};
  view.scroll = scroll;
  view.visibleRows = 4;
  // The second format is for a count of one, giving "1 class" beside "6 classes".
  view.countFormat = "{0} classes";
  view.countOneFormat = "{0} class";
  panel.SetActive(true);
  Step(2);

  std::vector<std::string> cards;
  // The prototype sits under the same strip, so this also checks that it does not turn up as a
  // third card.
  for (auto* shown : strip.GetComponentsInChildren<TrainerCard>()) {
    // The monogram holds the initials of the name, MQ for Mara Quint.
    cards.push_back(shown->monogram->GetText() + " " + shown->name->GetText() + ": " +
                    shown->classes->GetText());
  }
  EXPECT_EQ(cards,
            (std::vector<std::string>{"MQ Mara Quint: 6 classes", "DV Dario Vance: 1 class"}));
  EXPECT_EQ(view.Trainer(), "Mara Quint") << "the first trainer's classes at first";
  EXPECT_EQ(list.children.size(), 6u);
  EXPECT_EQ(scroll.numElements, 2) << "six rows, four in view: two steps down";

  // Moves the long list off its top first; without this the checks for a reset below would pass
  // even if nothing were reset.
  scroll.Next();
  strip.GetComponentsInChildren<TrainerCard>()[1]->button->onClick.Invoke();
  Step(2);
  ASSERT_EQ(list.children.size(), 1u) << "the rows of the trainer before are gone";
  // The cards are fetched again after the click, so the check does not depend on the earlier
  // objects still being in use.
  const auto marked = strip.GetComponentsInChildren<TrainerCard>();
  EXPECT_FALSE(marked[0]->chosenMark->ActiveSelf());
  EXPECT_TRUE(marked[1]->chosenMark->ActiveSelf()) << "the chosen card is marked";
  EXPECT_EQ(list.children[0]->GetComponent<WorkoutButton>()->workout()->definition->workoutName,
            "Solo");
  EXPECT_EQ(scroll.curIndex, 0);
  // One row in a view of four leaves nothing to scroll; the number of steps stops at 0 and does
  // not become 1 - 4 = -3.
  EXPECT_EQ(scroll.numElements, 0);
  // The index alone would not show that the content moved back, so its position is checked as
  // well.
  EXPECT_FLOAT_EQ(rowsObject.GetComponent<engine::RectTransform>()->AnchoredPosition().y, 0)
      << "a new trainer's list starts at its top";
}

}  // namespace
}  // namespace Zentri::Kordo::UI
