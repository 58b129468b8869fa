#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using kordo::testing::LogCapture;
using kordo::testing::WorldTest;

/// Writes down every contact hook it hears, with the other collider's object name.
class ContactLog : public Component {
 public:
  std::vector<std::string> lines;
  void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.Name()); }
  void OnTriggerStay(Collider& other) override { lines.push_back("stay " + other.Name()); }
  void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Name()); }
  int Count(std::string_view kind) const {
    int n = 0;
    for (const auto& line : lines) n += line.starts_with(kind) ? 1 : 0;
    return n;
  }
};

/// Moves and turns its object at a steady rate, once per fixed step.
class Mover : public Component {
 public:
  glm::vec3 velocity{0};
  glm::vec3 degreesPerSecond{0};
  void FixedUpdate() override {
    const float dt = static_cast<float>(Time().deltaTime);
    transform.SetPosition(transform.Position() + velocity * dt);
    if (degreesPerSecond != glm::vec3(0)) transform.Rotate(degreesPerSecond * dt);
  }
};

class TriggerTest : public WorldTest {
 protected:
  // A glove: a sphere on a body, as the tracked hands carry.
  GameObject& Glove(glm::vec3 at, float radius, bool trigger = false) {
    auto& glove = CreateObject("glove");
    glove.transform.SetPosition(at);
    glove.AddComponent<Rigidbody>();
    auto& sphere = glove.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    glove.AddComponent<ContactLog>();
    return glove;
  }
  // A cue: a box without a body.
  GameObject& Cue(glm::vec3 at, glm::vec3 size, bool trigger = true) {
    auto& cue = CreateObject("cue");
    cue.transform.SetPosition(at);
    auto& box = cue.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    cue.AddComponent<ContactLog>();
    return cue;
  }
  static const ContactLog& Log(const GameObject& object) {
    return *object.GetComponent<ContactLog>();
  }
};

// A 5 cm glove at 15 m/s meets a 2 cm plate coming at 10 m/s: they close 35 cm a step and touch
// for a fifth of one, so unless they meet near the end of a step only the sweep sees them.
struct ThroughPlate {
  float phase;        // of a step, at which the two would meet
  bool plateTrigger;  // else the glove is the trigger and the plate a solid
  friend void PrintTo(const ThroughPlate& c, std::ostream* os) {
    *os << "phase " << c.phase << (c.plateTrigger ? ", plate trigger" : ", glove trigger");
  }
};

class FastGloveThroughPlate : public TriggerTest,
                              public ::testing::WithParamInterface<ThroughPlate> {};

TEST_P(FastGloveThroughPlate, EntersAndExitsOnce) {
  const auto [phase, plateTrigger] = GetParam();
  const float stride = 25.0f / 72.0f;  // of the two together
  const float gap = stride * (3 + phase);
  auto& glove = Glove({0.03f, 1.2f, -gap * 0.6f}, 0.025f, !plateTrigger);
  glove.AddComponent<Mover>().velocity = {0, 0, 15};
  auto& plate = Cue({0, 1.2f, gap * 0.4f}, {0.3f, 0.3f, 0.02f}, plateTrigger);
  plate.AddComponent<Mover>().velocity = {0, 0, -10};

  Run(1.0);
  EXPECT_EQ(Log(glove).lines, (std::vector<std::string>{"enter cue", "exit cue"}));
  EXPECT_EQ(Log(plate).lines, (std::vector<std::string>{"enter glove", "exit glove"}));
}

INSTANTIATE_TEST_SUITE_P(AcrossOneStep, FastGloveThroughPlate,
                         ::testing::Values(ThroughPlate{0.0f, true}, ThroughPlate{0.13f, true},
                                           ThroughPlate{0.25f, true}, ThroughPlate{0.5f, true},
                                           ThroughPlate{0.71f, true}, ThroughPlate{0.9f, true},
                                           ThroughPlate{0.0f, false}, ThroughPlate{0.37f, false},
                                           ThroughPlate{0.5f, false}, ThroughPlate{0.83f, false},
                                           ThroughPlate{0.99f, false}));

TEST_F(TriggerTest, AGloveRestingInACueEntersThenStaysUntilItLeaves) {
  auto& glove = Glove({0, 1, 0.01f}, 0.05f);
  auto& cue = Cue({0, 1, 0}, glm::vec3(0.3f));
  Step(4);
  EXPECT_EQ(Log(glove).lines,
            (std::vector<std::string>{"enter cue", "stay cue", "stay cue", "stay cue"}));
  EXPECT_EQ(Log(cue).Count("stay"), 3);

  glove.transform.SetPosition({0, 1, 2});
  Step();
  EXPECT_EQ(Log(glove).lines.back(), "exit cue");
  EXPECT_EQ(Log(cue).lines.back(), "exit glove");
  Step(3);
  EXPECT_EQ(Log(glove).lines.size(), 5u);
}

// The glove passes a tilted capsule on a line that crosses its axis at an angle, `clearance`
// from its surface at the nearest, which it reaches half way through a step; it moves 28 cm a
// step, so no end of a step shows the contact.
struct Graze {
  float clearance;
  bool touches;
  friend void PrintTo(const Graze& c, std::ostream* os) { *os << "clearance " << c.clearance; }
};

class GlovePastCapsule : public TriggerTest, public ::testing::WithParamInterface<Graze> {};

TEST_P(GlovePastCapsule, TouchesExactlyWhenItComesCloseEnough) {
  const float gloveRadius = 0.04f, capsuleRadius = 0.06f;
  auto& post = CreateObject("post");
  post.transform.SetRotation(Euler(0, 0, 30));
  auto& capsule = post.AddComponent<CapsuleCollider>();
  capsule.radius = capsuleRadius;
  capsule.height = 1.0f;
  capsule.isTrigger = true;
  const glm::vec3 axis = post.transform.Up();
  const glm::vec3 path = glm::normalize(glm::vec3(1, 0.2f, 1));
  const glm::vec3 across = glm::normalize(glm::cross(axis, path));
  const float miss = capsuleRadius + gloveRadius + GetParam().clearance;

  auto& glove = Glove(across * miss - path * (4.5f * 20 / 72), gloveRadius);
  glove.AddComponent<Mover>().velocity = path * 20.0f;
  Run(0.5);
  const int expected = GetParam().touches ? 1 : 0;
  EXPECT_EQ(Log(glove).Count("enter"), expected);
  EXPECT_EQ(Log(glove).Count("exit"), expected);
}

INSTANTIATE_TEST_SUITE_P(Clearances, GlovePastCapsule,
                         ::testing::Values(Graze{-0.03f, true}, Graze{-0.002f, true},
                                           Graze{-0.0002f, true}, Graze{0.0005f, false},
                                           Graze{0.002f, false}));

// A bat turning a quarter turn within one step sweeps through a cue that neither of its poses
// touches: the turn is part of the sweep.
TEST_F(TriggerTest, ATurningBoxSweepsThroughWhatItPassesWithinAStep) {
  auto& bat = CreateObject("bat");
  bat.AddComponent<Rigidbody>();
  auto& box = bat.AddComponent<BoxCollider>();
  box.center = {0.5f, 0, 0};
  box.size = {1.0f, 0.04f, 0.04f};
  auto& cue = Cue(glm::vec3(0.7f, 0, 0.7f) * 0.7071f, glm::vec3(0.05f));
  Step();
  bat.AddComponent<Mover>().degreesPerSecond = {0, -90.0f * 72, 0};
  Step();
  EXPECT_NEAR(bat.transform.Right().z, 1.0f, 1e-4f) << "a quarter turn, x onto z";
  EXPECT_EQ(Log(cue).lines, (std::vector<std::string>{"enter bat", "exit bat"}));
}

// Which pairs hear of each other: one side a trigger, one side a body, not one body.
struct PairRule {
  const char* name;
  bool gloveTrigger, gloveBody, cueTrigger, cueBody, sameBody;
  bool contact;
};

class PairRules : public TriggerTest, public ::testing::WithParamInterface<PairRule> {};

TEST_P(PairRules, DecideWhetherAPairHasContacts) {
  const auto& rule = GetParam();
  auto& root = CreateObject("root");
  auto& glove = CreateObject("glove", &root.transform);
  auto& gloveSphere = glove.AddComponent<SphereCollider>();
  gloveSphere.isTrigger = rule.gloveTrigger;
  glove.AddComponent<ContactLog>();
  if (rule.gloveBody) glove.AddComponent<Rigidbody>();
  auto& cue = CreateObject("cue", rule.sameBody ? &root.transform : nullptr);
  cue.AddComponent<BoxCollider>().isTrigger = rule.cueTrigger;
  if (rule.cueBody) cue.AddComponent<Rigidbody>();
  if (rule.sameBody) root.AddComponent<Rigidbody>();
  Step();
  EXPECT_EQ(Log(glove).Count("enter"), rule.contact ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairRules,
    ::testing::Values(PairRule{"TriggerAndBody", false, true, true, false, false, true},
                      PairRule{"BodyIsTheTrigger", true, true, false, false, false, true},
                      PairRule{"TwoBodies", true, true, false, true, false, true},
                      PairRule{"NoTrigger", false, true, false, false, false, false},
                      PairRule{"NoBody", true, false, true, false, false, false},
                      PairRule{"OneBody", true, false, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, HooksReachTheBodysObjectAndDisabledComponentsAndSurviveAThrow) {
  struct Thrower : Component {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad cue"); }
  };
  auto& hand = CreateObject("hand");
  hand.AddComponent<Rigidbody>();
  auto& handLog = hand.AddComponent<ContactLog>();
  auto& fist = CreateObject("fist", &hand.transform);
  fist.AddComponent<Thrower>();
  fist.AddComponent<SphereCollider>().radius = 0.05f;
  auto& fistLog = fist.AddComponent<ContactLog>();
  fistLog.SetEnabled(false);
  Cue({0, 0, 0}, glm::vec3(0.2f));
  LogCapture log;
  Step();
  EXPECT_EQ(handLog.lines, (std::vector<std::string>{"enter cue"}));
  EXPECT_EQ(fistLog.lines, (std::vector<std::string>{"enter cue"}));
  EXPECT_TRUE(log.Contains("bad cue in OnTriggerEnter of Thrower"));
}

TEST_F(TriggerTest, DisablingAColliderEndsItsContactsWithoutAnExit) {
  auto& glove = Glove({0, 0, 0}, 0.05f);
  auto& cue = Cue({0, 0, 0}, glm::vec3(0.2f));
  Step();
  auto* box = cue.GetComponent<BoxCollider>();
  box->SetEnabled(false);
  Step(2);
  glove.SetActive(false);
  glove.SetActive(true);
  box->SetEnabled(true);
  Step();
  EXPECT_EQ(Log(cue).lines, (std::vector<std::string>{"enter glove", "enter glove"}));
}

// A glove that, on its first contact, destroys itself or the cue, switches itself off or jumps
// away, while the cue and a second cue it touches in the same step are still to hear of it.
class Vanisher : public Component {
 public:
  enum class Whom { Self, Other, SelfDeactivated, Jump } whom = Whom::Self;
  int enters = 0;
  void OnTriggerEnter(Collider& other) override {
    if (enters++ > 0) return;
    if (whom == Whom::Self) Destroy(gameObject);
    if (whom == Whom::Other) Destroy(other.gameObject);
    if (whom == Whom::SelfDeactivated) gameObject.SetActive(false);
    if (whom == Whom::Jump) transform.SetPosition({0, 0, 10});
  }
};

class VanishingInAHook : public TriggerTest,
                         public ::testing::WithParamInterface<Vanisher::Whom> {};

TEST_P(VanishingInAHook, IsSafeAndEndsItsContactsAtOnce) {
  const auto whom = GetParam();
  auto& glove = Glove({0, 0, 0}, 0.05f);
  Ref<Vanisher> vanisher(glove.AddComponent<Vanisher>());
  vanisher->whom = whom;
  Ref<ContactLog> first(Cue({0, 0, 0.02f}, glm::vec3(0.2f)).GetComponent<ContactLog>());
  auto& second = Cue({0, 0, -0.02f}, glm::vec3(0.2f));
  second.name = "second cue";
  Step(3);
  const auto& secondLines = Log(second).lines;
  switch (whom) {
    case Vanisher::Whom::Other:
      EXPECT_FALSE(first) << "the first cue went before it could hear";
      EXPECT_EQ(vanisher->enters, 2);
      EXPECT_EQ(secondLines, (std::vector<std::string>{"enter glove", "stay glove", "stay glove"}));
      break;
    case Vanisher::Whom::Jump:
      // The contacts were found before the jump, so both hear of them, and of the parting next.
      EXPECT_EQ(first->lines, (std::vector<std::string>{"enter glove", "exit glove"}));
      EXPECT_EQ(secondLines, (std::vector<std::string>{"enter glove", "exit glove"}));
      break;
    default:
      EXPECT_TRUE(first->lines.empty());
      EXPECT_TRUE(secondLines.empty());
      break;
  }
  EXPECT_EQ(Physics().Colliders().size(), whom == Vanisher::Whom::Jump ? 3u : 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, VanishingInAHook,
                         ::testing::Values(Vanisher::Whom::Self, Vanisher::Whom::Other,
                                           Vanisher::Whom::SelfDeactivated, Vanisher::Whom::Jump));

TEST_F(TriggerTest, ACloneOfACueHasItsOwnContacts) {
  auto& glove = Glove({0, 0, 0}, 0.05f);
  auto& cue = Cue({0, 0, 0}, glm::vec3(0.2f));
  Step();
  auto& copy = world.Instantiate(cue);
  copy.name = "copy";
  copy.GetComponent<ContactLog>()->lines.clear();  // copied with the rest of the cue
  Step();
  EXPECT_EQ(Log(copy).lines, (std::vector<std::string>{"enter glove"}));
  EXPECT_EQ(Log(glove).lines, (std::vector<std::string>{"enter cue", "stay cue", "enter copy"}));
  EXPECT_TRUE(copy.GetComponent<BoxCollider>()->isTrigger);
}

TEST_F(TriggerTest, MovePositionSweepsToTheTargetAtTheNextStep) {
  auto& glove = Glove({0, 0, -1}, 0.02f);
  auto& cue = Cue({0, 0, 0}, {0.2f, 0.2f, 0.01f});
  Step();
  auto& body = *glove.GetComponent<Rigidbody>();
  body.MovePosition({0, 0, 1});
  EXPECT_FLOAT_EQ(body.Position().z, -1) << "the move waits for the step";
  Step();
  EXPECT_FLOAT_EQ(body.Position().z, 1);
  EXPECT_EQ(Log(cue).lines, (std::vector<std::string>{"enter glove", "exit glove"}));
}

// A glove whose tracking came back jumps to where it is seen again: across a cue it touches
// nothing, into one it counts as having been there, and only leaving is heard.
TEST_F(TriggerTest, AGloveThatJumpsTouchesNothingOnTheWay) {
  struct Case {
    const char* what;
    glm::vec3 to;
    bool jumped;
    std::vector<std::string> heard;
  } cases[] = {
      {"moved across", {0, 1, 1}, false, {"enter cue", "exit cue"}},
      {"jumped across", {0, 1, 1}, true, {}},
      {"jumped into", {0, 1, 0}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& glove = Glove({0, 1, -1}, 0.05f);
    auto& cue = Cue({0, 1, 0}, glm::vec3(0.3f));
    Step();
    glove.transform.SetPosition(c.to);
    if (c.jumped) Physics().Teleported(glove);
    Step();
    EXPECT_EQ(Log(glove).lines, c.heard);
    glove.transform.SetPosition({0, 1, 2});
    Step();
    if (c.to.z == 0) EXPECT_EQ(Log(glove).lines.back(), "exit cue");
    Destroy(glove);
    Destroy(cue);
    Step();
  }
}

}  // namespace
}  // namespace engine
