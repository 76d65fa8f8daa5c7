#pragma once

// The analytics screen view each scene reports when it is built (the splash, the settings panel
// and the toolkit's layers report none). Most are the product name, " : " and the scene's name.
struct ScreenNames {
    static constexpr const char* MainScreen = "Glimmerwick : MainScreen";
    static constexpr const char* MoreAppBTNCommon = "Pawtasker : MoreAppBTNCommon";
    static constexpr const char* LevelScreen = "Glimmerwick : LevelScreen";
    static constexpr const char* SpaView = "Glimmerwick : SpaView";
    static constexpr const char* MakeUpView = "Glimmerwick : makeupview";
    static constexpr const char* Dressup_View = "Glimmerwick : dressup_view";
    static constexpr const char* PhotoshootView = "Glimmerwick : PhotoshootView";
    static constexpr const char* ShoesDesigner = "Glimmerwick : ShoesDesigner";
    static constexpr const char* ShoesDesigner2 = "Glimmerwick : ShoesDesigner2";
    static constexpr const char* ShoesDesigner3 = "Glimmerwick : ShoesDesigner3";
    static constexpr const char* HairSalon = "Glimmerwick : hairsalon";
    static constexpr const char* PlayArea2 = "glimmerwick_PlayArea2";
    static constexpr const char* TattooDrawScene = "Glimmerwick : TattooDrawScene";
    static constexpr const char* BoddyPartScene = "Glimmerwick : BoddyPartScene";
    static constexpr const char* SkingPartScene = "Glimmerwick : skingpartscene";
    static constexpr const char* FinalViewScene = "Glimmerwick : FinalViewScene";
    static constexpr const char* FaceTattooFinal = "Glimmerwick : FaceTattooFinal";
    static constexpr const char* Peircing_Selection = "Glimmerwick : Peircing_Selection";
    // Every piercing kind reports the same view.
    static constexpr const char* Playarea = "Glimmerwick : Nose piercing";
    static constexpr const char* ExitPopup = "Gadgetmoor : ExitPopup";
};
