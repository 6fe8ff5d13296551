/*
 * Flips a slot between valid and invalid, tints its pictures to match, and passes highlight
 * requests on to its animator.
 */
#include "gameplay/board/climber_slot.h"

#include "engine/render/image.h"
#include "gameplay/board/factory.h"
#include "gameplay/board/rope_center.h"

namespace belay::gameplay {

void ClimberSlot::ToggleValid() {
  constexpr Color kRemovedColor{0.899371f, 0.2121156f, 0.2121156f, 1};
  isValid = !isValid;
  hole->color = isValid ? kWhite : kRemovedColor;
}

void ClimberSlot::SetHighlightColor(MaterialType type) {
  highlight->SetSprite(Factory::InColor("board/slot_highlight", type));
}

// In the editor scene this does nothing, so the highlight calls leave the animator untouched
// there.
void ClimberSlot::Play(std::string_view state) {
  if (!IsEditorScene()) animator->CrossFade(state, 0.1f);
}

}  // namespace belay::gameplay
