/*
 * Runs a Dear ImGui context inside the scene tree. OnUpdate passes Input to ImGui, calls `compose`
 * between NewFrame and Render, and lays a node over each window to stop the pointer. Draw later
 * turns the finished frame into meshes for the DrawList. Each layer has its own context, which
 * must be made current before ImGui is called, while the font atlas and its page are shared.
 */
#include "engine/render/gui_layer.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/page.h"
#include "engine/render/sprite.h"
#include "engine/scene/view_list.h"

namespace belay::inline engine {
namespace {

constexpr float kFontSize = 20;
// The font is rasterised that much larger than it is laid out, to stay sharp on a tall display.
constexpr float kFontDensity = 1.5f;
constexpr int kSortingOrder = 1000;

constexpr std::pair<ImGuiKey, const char*> kKeys[] = {
    {ImGuiKey_Tab, "Tab"},
    {ImGuiKey_LeftArrow, "Left"},
    {ImGuiKey_RightArrow, "Right"},
    {ImGuiKey_UpArrow, "Up"},
    {ImGuiKey_DownArrow, "Down"},
    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},
    {ImGuiKey_Backspace, "Backspace"},
    {ImGuiKey_Delete, "Delete"},
    {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},
    {ImGuiKey_A, "A"},
    {ImGuiKey_C, "C"},
    {ImGuiKey_V, "V"},
    {ImGuiKey_X, "X"},
    {ImGuiKey_Z, "Z"},
};

// Shared by every layer.
struct GuiFont {
  ImFontAtlas atlas;
  // The sprite holds this page's address, so a GuiFont must stay where it was built.
  Page page;
  Sprite sprite;

  GuiFont() {
    const std::filesystem::path file = Resources::Folder() / "fonts" / "Mplus2-Bold.otf";
    // With no font added, ImGui builds the atlas with its default one.
    if (std::filesystem::exists(file)) atlas.AddFontFromFileTTF(file.c_str(), kFontSize * kFontDensity);
    // Makes a row of the atlas as long as a row of the page, so the copy below can run straight
    // through both.
    atlas.TexDesiredWidth = kPageSize;
    uint8_t* alpha = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&alpha, &width, &height);
    page.pixels.resize(kPageBytes);
    // Repeating each alpha byte four times gives premultiplied white: bytes 4 to 7 all come from
    // alpha[1]. The minimum keeps the copy within the page.
    for (int i = 0; i < std::min(width * height * 4, kPageBytes); ++i) page.pixels[i] = alpha[i / 4];
    // ImGui's uv spans the atlas, which may fill only part of the page: a height of 512 on a page
    // of 1024 ends at 0.5.
    sprite = {.page = &page, .uv = {{0, 0}, Vec2(width, height) / Vec2(kPageSize)}};
  }
};

GuiFont& SharedFont() {
  // Never freed: a layer in the scene tree may outlive any static.
  static GuiFont& font = *new GuiFont;
  return font;
}

// ImGui counts from the top left corner, downwards.
Affine GuiToScreen() {
  // On a display 1792 pixels high the scale is 2, so ImGui's y = 0 lands at 1792, the top, and y =
  // 896 at 0.
  const float scale = Display::Size().y / GuiLayer::kHeight;
  return {{scale, 0}, {0, -scale}, {0, Display::Size().y}};
}

void FeedInput(ImGuiIO& io) {
  const Vec2 pointer = GuiToScreen().Inverse().Point(Input::PointerPosition());
  // The height is fixed and the width follows the display's shape: 1600 by 800 gives 1792 by 896.
  io.DisplaySize = {Display::Size().x / Display::Size().y * GuiLayer::kHeight, GuiLayer::kHeight};
  io.DeltaTime = kFrameSeconds;
  io.MousePos = {pointer.x, pointer.y};
  io.MouseDown[0] = Input::IsPointerHeld();
  io.MouseWheel = Input::Wheel();
  io.KeyCtrl = Input::IsKeyHeld("Left Ctrl") || Input::IsKeyHeld("Right Ctrl");
  io.KeyShift = Input::IsKeyHeld("Left Shift") || Input::IsKeyHeld("Right Shift");
  for (const auto& [key, name] : kKeys) {
    // Maps each ImGui key to itself, so that KeysDown can be indexed by it.
    io.KeyMap[key] = key;
    // A key pressed and let go between two updates still counts as down for one frame.
    io.KeysDown[key] = Input::IsKeyHeld(name) || Input::WasKeyPressed(name);
  }
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

}  // namespace

GuiLayer::GuiLayer(Action compose) : _compose(std::move(compose)), _context(ImGui::CreateContext(&SharedFont().atlas)) {
  // Without a file name, ImGui neither loads nor saves window positions.
  _context->IO.IniFilename = nullptr;
  // Glyphs are rasterised at 20 * 1.5 = 30 and scaled back to 20 for layout.
  _context->IO.FontGlobalScale = 1 / kFontDensity;
  _context->Style.ScaleAllSizes(1.5f);
}

// The atlas was handed to the context, which therefore does not own it and leaves it for the other
// layers.
GuiLayer::~GuiLayer() { ImGui::DestroyContext(_context); }

void GuiLayer::OnUpdate() {
  ImGui::SetCurrentContext(_context);
  // NewFrame works from the values in IO, so they have to be filled in first.
  FeedInput(ImGui::GetIO());
  ImGui::NewFrame();
  CallGuarded(_compose);
  // An exception leaves windows open, which ImGui would abort on.
  ImGui::ErrorCheckEndFrameRecover(nullptr);
  ImGui::Render();
  _wantsKeyboard = ImGui::GetIO().WantTextInput;
  // `compose` can run any code, including some that removes this layer, and then its node must not
  // be touched.
  if (IsAlive()) CoverWindows();
}

// A finger arrives without hovering first, so the windows have to be in the way before ImGui has seen it.
void GuiLayer::CoverWindows() {
  Node& canvas = GetNode();
  const Affine toCanvas = Display::CanvasToScreen().Inverse() * GuiToScreen();
  size_t index = 0;
  for (const ImGuiWindow* window : _context->Windows) {
    // Covers are matched to windows by index and reused, so this canvas should have no other
    // children. ImGui keeps closed windows in its list, and their covers stay but stop catching
    // the pointer.
    Node& cover = index < canvas.Children().size() ? *canvas.Children()[index] : canvas.AddChild("GuiWindow");
    ++index;
    const ImRect shown = window->OuterRectClipped;
    const Rect rect = toCanvas.Bounds({{shown.Min.x, shown.Min.y}, {shown.Max.x, shown.Max.y}});
    cover.At(rect.Center()).Sized(rect.Size());
    cover.catchesPointer = window->Active && !window->Hidden && !(window->Flags & ImGuiWindowFlags_NoMouseInputs);
  }
}

void GuiLayer::Draw(DrawList& list, const NodeView& view) {
  ImGui::SetCurrentContext(_context);
  const ImDrawData* frame = ImGui::GetDrawData();
  NodeView guiView = view;
  guiView.toScreen = GuiToScreen();
  std::vector<MeshVertex> vertices;
  // There is no frame to draw until Render has run once in this context.
  for (int i = 0; frame && i < frame->CmdListsCount; ++i) {
    const ImDrawList& source = *frame->CmdLists[i];
    vertices.clear();
    for (const ImDrawVert& vertex : source.VtxBuffer) {
      const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
      vertices.push_back({{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, {tint.x, tint.y, tint.z, tint.w}});
    }
    for (const ImDrawCmd& command : source.CmdBuffer) {
      const ImVec4 clip = command.ClipRect;
      // ImGui's clip is in its own units, so it is brought to pixels and narrowed by the view's
      // clip.
      guiView.clip = view.clip.Intersection(guiView.toScreen.Bounds({{clip.x, clip.y}, {clip.z, clip.w}}));
      list.SetView(guiView);
      // A command owns only a stretch of the indices but is passed all of the list's vertices.
      // When those outnumber its indices, AddMesh copies just the triangles it names.
      const ImDrawIdx* first = source.IdxBuffer.Data + command.IdxOffset;
      // Read as a field that equals its alpha, the font needs no mipmaps.
      list.AddMesh(vertices, std::vector<uint32_t>(first, first + command.ElemCount),
                   {.sprite = &SharedFont().sprite, .fieldEdge = {1, 0}});
    }
  }
}

GuiLayer& AddGuiLayer(Node& parent, Action compose) {
  return parent.AddCanvas("Gui", SortingLayer::System, kSortingOrder).Add<GuiLayer>(std::move(compose));
}

}  // namespace belay::inline engine
