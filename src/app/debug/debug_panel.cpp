/*
 * Draws the in-game debug panel with ImGui and lets its options be run from there. InitIfNeeded
 * waits for the configuration, and Initialize adds one DebugPanel object as a GUI layer. Each call
 * of that object composes either the small trigger button or the full panel, so whatever must last
 * between calls lives in its fields. Buttons and edited values go through RunShowingItsLog, which
 * collects the messages for the output area.
 */
#include "app/debug/debug_panel.h"

#include <imgui/imgui.h>

#include "config/config_system.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/gui_layer.h"
#include "engine/scene/scenes.h"
#include "framework/debug/debug_options.h"
#include "framework/startup/initializer.h"
#include "gameplay/progress/challenge_mode_dummy_button.h"

namespace belay::app {
namespace {

constexpr ImGuiWindowFlags kFixedWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove;
constexpr float kFieldWidth = 90;
constexpr float kOutputHeight = 240;

constinit bool isStarted = false;

class DebugPanel {
 public:
  DebugPanel() : _challengeKey(Scenes::PersistentRoot().AddChild("ChallengeModeDummyButton").Inactive()) {
    _challengeKey->Add<gameplay::ChallengeModeDummyButton>();
  }

  void operator()() {
    if (Input::WasKeyPressed("F1")) _isOpen = !_isOpen;
    _isOpen ? ComposePanel() : ComposeTrigger();
    // Comes after composing, so that a click on Debug or Close switches the key listener in the
    // same pass.
    _challengeKey->SetActive(_isOpen && !ImGui::GetIO().WantTextInput);
  }

 private:
  void ComposeTrigger() {
    ImGui::SetNextWindowPos({0, GuiLayer::kHeight * 0.8f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::Begin("Trigger", nullptr, kFixedWindow | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBackground);
    // Plain assignment is enough, as this runs only while the panel is closed.
    _isOpen = ImGui::Button("Debug", {0, 48});
    ImGui::End();
    ImGui::PopStyleVar();
  }

  void ComposePanel() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Panel", nullptr, kFixedWindow);
    // The rest of the panel is still composed after this click, which keeps each Begin paired with
    // its End.
    if (ImGui::Button("Close", {kFieldWidth, 0})) _isOpen = false;
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##search", "Search", _search.data(), _search.size());

    // A negative height leaves that much room below: with 1,000 units left, the options take 760
    // and the output the rest. Zero takes everything.
    ImGui::BeginChild("Options", {0, _output.empty() ? 0 : -kOutputHeight});
    for (const DebugCategory* category : DebugCategory::All()) ComposeCategory(*category);
    ImGui::EndChild();

    if (!_output.empty()) {
      ImGui::BeginChild("Output", {0, 0}, true);
      // The "%s" keeps percent signs in a logged message from being read as formatting.
      ImGui::TextWrapped("%s", _output.c_str());
      ImGui::EndChild();
    }
    ImGui::End();
  }

  // A search lists the matching options of all categories, without their headings.
  void ComposeCategory(const DebugCategory& category) {
    const std::string search = ToLower(_search.data());
    if (search.empty() && !ImGui::CollapsingHeader(category.Name().c_str())) return;
    // ImGui tells widgets apart by label, so equal option names in two categories need the
    // category's address to stay distinct.
    ImGui::PushID(&category);
    for (const DebugOption& option : category.Options()) {
      // The category name is part of the searched text, so typing it lists all its options. An
      // empty search is found at position 0 and lets each option through.
      if (ToLower(category.Name() + " " + option.name).find(search) == std::string::npos) continue;
      // The control's type picks the Compose overload; a new kind of control does not compile
      // until it has one.
      std::visit([&](const auto& control) { Compose(option.name.c_str(), control); }, option.control);
    }
    ImGui::PopID();
  }

  void Compose(const char* name, const Action& action) {
    if (ImGui::Button(name)) RunShowingItsLog(action);
  }

  void Compose(const char* name, const DebugProperty<int>& property) {
    int value = property.get();
    if (!property.set) return ImGui::Text("%s: %d", name, value);
    ImGui::SetNextItemWidth(kFieldWidth);
    // The value is applied on Enter only, so typing 120 does not first set 1 and then 12.
    constexpr ImGuiInputTextFlags kFlags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll;
    if (ImGui::InputInt(name, &value, 0, 0, kFlags)) RunShowingItsLog([&] { property.set(value); });
  }

  void Compose(const char* name, const DebugProperty<bool>& property) {
    bool value = property.get();
    if (!property.set) return ImGui::Text("%s: %s", name, value ? "true" : "false");
    if (ImGui::Checkbox(name, &value)) RunShowingItsLog([&] { property.set(value); });
  }

  void Compose(const char* name, const DebugProperty<std::string>& property) {
    ImGui::TextWrapped("%s: %s", name, property.get().c_str());
  }

  // The game logs errors only, so this is the one place where an action's report can be read.
  void RunShowingItsLog(const Action& action) {
    _output.clear();
    // Declared ahead of the lambda, which captures it by reference and forwards errors to it, so
    // that they still reach the game's own handler.
    Log::Handler gameHandler;
    gameHandler = Log::SetHandler([&](LogLevel level, std::string_view message) {
      _output += fmt::format("{}\n", message);
      if (level >= LogLevel::Error) gameHandler(level, message);
    });
    Log::SetMinimumLevel(LogLevel::Debug);
    CallGuarded(action);
    Log::SetMinimumLevel(LogLevel::Error);
    // The temporary handler refers to a local variable, so it has to be replaced before this
    // method returns.
    Log::SetHandler(gameHandler);
  }

  // Listens for Space, though not while that is being typed into a field.
  Handle<Node> _challengeKey;
  bool _isOpen = false;
  // Room for 63 bytes of text and the closing zero.
  std::array<char, 64> _search{};
  std::string _output;
};

}  // namespace

void DebugPanelStarter::InitIfNeeded() {
  if (isStarted) return;
  // The flag can be read only once Config is ready. If it is off, isStarted stays false and
  // nothing is added.
  Initializer::RegisterInitializationCompleteCallback(InitializableType::Config, [] {
    if (ConfigSystem::GetBool(ConfigKey::DebugPanelEnabled)) Initialize();
  });
}

// The layer scales with the display's height by itself.
void DebugPanelStarter::Initialize() {
  // Several InitIfNeeded calls can register before Config is ready; the exchange lets only the
  // first callback add a layer.
  if (!std::exchange(isStarted, true)) AddGuiLayer(Scenes::PersistentRoot(), DebugPanel());
}

}  // namespace belay::app
