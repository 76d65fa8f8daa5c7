#pragma once

namespace engine {
class Scene;
}

// The activities by their number on the level screen; the level screen itself is 0, so that
// every home button asks the same list.
enum class Activity {
    LevelScreen = 0,
    FacePainting = 1,
    Tattoo,
    Piercing,
    Shoes,
    HairSalon,
    Spa,
    MakeUp,
    Dressup,
    Photoshoot,
};

// The one table of activities: number, name, the settings panel's `whichLevel` and the scene
// factory of the activity's first scene. An activity asks for another by id and never includes
// its header, so that registering a factory is all it takes to make every link into it work.
// The game fills the factories in when it starts.
class ActivityList {
  public:
    using Factory = engine::Scene* (*)();
    static constexpr int kActivityCount = 9;

    struct Entry {
        Activity id;
        const char* name;
        // The settings panel's number, 0 where the panel does not step through the activity.
        int whichLevel;
    };

    static void registerFactory(Activity id, Factory factory);
    // Forgets every factory, for tests that run an activity without its neighbours.
    static void clearFactories();

    static const Entry& entry(Activity id);
    // The activity the settings panel numbers `whichLevel`, or null.
    static const Entry* withWhichLevel(int whichLevel);

    static bool isBuilt(Activity id);
    // A new scene of the activity, or null while it is not built.
    static engine::Scene* createScene(Activity id);

    // True when the activity is built. Otherwise the link stays inert: the calling scene's tap
    // sound (if any) plays, one line is logged under the caller's name, and false is returned.
    static bool ready(Activity id, const char* caller, const char* tapSound);
};

// The sound that most activity buttons play when tapped.
inline constexpr const char* kOtherButtonSound = "Other button.mp3";
