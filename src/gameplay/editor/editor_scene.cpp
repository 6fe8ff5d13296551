/*
 * Draws an ImGui inspector and a status bar over the level editor's board, and registers the scene
 * that holds them. The widgets keep no state here: they write into the editor's public fields or
 * call its methods, and read the rest from it. OpenLevelEditor sets up the board, then the editor,
 * then the layer that composes the inspector around that editor.
 */
#include "gameplay/editor/editor_scene.h"

#include <imgui/imgui.h>

#include "engine/input/input.h"
#include "engine/render/gui_layer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_events.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/editor/level_editor_v2.h"

namespace belay::gameplay {
namespace {

constexpr int kLargestGridSide = 12;
constexpr int kHighestLevel = 9999;
constexpr ImU32 kRefusalColor = IM_COL32(255, 130, 115, 255);

// True only when the user has edited the field, and only then is the value clamped: typing 20 for
// a grid side that ends at 12 leaves 12.
bool InputInRange(const char* label, int& value, int min, int max) {
  if (!ImGui::InputInt(label, &value)) return false;
  value = std::clamp(value, min, max);
  return true;
}

void ComposeLevel(LevelEditorV2& editor) {
  InputInRange("Level number", editor.levelIndex, 1, kHighestLevel);
  // Written back only on an edit, so that a fractional time is not rounded just by being shown.
  int seconds = RoundToInt(editor.levelTime);
  if (InputInRange("Seconds", seconds, 0, kLongestLevelSeconds)) editor.levelTime = static_cast<float>(seconds);

  const std::string shown = editor.environment ? EnvironmentName(editor.environmentIndex) : "none";
  if (!ImGui::BeginCombo("Environment", shown.c_str())) return;
  for (int index = 0; index < kEnvironmentCount; ++index) {
    if (!ImGui::Selectable(EnvironmentName(index))) continue;
    // Set first, because UpdateEnvironment reads the index from the editor.
    editor.environmentIndex = index;
    editor.UpdateEnvironment();
  }
  ImGui::EndCombo();
}

void ComposeGrid(LevelEditorV2& editor) {
  InputInRange("Width for T", editor.gridWidth, 1, kLargestGridSide);
  InputInRange("Height for T", editor.gridHeight, 1, kLargestGridSide);
  ImGui::TextWrapped("Click a free cell to remove or restore it.");
  if (!Input::WasPointerPressed() || PointerEvents::IsPointerOverInterface()) return;
  // A press that lifts an end frees its slot, and is not meant for that.
  const auto& rope = editor.selectedRope;
  if (rope && (rope->climberMovable->IsDragging() || rope->flagMovable->IsDragging())) return;
  editor.ToggleValidAt(Camera::Main().ScreenToWorld(Input::PointerPosition()));
}

void ComposeRope(LevelEditorV2& editor) {
  if (!editor.selectedRope) return ImGui::TextWrapped("Click an end of a rope to select it.");
  RopeElement& rope = *editor.selectedRope;
  if (ImGui::BeginCombo("Colour", EnumName(rope.materialType).c_str())) {
    for (const MaterialType color : EnumValues<MaterialType>()) {
      if (!ImGui::Selectable(EnumName(color).c_str())) continue;
      rope.materialType = color;
      rope.UpdateColors();
    }
    ImGui::EndCombo();
  }
  // The checkbox flips a copy, and the rope then toggles its own state.
  if (bool isDouble = rope.isDoubleClimber; ImGui::Checkbox("Double climber", &isDouble)) rope.ToggleDoubleClimber();
  // Comes last, as `rope` must not be used afterwards. OnUpdate erases the null handle that this
  // leaves in ropeElements.
  if (ImGui::Button("Delete rope")) rope.GetNode().Destroy();
}

void ComposeKeys(LevelEditorV2&) {
  ImGui::TextUnformatted(
      "N, B, V: add a long, medium, short rope\n"
      "T: empty grid      Y: flip the free cells\n"
      "Space: save      L: load      K: load the next\n"
      "R: start afresh");
}

// Across the whole display, at its top (0) or bottom (1) edge.
void BeginBar(const char* name, float edge) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // The edge is also the pivot, so that the bottom bar grows upwards. A height of 0 fits the
  // window to its content.
  ImGui::SetNextWindowPos({0, display.y * edge}, ImGuiCond_Always, {0, edge});
  ImGui::SetNextWindowSize({display.x, 0});
  ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
}

void ComposeInspector(LevelEditorV2& editor) {
  constexpr std::pair<const char*, void (*)(LevelEditorV2&)> kTabs[] = {
      {"Level", ComposeLevel}, {"Grid", ComposeGrid}, {"Rope", ComposeRope}, {"Keys", ComposeKeys}};
  BeginBar("Inspector", 0);
  ImGui::PushItemWidth(ImGui::GetIO().DisplaySize.x / 2);
  if (ImGui::BeginTabBar("Tabs")) {
    for (const auto& [name, compose] : kTabs) {
      // Only the selected tab composes, so a click on the board toggles cells only while Grid is
      // open.
      if (!ImGui::BeginTabItem(name)) continue;
      compose(editor);
      ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
  }
  ImGui::PopItemWidth();
  ImGui::End();

  BeginBar("Status", 1);
  ImGui::PushStyleColor(ImGuiCol_Text, editor.status.isRefusal ? kRefusalColor : IM_COL32_WHITE);
  // The text goes in as an argument, since a percent sign in it would otherwise be read as a
  // format.
  ImGui::TextWrapped("%s", editor.status.text.c_str());
  ImGui::PopStyleColor();
  ImGui::End();
}

}  // namespace

void OpenLevelEditor(const std::filesystem::path& folder) {
  // The folder is captured by value because the scene is built again later, when R reloads it.
  Scenes::Register(kEditorScene, [folder](Node& root) {
    AddBoard(root);
    auto& editor = root.AddChild("Editor").Add<LevelEditorV2>(folder);
    editor.inspector = AddGuiLayer(root, [&editor] { ComposeInspector(editor); });
  });
  Scenes::Load(kEditorScene);
}

}  // namespace belay::gameplay
