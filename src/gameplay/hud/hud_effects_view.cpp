/*
 * Builds the HUD's weather and booster effects: edge glows with snowfall, the ice and sparks on
 * the timer, and the flying snowball. Each function adds nodes under the parent it is given. All
 * but AddSnowBall, which returns its component, store handles in the UIManager, through which the
 * effects can be reached later. Most particles are set to play on being enabled, so activating a
 * node is what starts them.
 */
#include "gameplay/hud/freeze_booster_snow_ball.h"
#include "gameplay/hud/hud_view.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {

using namespace ui_kit;

namespace {

constexpr Color kIce = Color::Hex(0xbfeeff);

// Stretches the shared vignette picture over its parent; the colour and the border's scale are
// what set one glow apart from another.
Node& AddEdgeGlow(Node& canvas, std::string name, Color color, float reach) {
  Image& glow = AddImage(canvas, "board/vignette");
  glow.color = color;
  glow.borderScale = reach;
  return glow.GetNode().Named(std::move(name)).Stretched();
}

}  // namespace

// The two glows are separate nodes, so the warning and the frost can be shown independently. The
// snow is not looping: it comes as a burst followed by a limited spell of flakes, each fading in
// over the first fifth of its life and out after seven tenths.
void AddHudWeather(Node& canvas, UIManager& hud) {
  hud.noTimeWarning = AddEdgeGlow(canvas, "NoTimeWarning", Color::Hex(0xff2f45), 1.6f);
  hud.boosterFreezeFrost = AddEdgeGlow(canvas, "Frost", Color::Hex(0xdff7ff), 2.2f);
  // Under the frost, so that the flakes fade with it.
  Particles& snow =
      AddParticles(*hud.boosterFreezeFrost, {.sprites = {"board/snowflake"},
                                             .colors = {kWhite, kIce},
                                             .burst = 16,
                                             .rate = 20,
                                             .duration = 3.4f,
                                             .playOnEnable = true,
                                             .area = {2000, 2600},
                                             .lifetime = {1.2f, 1.6f},
                                             .speed = {120, 260},
                                             .direction = 260,
                                             .spread = 30,
                                             .size = {36, 84},
                                             .alphaOverLife = {{0, 0}, {0.2f, 0.9f}, {0.7f, 0.9f}, {1, 0}},
                                             .spin = {-70, 70}});
  // The snow has a handle of its own besides the frost's, although it is the frost's child.
  hud.boosterFreezeAboveParticles = snow.GetNode();
}

// Adds two separate parts to the timer: the moment of impact, and the bar for the freeze that
// follows.
void AddFreezeEffect(Node& timer, UIManager& hud) {
  Node& hit = timer.AddChild("FreezeHit").At(-16, 0);
  Node& ice = AddImage(hit, "hud/ice").GetNode().At(0, -4);
  Animate(ice, PopIn(ice, 0.25f));
  AddParticles(hit, {.sprites = {"kit/puff", "board/snowflake"},
                     .colors = {kWhite, kIce},
                     .burst = 22,
                     .playOnEnable = true,
                     .area = {240, 40},
                     .lifetime = {0.35f, 0.7f},
                     .speed = {400, 1000},
                     .gravity = 700,
                     .drag = 3,
                     .size = {40, 90},
                     .spin = {-200, 200}});
  // The ice and its burst share this parent, so one handle covers both.
  hud.boosterFreezeHitAnimation = hit;

  Slider& bar = AddProgressBar(timer, {270, 44}, Hue::Blue);
  // The bar is placed first and then given its own pop-in, apart from the ice's.
  Animate(bar.GetNode().Named("FreezeBar").At(kBottom, -16, -22), PopIn(bar.GetNode()));
  // Node and slider are stored separately: one to show or hide the bar, the other to set its
  // value.
  hud.boosterFreezeTimer = bar.GetNode();
  hud.boosterFreezeTimerSlider = bar;
}

void AddHyperchargeSparks(Node& timer, UIManager& hud) {
  // Has no rate and no looping, so each activation gives a single spray of 18.
  const ParticleSettings burst = {.sprites = {"items/bolt", "kit/sparkle"},
                                  .burst = 18,
                                  .playOnEnable = true,
                                  .lifetime = {0.4f, 0.8f},
                                  .speed = {500, 1100},
                                  .drag = 3,
                                  .size = {50, 100},
                                  .rotation = {-30, 30}};
  // Loops for as long as its node is active, in contrast to the burst above.
  const ParticleSettings glitter = {.sprites = {"kit/sparkle"},
                                    .colors = {Face(Hue::Yellow), kWhite},
                                    .rate = 7,
                                    .looping = true,
                                    .playOnEnable = true,
                                    .area = {460, 170},
                                    .lifetime = {0.5f, 0.8f},
                                    .size = {30, 56},
                                    .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
  // Both start inactive. As they play on being enabled, activating either node is enough to set it
  // off.
  hud.hyperChargeActivationParticle = AddParticles(timer, burst).GetNode().Inactive();
  hud.hyperChargeActiveParticle = AddParticles(timer, glitter).GetNode().Inactive();
}

// The node that flies carries the puffs and the picture together, so moving or scaling it affects
// both.
FreezeBoosterSnowBall& AddSnowBall(Node& canvas) {
  Node& node = canvas.AddChild("SnowBall");
  AddParticles(node, {.sprites = {"kit/puff"},
                      .colors = {kWhite, kIce},
                      .rate = 50,
                      .looping = true,
                      .playOnEnable = true,
                      .radius = 30,
                      .lifetime = {0.15f, 0.3f},
                      .size = {40, 80},
                      .sizeOverLife = Curve::Linear(1, 0.2f),
                      .trails = true});
  Node& picture = AddImage(node, "board/snowball").GetNode();
  // Spins the picture alone; on the parent, the spin would turn the particles' node too.
  Animate(picture, Spin(picture, 0.6f));
  auto& ball = node.Add<FreezeBoosterSnowBall>();
  // The ball waits 0.05 seconds and flies for 0.5, so it lands 0.55 seconds after MoveToTarget is
  // called.
  ball.moveDelay = 0.05f;
  ball.moveCurve = {{0, 0}, {0.5f, 1, Ease::InSine}};
  // Swells to 1.7 midway in time and is back to 1 on landing. It has to end with the move curve,
  // whose last key alone sets the length of the flight.
  ball.scaleCurve = {{0, 0.6f}, {0.25f, 1.7f}, {0.5f, 1}};
  return ball;
}

}  // namespace belay::gameplay
