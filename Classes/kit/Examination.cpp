/*
 * Lays out the room and the lamp, and swaps the face between watching and fidgeting, stopping one
 * before it starts the other.
 */
#include "Classes/kit/Examination.h"

namespace kelvara {

void Examination::buildRoom()
{
    useTallLayout();
    addBackdrop(*this, "Heart_View_Background_ipad.png");
    addSprite("Heart_View_chair.png", screenCentre);
}

void Examination::buildLamp()
{
    Lamp = addSprite("Heart_View_Light.png", lampHome, 7);
    // The beam is a child of the lamp, so it travels with every move of it.
    Lamp_Beam = Lamp->addSprite("Heart_View_Light_02.png", {-68, -62}, -1).setFlippedX().setRotation(-4).hide();
    Lamp_Pick_Zone = addSprite("Heart_View_Panel_02.png", {640, 900}, 5).setScale(1.2).hide();
}

void Examination::followFinger()
{
    Patient_Face.cancelIdleTimer();
    Patient_Face.Move_Animation();
}

void Examination::loseFinger()
{
    Patient_Face.Stop_Animation();
    Patient_Face.startIdleTimer();
}

} // namespace kelvara
