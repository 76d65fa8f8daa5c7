#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class ActionManager;
class Object;

// Per-frame updates and timers, keyed by (target, key): one entry each, scheduling it again
// replaces it. A tick runs the ActionManager, then the updates (by priority, lower first, then
// in the order scheduled), then the timers (in the order scheduled).
// Timing: elapsed time is summed in double; "reaches d" means elapsed >= d - 1e-4 s. The first
// tick that steps an entry advances it by 0. Work added during a tick joins the next tick; work
// removed during a tick is not stepped again in it. Holds no reference to targets: their owner
// unschedules them before they die.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    static constexpr double kTolerance = 1e-4;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Stepped first in every tick.
    void setActionManager(ActionManager* actionManager) { actionManager_ = actionManager; }

    // Fires first when its elapsed time reaches `delay` (or `interval` when delay is 0), then
    // every `interval`, `repeat + 1` times in all (forever with kRepeatForever). The callback
    // receives the time since its previous call (since scheduling for the first).
    void schedule(Callback callback, Object* target, const std::string& key, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const Object* target, const std::string& key);
    bool isScheduled(const Object* target, const std::string& key) const;

    // Calls `callback(dt)` every tick.
    void scheduleUpdate(Callback callback, Object* target, int priority, bool paused);
    void unscheduleUpdate(const Object* target);
    bool hasUpdate(const Object* target) const;

    // Timers and update of one target; its paused state stays.
    void unscheduleAllForTarget(const Object* target);
    // Entries and paused state of a target that goes away.
    void forgetTarget(const Object* target);
    // Everything (tests start afresh).
    void clear();

    // A target's entries hold still while it is paused.
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(const Object* target) const;

    void update(float dt);
    bool isTicking() const { return ticking_; }

  private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState;

    TargetState& stateFor(const Object* target, bool paused);
    const TargetState* findState(const Object* target) const;
    void runUpdates(float dt);
    void runTimers(float dt);
    void stepTimer(Timer& timer, float dt);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void compact();

    ActionManager* actionManager_ = nullptr;
    std::vector<std::unique_ptr<UpdateEntry>> updates_;         // by priority, then order
    std::vector<std::unique_ptr<UpdateEntry>> pendingUpdates_;  // scheduled during a tick
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_map<const Object*, std::unique_ptr<TargetState>> targets_;
    uint64_t tick_ = 0;
    bool ticking_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
