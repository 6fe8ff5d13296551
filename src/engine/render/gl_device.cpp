/*
 * Opens the window with its OpenGL ES 3 context, builds one shader program and draws a DrawList
 * with a single indexed call. Open has to succeed before Draw or Capture, since they rely on the
 * program, buffers, vertex layout and blending that CreatePipeline leaves bound. Draw clears the
 * bars and the background, gets the layers of the list's pages, then uploads the vertices and
 * indices. Capture sends the same Draw into a framebuffer of its own and reads the pixels back.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/draw_list.h"

namespace belay::inline engine {
namespace {

constexpr Color kBarColor = Color::Hex(0x141a38);

// Positions arrive in pixels of the drawing area: in an area 800 wide, x = 600 becomes 600 / 800 *
// 2 - 1 = 0.5. `layerOfPage` turns the list's page index into a layer of the texture array. The
// attribute locations must match those in DescribeVertex, and the flat outputs are the values that
// all corners of a shape share.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 displaySize;
uniform float layerOfPage[128];
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 fieldEdge;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 pageAndSaturation;
out vec2 place;
out vec4 tint;
flat out vec2 edge;
flat out float layer;
flat out float saturation;

void main() {
  gl_Position = vec4(position / displaySize * 2.0 - 1.0, 0.0, 1.0);
  place = uv;
  tint = color;
  edge = fieldEdge;
  layer = layerOfPage[int(pageAndSaturation.x)];
  saturation = pageAndSaturation.y / 255.0;
})";

// A non-zero edge makes the texel's alpha a distance: with edge (8, -3.5), an alpha of 0.5 gives
// coverage 0.5. Edge (0, 1) gives 1 for any texel, which is how plain colours are drawn with
// whatever page is there. Texels and tint are both premultiplied, so multiplying them keeps the
// result premultiplied.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform mediump sampler2DArray pages;
in vec2 place;
in vec4 tint;
flat in vec2 edge;
flat in float layer;
flat in float saturation;
out vec4 result;

void main() {
  bool isField = edge != vec2(0.0);
  // Fields have no mipmaps; pictures lean towards the sharper one.
  vec4 texel = texture(pages, vec3(place, layer), isField ? -16.0 : -0.6);
  vec4 color = tint * (isField ? vec4(clamp(texel.a * edge.x + edge.y, 0.0, 1.0)) : texel);
  result = vec4(mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, saturation), color.a);
})";

// Null until a device has been opened with its pipeline ready.
GlDevice*& CurrentDevice() {
  static GlDevice* device = nullptr;
  return device;
}

// Errors in compiling are not read here; they make the link fail, which CreatePipeline reports.
// Deleting the shader only marks it, and it lives on while attached to the program.
void AttachShader(GLuint program, GLenum type, const char* source) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// Colour bytes are normalised to 0..1, while page and saturation reach the shader as 0..255, which
// is why it divides the saturation itself. Those two are read as one pair, so they must stay next
// to each other in Vertex, page first.
void DescribeVertex() {
  using Vertex = DrawList::Vertex;
  const auto attribute = [](GLuint location, int count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, false, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  attribute(2, 2, GL_FLOAT, false, offsetof(Vertex, fieldEdge));
  attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
  attribute(4, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, page));
}

template <class T>
void Stream(GLenum target, const std::vector<T>& items) {
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

GraphicsInfo DescribeContext() {
  const auto text = [](GLenum name) {
    const GLubyte* value = glGetString(name);
    return value ? reinterpret_cast<const char*>(value) : "";
  };
  GraphicsInfo info{.name = text(GL_RENDERER), .vendor = text(GL_VENDOR), .version = text(GL_VERSION)};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &info.renderTargetCount);
  return info;
}

void ClearTo(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlDevice* GlDevice::Current() { return CurrentDevice(); }

GlDevice* GlDevice::Open(const std::string& title, int width, int height, uint32_t windowFlags) {
  // These attributes only count if they are set before the window and context are created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // Triangles come back to front, so no depth buffer is needed.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  static GlDevice device;
  device._window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    windowFlags | SDL_WINDOW_OPENGL);
  if (!device._window || !SDL_GL_CreateContext(device._window)) {
    Log::Error("OpenGL ES 3 is not available: {}", SDL_GetError());
    return nullptr;
  }
  // glGetString needs a current context, which creating one has just provided.
  Device::Graphics() = DescribeContext();
  return CurrentDevice() = device.CreatePipeline() ? &device : nullptr;
}

GlDevice* GlDevice::OpenHeadless() {
  // SDL returns 0 on success. The hidden window only carries the context; a picture's size is
  // given to Capture.
  if (SDL_VideoInit("offscreen") == 0) return Open("", 1, 1, SDL_WINDOW_HIDDEN);
  Log::Error("Cannot draw without a display: {}", SDL_GetError());
  return nullptr;
}

bool GlDevice::CreatePipeline() {
  _program = glCreateProgram();
  AttachShader(_program, GL_VERTEX_SHADER, kVertexShader);
  AttachShader(_program, GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(_program);
  GLint linked = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[512] = "";
    glGetProgramInfoLog(_program, sizeof reason, nullptr, reason);
    Log::Error("OpenGL ES 3 did not take the shaders: {}", reason);
    return false;
  }

  // Nothing else uses the context, so all of this stays bound.
  glUseProgram(_program);
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  // Has to follow the binding of the array buffer, because each attribute pointer remembers the
  // buffer bound at that moment.
  DescribeVertex();
  glEnable(GL_BLEND);
  // The blend for premultiplied colour. A source alpha of 0 leaves the background whole and adds
  // the colour, which additive paints depend on.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

void GlDevice::Draw(const DrawList& list, Color background, const Rect& area) {
  const glm::ivec2 corner(area.min), size(area.Size());
  // Clearing ignores the viewport and obeys only the scissor. With the scissor off this fills the
  // whole target; with it on, the second clear stays inside the area. It is turned off again so
  // that the next frame's bars are cleared too.
  ClearTo(kBarColor);
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  ClearTo(background);
  glDisable(GL_SCISSOR_TEST);

  _lastDrawCalls = 0;
  // An empty list still shows the background and the bars.
  if (list.Indices().empty()) return;
  const std::vector<float> layers = _pages.Require(list.Pages());
  glUniform1fv(glGetUniformLocation(_program, "layerOfPage"), static_cast<GLsizei>(layers.size()), layers.data());
  glUniform2f(glGetUniformLocation(_program, "displaySize"), area.Size().x, area.Size().y);
  Stream(GL_ARRAY_BUFFER, list.Vertices());
  Stream(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
  // With an element buffer bound, the null is an offset of 0 into it.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.Indices().size()), GL_UNSIGNED_INT, nullptr);
  ++_lastDrawCalls;
}

std::vector<uint8_t> GlDevice::Capture(const DrawList& list, Color background, int width, int height,
                                       const Rect& area) {
  GLuint framebuffer = 0, target = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);

  std::vector<uint8_t> pixels;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    Draw(list, background, area);
    // Starting with a size_t keeps the product from being computed in int.
    pixels.resize(size_t{4} * width * height);
    // Rows of four-byte pixels always meet the default pack alignment of 4, so they come without
    // padding.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  } else {
    Log::Error("Cannot draw a picture of {}x{} pixels", width, height);
  }
  glDeleteRenderbuffers(1, &target);
  // Deleting the bound framebuffer brings back the default one, so later drawing goes to the
  // window again.
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

}  // namespace belay::inline engine
