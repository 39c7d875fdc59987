#pragma once
// The command queue that turns one frame of submitted quads into GL draws.
//
// Nodes transform their vertices on the CPU and submit them in the current target's units.
// Commands wait in the queue until render(), which sorts each queue by globalZ (stable, so
// equal values keep their order of arrival), batches neighbouring quads that share texture,
// program state, blend function and colour mask into one draw call, and draws.
//
// Targets: the window is an offscreen framebuffer of the window's pixel size drawn in
// design units; a RenderTarget is a framebuffer of its own pixel size drawn in pixels. Both
// use y up with the origin at the bottom left.
#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class Image;
class ProgramState;
class Texture2D;

struct V2F_C4B_T2F {
  Vec2 position;
  Color4B color;  // premultiplied
  float u = 0, v = 0;
};

struct ColorMask {
  bool r = true, g = true, b = true, a = true;
  constexpr bool operator==(const ColorMask&) const = default;
};

struct QuadCommand {
  Texture2D* texture = nullptr;  // null draws a white texel
  ProgramState* state = nullptr;  // null uses the standard textured program
  BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
  float globalZ = 0;
  V2F_C4B_T2F verts[4];  // bottom left, bottom right, top left, top right
  ColorMask colorMask;
};

// Indexed triangles; the renderer copies vertices and indices when the command is added.
struct TrianglesCommand {
  Texture2D* texture = nullptr;
  ProgramState* state = nullptr;
  BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
  float globalZ = 0;
  const V2F_C4B_T2F* verts = nullptr;
  int vertexCount = 0;
  const uint16_t* indices = nullptr;
  int indexCount = 0;
  ColorMask colorMask;
};

// A framebuffer with an RGBA8 colour texture.
class RenderTarget : public Ref {
 public:
  // Autoreleased; transparent black at first. Null when the size or GL fails.
  static RenderTarget* create(int w, int h);
  RenderTarget() = default;
  ~RenderTarget() override;
  bool init(int w, int h);

  // Shows upside down with the standard texture coordinates (see texture.h).
  Texture2D* getTexture() const { return texture_.get(); }
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  unsigned getFramebuffer() const { return framebuffer_; }
  // What the framebuffer holds now, upright (row 0 is the top), premultiplied. Autoreleased.
  // Queued draws are not included until the renderer has rendered them.
  Image* readPixels() const;

 private:
  RefPtr<Texture2D> texture_;
  unsigned framebuffer_ = 0;
  int width_ = 0;
  int height_ = 0;
};

// The largest sides the GL context takes, in pixels; 0 when there is no context.
struct GLLimits {
  int maxTextureSize = 0;
  int maxViewportWidth = 0, maxViewportHeight = 0;
};
// Makes the context current first, as any GL use does.
GLLimits queryGLLimits();

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Makes (or resizes) the window framebuffer; design units 0..w, 0..h fill all its pixels.
  void setWindow(Size designSize, int pixelWidth, int pixelHeight);
  Size getDesignSize() const;
  int getWindowPixelWidth() const;
  int getWindowPixelHeight() const;
  // Null before setWindow.
  RenderTarget* getWindowTarget() const;

  // Queues a clear of the window ahead of everything else queued for this frame.
  void beginFrame(Color4F clear);

  void addQuad(const QuadCommand& command);
  void addTriangles(const TrianglesCommand& command);
  // `fn` runs at its place in the queue with the current target bound; it may issue GL.
  void addCustom(std::function<void()> fn, float globalZ);
  // Clears the current target (all four channels, whatever the colour masks).
  void addClear(Color4F color, float globalZ = 0);

  // A nested queue, one command in the outer queue; sorted on its own.
  void pushGroup(float globalZ = 0);
  void popGroup();
  // A nested queue drawn into `target`: bound at its start, the previous target restored at
  // its end.
  void pushRenderTarget(RenderTarget* target, float globalZ = 0);
  void popRenderTarget();

  // Executes and empties the whole queue, in queue order, then unbinds. Groups left open
  // stay open for the commands that follow, so it also serves as a flush mid-frame.
  void render();
  // Ends a frame as a device's buffer swap does: hands the driver everything issued, so it
  // can run and drop the frame's commands instead of piling them up.
  void endFrame();
  // Whether anything waits in the queue (render-texture work, most often).
  bool hasQueuedWork() const;
  // Drops everything queued without drawing it, releasing what the commands held.
  void discardQueue();

  Image* readWindowPixels() const;  // upright, autoreleased; null before setWindow
  // RGB PNG: the window shows its picture over black.
  bool saveWindowToFile(const std::string& path) const;

  // Of the last render().
  int getDrawCalls() const;
  int getQuadCount() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace engine
