#pragma once

// Fills the activity list with the scene factory of every activity the game holds. The one place
// that includes every activity; a new activity adds its line here.
class ActivityRegistry {
  public:
    static void registerAll();
};
