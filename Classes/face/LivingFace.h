#pragma once

#include "Classes/face/FaceClips.h"
#include "Classes/face/FaceRig.h"

namespace kelvara {

/// What sets one living face apart from another. A height is a scale y of the whole head.
struct Temperament {
    std::vector<PartPlan> parts;
    /// The pictures that expressions put on the face.
    FaceArt art;
    /// Those of the smile, and of the lip clips that ask who the patient is.
    FaceArt guestArt = art;

    double restHeight = 1;
    double Breath_Stretch;
    /// Without one, the reset snaps to the height at rest.
    std::optional<double> normalStretch;
    double smileStretch = 1.001;
    double hurtHeight;
    Point sideLookScale{1.0005, 1.0005};

    int normalLips = calmLips;
    Frames blinkFrames{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1};

    std::vector<PartName> Follow_Parts;
    bool Reblink_On_Stop = false;
    bool Recenter_On_Normal = false;
    bool Reset_After_Hurt = true;
    bool logsHurt = true;
};

/// A face that blinks, breathes, looks after the finger and shows how it feels; the close-up and the standing patient
/// are its two kinds. An operation starts on top of whatever still runs. The timers are the scene's own.
class LivingFace : protected FaceRig {
public:
    using Operation = void (LivingFace::*)();

    LivingFace(const LivingFace&) = delete;
    LivingFace& operator=(const LivingFace&) = delete;
    virtual ~LivingFace() = default;

    // Starting a timer that runs already does not put it off.

    void startBlinkTimer();
    void cancelBlinkTimer();
    void startIdleTimer();
    void cancelIdleTimer();
    void restartIdleTimer();

    // Being alive.

    void Eye_Animation();
    virtual void Breath_Animation();
    /// Draws something to do while the player does nothing.
    virtual void Random_Expression_Call() = 0;
    /// Looks towards the scene's touch point.
    virtual void Move_Animation();
    /// Glides back to rest.
    void Stop_Animation();

    // Feelings. The unhappy ones end by themselves, in the normal expression.

    void Normal_Expression();
    void Ease_Happy();
    void After_Happy();
    void Sad_Expression();
    void Cry_Expression();
    void Hurt_Expression();
    /// Doubt: one brow goes up.
    virtual void Yad_Exp_Left();
    virtual void Yad_Exp_Right();
    virtual void Yad_Exp_Texture_Change();

    // Looking about.

    virtual void Right_Eye_Expression();
    virtual void Left_Side_Animation();
    void Right_Side_Animation();
    virtual void Right_Rotate_Animation();
    virtual void Left_Rotate_Animation();
    void Do_Eye_Rotation() {}
    void Stop_Eye_Rotation();
    virtual void Eye_Close() = 0;

    // The mouth alone.

    void Lips_Sad_Animation();
    void Lips_Happy_Animation();
    void Lips_Normal_Animation();
    void Default_Lips_Animation();

protected:
    /// From an idle pick to what it has drawn.
    static constexpr Seconds pickDelay = 0.1;

    LivingFace(SceneLayer& host, const Temperament& temperament) : scene(host), temper(temperament) {}

    void buildParts(Layer& container);
    /// If the operation is pending already, it stays due when it was.
    void after(Seconds delay, Operation operation) { scene.after(delay, {this, operation}); }
    void cancel(Operation operation) { scene.cancel({this, operation}); }
    void follow(PartName name);

    SceneLayer& scene;
    const Temperament& temper;

private:
    struct Glance;

    Point poseTowardsFinger(const FacePart& part, double Follow_Factor) const;
    void putAtRest(std::initializer_list<PartName> names);
    void relaxBrows();
    void blinkSlowly(double browDip);
    void dipBrows(double dy);
    void frownAndRecover();
    void doubt(Sprite& left, Sprite& right);
    void glance(const Glance& way);
    void leanAndLook(Degrees angle, double look);

    const Callback Blink_Timer{this, &LivingFace::Eye_Animation};
    const Callback Idle_Expression_Timer{this, &LivingFace::Random_Expression_Call};
};

} // namespace kelvara
