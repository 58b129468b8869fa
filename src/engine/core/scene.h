// A scene is a named C++ function that builds and wires objects, so the compiler checks the
// wiring. Scenes are registered once by name and loaded into the world, additively.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

/// The scenes the program knows, by name. Filled once at start-up, before the first world.
class SceneRegistry {
 public:
  static void Add(std::string name, SceneBuilder builder);
  static const SceneBuilder* Find(std::string_view name);
  static std::vector<std::string> Names();
};

class Scene {
 public:
  explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  const std::string& Name() const { return name_; }
  int Handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  /// The objects at the top of this scene's hierarchy, in creation order.
  std::vector<GameObject*> RootObjects() const;

 private:
  friend class World;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  bool unloading_ = false;
};

/// The progress of a scene load; done once the scene is built and its objects awake.
struct SceneLoad {
  std::string name;
  bool isDone = false;
  Scene* scene = nullptr;
};

}  // namespace engine
