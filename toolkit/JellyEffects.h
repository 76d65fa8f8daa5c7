#pragma once

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine

// Squash-and-stretch answers to a tap (jelly) and endless pulses that draw the eye (indication).
// Each runs one action on its target beside the actions it already has. Scale targets are
// absolute, in the design factors of the window at the call, so every effect ends at the plain
// design scale whatever the target's scale was. A null target is left alone.
class JellyEffects {
  public:
    static void ShakingJelly(engine::Sprite* target, float T1, float T2);
    static void ShakingJelly_menu(engine::MenuItem* target, float T1, float T2);
    static void ShakingJelly_Circle(engine::Sprite* target, float T1, float T2);
    static void ShakingJelly_Circle_Inner(engine::MenuItem* target, float T1, float T2);
    static void ShakingJelly_Square(engine::Sprite* target, float T1, float T2);
    static void ShakingJelly_Square_menu(engine::MenuItem* target, float T1, float T2);
    static void ShakingJelly_Square_inner(engine::MenuItem* target, float T1, float T2);
    static void SimpleJelly(engine::Sprite* target, float T1, float T2);
    static void SmartJelly(engine::Sprite* target, float T1, float T2);
    static void SmartJelly_Square(engine::Sprite* target, float T1, float T2);
    static void SmartJelly_Circle(engine::Sprite* target, float T1, float T2);
    static void BouncingJelly(engine::Sprite* target, float T1, float T2);
    static void BouncingJelly_Inner(engine::Sprite* target, float T1, float T2);
    static void BouncingJelly_Square(engine::Sprite* target, float T1, float T2);
    static void BouncingJelly_Circle(engine::Sprite* target, float T1, float T2);
    static void Jumping_Circle(engine::Sprite* target, float T1, float T2);
    static void Indication_Square(engine::Sprite* target, float T1, float T2);
    static void Indication_Square_menu(engine::MenuItem* target, float T1, float T2);
    static void Indication_Circle(engine::Sprite* target, float T1, float T2);
    static void Indication_Square1(engine::Sprite* target, float T1, float T2);
    static void Visible_Effect(engine::Sprite* target, float T1, float T2);
    static void Shaky(engine::Sprite* target, float T1, float T2);
};
