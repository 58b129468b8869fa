#include "engine/core/world.h"

int main() {
  return 0;
}
