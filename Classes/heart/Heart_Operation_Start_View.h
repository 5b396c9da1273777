#pragma once

#include "Classes/kit/HintAnimation.h"
#include "Classes/stages/OperationStage.h"

#include <array>

namespace kelvara {

/// The open heart. The child clamps the artery on both sides of its blocked stretch, snips that out with two cuts, fits
/// a new tube into the gap and creams both seams. A tool lands when its box meets the pulsing ring.
class Heart_Operation_Start_View final : public Creatable<Heart_Operation_Start_View, OperationStage> {
private:
    enum Tool : std::size_t { firstClamp, secondClamp, scissors, tube, cream, toolCount };

    void init() override;
    void buildHeart();
    void buildTools();
    void buildToolsAtWork();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    bool canPick(Tool tool, const Sprite& sprite) const { return Tool_Enable_Flags[tool] && touches(sprite); }
    bool meetsRing(const Sprite& sprite) const;
    void arm(Tool tool, Sprite& sprite);
    void pick(Tool tool, Sprite& sprite, std::string_view instruction, Point target);
    /// The tool leaves the hand and the ring goes, whether it has landed or not.
    void emptyHand(Tool tool);
    void Step_Particle(Point place);

    void pickClamp(Tool tool, Sprite& clamp, Point target);
    void dragClamp(Sprite& clamp, int z, void (Heart_Operation_Start_View::*place)());
    void closeClamp(Tool tool, Sprite& clamp, Point burst);
    void placeFirstClamp();
    void placeSecondClamp();
    void releaseClamp(Tool tool, Sprite& clamp, Point home);

    void pickScissors();
    void dragScissors();
    void startCut(Point place, Point handles);
    void startFirstCut();
    void startSecondCut();
    void finishCut(Sprite& mark, Point burst);
    void finishFirstCut();
    void finishSecondCut();
    void releaseScissors();
    void Tool3_Complete();

    void pickTube();
    void dragTube();
    void placeTube();
    void takeClampsOff();
    void releaseTube();

    void pickCream();
    void dragCream();
    void spreadCream(Point from, Point to, Seconds soakTime);
    void creamFirstSeam();
    void creamSecondSeam();
    void releaseCream();
    void Set_Touch_True();
    /// The reward over the new tube, some time after a pass of cream.
    void Tube_Particle(Seconds delay);
    void Tube_Opactity_Less();
    void Scene_Replace();

    Ref<HintAnimation> Hint_Layer;
    Ref<Sprite> Artery_Sprite, Artery_Cut_Overlay, Cut_Piece_1, Cut_Piece_2, Cream_Spread;
    Ref<Sprite> Clamp_1, Clamp_2, Scissors_Panel, New_Tube, Cream_Tube, Cream_Tube_Moving;
    // A tool round the artery is two sprites, one in front of the artery and one behind it.
    Ref<Sprite> Lower_Clamp_Front, Lower_Clamp_Back, Upper_Clamp_Front, Upper_Clamp_Back;
    Ref<Sprite> Cut_Scissors_Front, Cut_Scissors_Back;

    std::array<bool, toolCount> Tool_Enable_Flags{};
    std::array<bool, toolCount> Tool_Drag_Flags{};
    bool First_Cut_Armed = true;
    bool Second_Cut_Armed = false;
    bool First_Tap_Armed = false;
    bool Second_Tap_Armed = false;
    bool First_Cream_Armed = false;
    bool Second_Cream_Armed = false;
    EffectId Cream_Sound_Id = 0;
};

} // namespace kelvara
