/*
 * Changes the look of the figures on the rope ends: SetColor swaps the tinted sprites and records
 * the type, and the climber's other methods switch its animation state or face.
 */
#include "gameplay/board/figures.h"

#include "engine/render/image.h"
#include "gameplay/board/factory.h"

namespace belay::gameplay {

void ClimberV2::SetColor(MaterialType type) {
  materialType = type;
  body->SetSprite(Factory::GetMaterialForType(type, "Climber"));
  head->SetSprite(Factory::GetMaterialForType(type, "Accessory"));
  for (const auto& arm : arms) arm->SetSprite(Factory::InColor("board/climber_arm", type));
}

void ClimberV2::OnTap() { AnimatorPlay("ScaleUpPicked"); }

// Only a climber still in the picked state goes back to idle, so a release does not interrupt
// another state such as "FlytoDs".
void ClimberV2::OnUp() {
  if (animator->CurrentState() == "ScaleUpPicked") animator->SetTrigger("ToIdleTrigger");
}

void ClimberV2::AnimatorPlay(std::string_view state) { animator->CrossFade(state, 0.1f); }

void ClimberV2::ShowStrain(bool isStrained) {
  face->SetSprite(isStrained ? "board/face_strained" : "board/face_happy");
}

void FlagV2::SetColor(MaterialType type) {
  materialType = type;
  cloth->SetSprite(Factory::GetMaterialForType(type, "Flag"));
  ring->SetSprite(Factory::GetMaterialForType(type, "FlagSecondary"));
}

}  // namespace belay::gameplay
