/*
 * Collects drawing commands during a frame, then sorts them by globalZ and replays them to GL,
 * merging neighbours with equal state into one draw call. The add and push functions write into
 * the building frame; render() swaps it with the executing frame and walks its queues from the
 * root. A group is a single command in its parent's queue, with a queue of its own behind it.
 * While replaying, vertices gather in a batch, and flush() must run before anything that changes
 * the target or touches GL directly. RenderTarget pairs a texture with a framebuffer and also
 * serves as the window.
 */
#include "engine/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/gl_program.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/program_state.h"
#include "engine/texture.h"
#include "gl_context.h"

namespace engine {
namespace {

// GL_UNSIGNED_SHORT indices address at most this many vertices in one draw.
constexpr std::size_t kMaxBatchVertices = 65535;

// Maps 0..w and 0..h to GL's -1..1 with the origin at the bottom left. For w = 800, x = 400 gives
// 400 * 2 / 800 - 1 = 0, the middle.
Mat4 orthographic(float w, float h) {
  Mat4 m;
  m.at(0, 0) = 2 / w;
  m.at(1, 1) = 2 / h;
  m.at(2, 2) = -1;
  m.at(0, 3) = -1;
  m.at(1, 3) = -1;
  return m;
}

// Rows come back from GL bottom first; images keep the top row first.
Image* readFramebuffer(unsigned framebuffer, int w, int h) {
  // Framebuffer 0 means no target in this code, so it is not read.
  if (framebuffer == 0 || w <= 0 || h <= 0 || !gl::ensureContext()) return nullptr;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // The earlier binding is restored after the read, so a read in the middle of other GL work does
  // not redirect later draws.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  std::vector<uint8_t> pixels(std::size_t(w) * h * 4);
  // Rows of four-byte pixels are a multiple of 4 long, so GL adds no padding and w * h * 4 bytes
  // are enough.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (!gl::checkError("readPixels")) return nullptr;
  const std::size_t row = std::size_t(w) * 4;
  std::vector<uint8_t> upright(pixels.size());
  // With h = 3, output row 0 comes from GL row 2 and output row 2 from GL row 0.
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.data() + std::size_t(h - 1 - y) * row, row, upright.data() + std::size_t(y) * row);
  auto* image = new Image();
  image->initWithRawData(upright.data(), w, h, true);
  image->autorelease();
  return image;
}

enum class Kind : uint8_t { kDraw, kCustom, kClear, kWindowClear, kGroup };

// A small record to sort; the bulky data stays in the frame's arrays and is reached through index,
// so sorting moves little.
struct Command {
  Kind kind;
  float globalZ;
  uint32_t index;  // into the frame's draws, customs, clears or queues
  uint32_t arrival;  // position in its queue when added
};

struct Queue {
  std::vector<Command> commands;
  RefPtr<RenderTarget> target;  // set for a render-target group
  float globalZ = 0;
};

// The references keep texture and state alive until the frame is reset, even if the caller lets go
// of them right after queuing.
struct Draw {
  RefPtr<Texture2D> texture;
  RefPtr<ProgramState> state;
  BlendFunc blend;
  ColorMask mask;
  uint32_t firstVertex;
  uint32_t vertexCount;
  uint32_t firstIndex;  // into the frame's indices; unused for quads
  uint32_t indexCount;
  bool quad;
};

// Everything queued for one render. Vectors keep their capacity from frame to frame.
struct Frame {
  // Queue 0 is the root. The vector does not shrink; queueCount tells how many entries this frame
  // uses.
  std::vector<Queue> queues{1};
  std::size_t queueCount = 1;
  std::vector<uint32_t> open;  // open groups, innermost last; the root is implied
  std::vector<Draw> draws;
  std::vector<V2F_C4B_T2F> vertices;
  std::vector<uint16_t> indices;
  std::vector<std::function<void()>> customs;
  std::vector<Color4F> clears;

  // The reference is good only until newQueue(), which may reallocate the vector.
  Queue& current() { return queues[open.empty() ? 0 : open.back()]; }

  // Reuses a queue left from an earlier frame where there is one, along with its command capacity.
  uint32_t newQueue() {
    if (queueCount == queues.size()) queues.emplace_back();
    return uint32_t(queueCount++);
  }

  // Clearing also drops the references held by draws and targets and destroys the custom functions
  // with whatever they captured.
  void reset() {
    for (std::size_t i = 0; i < queueCount; ++i) {
      queues[i].commands.clear();
      queues[i].target.reset();
      queues[i].globalZ = 0;
    }
    queueCount = 1;
    open.clear();
    draws.clear();
    vertices.clear();
    indices.clear();
    customs.clear();
    clears.clear();
  }
};

struct Binding {
  unsigned framebuffer = 0;
  int pixelWidth = 0, pixelHeight = 0;
  Mat4 projection;
};

// Two draws can share a draw call only if all four members match. The pointers do not own
// anything; the executing frame or the renderer's own white texture and default state keep the
// objects alive.
struct BatchKey {
  Texture2D* texture = nullptr;
  ProgramState* state = nullptr;
  BlendFunc blend{gl::kOne, gl::kZero};
  ColorMask mask;
  bool operator==(const BatchKey&) const = default;
};

}  // namespace

struct Renderer::State {
  std::unique_ptr<Frame> building = std::make_unique<Frame>();
  std::unique_ptr<Frame> executing = std::make_unique<Frame>();
  bool rendering = false;

  RefPtr<RenderTarget> window;
  Size designSize;

  RefPtr<Texture2D> white;
  RefPtr<ProgramState> defaultState;

  std::vector<Binding> bindings;
  BatchKey batchKey;
  std::vector<V2F_C4B_T2F> batchVertices;
  std::vector<uint16_t> batchIndices;
  int batchQuads = 0;
  // What GL has now; invalid after anything outside the renderer touched GL.
  bool glKnown = false;
  GLuint boundTexture = 0;
  BlendFunc blend{gl::kOne, gl::kZero};
  ColorMask mask;

  int drawCalls = 0;
  int quadCount = 0;

  void queue(Kind kind, float z, uint32_t index) { push(building->current(), kind, z, index); }
  static void push(Queue& q, Kind kind, float z, uint32_t index) {
    if (std::isnan(z)) z = 0;  // NaN would break the sort's ordering
    q.commands.push_back({kind, z, index, uint32_t(q.commands.size())});
  }
  void openGroup(RenderTarget* target, float z);
  void execute();
  void executeQueue(uint32_t q);
  void append(const Draw& d);
  void flush();
  void bind(const Binding& b);
  void bindCurrent();
  void clearCurrent(Color4F c);
  void resetGl();
  Binding windowBinding() const;
};

void Renderer::State::openGroup(RenderTarget* target, float z) {
  Frame& f = *building;
  uint32_t q = f.newQueue();
  f.queues[q].target.reset(target);
  f.queues[q].globalZ = z;
  // Queue the group in its parent before marking it open; after that, current() is the group's own
  // queue and it would contain itself.
  push(f.current(), Kind::kGroup, z, q);
  f.open.push_back(q);
}

Binding Renderer::State::windowBinding() const {
  Binding b;
  if (window) {
    b.framebuffer = window->getFramebuffer();
    b.pixelWidth = window->getWidth();
    b.pixelHeight = window->getHeight();
    // The projection uses design units while the viewport uses pixels. A 480 x 320 design on a 960
    // x 640 window therefore draws each unit two pixels wide and high.
    b.projection = orthographic(designSize.width, designSize.height);
  }
  return b;
}

void Renderer::State::bind(const Binding& b) {
  glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
  glViewport(0, 0, b.pixelWidth, b.pixelHeight);
}

void Renderer::State::bindCurrent() { bind(bindings.back()); }

void Renderer::State::resetGl() {
  // flush() passes addresses in client memory. With a buffer bound, GL would take them as offsets
  // into that buffer.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  for (GLuint a : {GLProgram::kAttribPosition, GLProgram::kAttribTexCoord, GLProgram::kAttribColor})
    glEnableVertexAttribArray(a);
  // Makes the next flush() send texture, blend function and colour mask again whatever the cached
  // values say.
  glKnown = false;
}

void Renderer::State::clearCurrent(Color4F c) {
  if (bindings.back().framebuffer == 0) return;
  // glClear obeys the colour mask, so a mask left by an earlier batch would keep some channels
  // from being cleared. The cached mask is updated to match.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  mask = ColorMask{};
  glClearColor(c.r, c.g, c.b, c.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::State::append(const Draw& d) {
  // No target to draw into (no window yet): the draw is dropped.
  if (bindings.back().framebuffer == 0) return;
  BatchKey key{d.texture ? d.texture.get() : white.get(),
               d.state ? d.state.get() : defaultState.get(), d.blend, d.mask};
  // Without a default state, draws that bring no state of their own are dropped.
  if (!key.state) return;
  // The old batch must go out under its old key, so the flush comes before the assignment. With
  // 65532 vertices waiting, a quad would make 65536 and starts a new batch instead.
  if (key != batchKey || batchVertices.size() + d.vertexCount > kMaxBatchVertices) {
    flush();
    batchKey = key;
  }
  const Frame& f = *executing;
  // Taken after the possible flush, so a fresh batch starts at 0.
  const auto base = uint16_t(batchVertices.size());
  batchVertices.insert(batchVertices.end(), f.vertices.begin() + d.firstVertex,
                       f.vertices.begin() + d.firstVertex + d.vertexCount);
  if (d.quad) {
    // Two triangles sharing the diagonal between corners 1 and 2. The second quad in a batch has
    // base 4 and gets 4, 5, 6, 6, 5, 7.
    for (uint16_t i : {0, 1, 2, 2, 1, 3}) batchIndices.push_back(uint16_t(base + i));
    ++batchQuads;
  } else {
    for (uint32_t i = 0; i < d.indexCount; ++i)
      batchIndices.push_back(uint16_t(base + f.indices[d.firstIndex + i]));
  }
}

void Renderer::State::flush() {
  if (batchIndices.empty()) {
    batchVertices.clear();
    return;
  }
  const BatchKey& k = batchKey;
  // Makes the program current, which the projection upload below relies on. The projection comes
  // from the top binding, so a batch has to be flushed while its own target is still on top.
  k.state->apply();
  GLProgram* program = k.state->getGLProgram();
  int projection = program->getUniformLocation(GLProgram::kUniformProjection);
  if (projection >= 0)
    glUniformMatrix4fv(projection, 1, GL_FALSE, bindings.back().projection.m.data());

  GLuint texture = k.texture ? k.texture->getName() : 0;
  if (!glKnown || texture != boundTexture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture = texture;
  }
  if (!glKnown || k.blend != blend) {
    glBlendFunc(k.blend.src, k.blend.dst);
    blend = k.blend;
  }
  if (!glKnown || k.mask != mask) {
    glColorMask(k.mask.r, k.mask.g, k.mask.b, k.mask.a);
    mask = k.mask;
  }
  // Set only once all three values above have been sent, because it vouches for them together.
  glKnown = true;

  const auto* v = reinterpret_cast<const char*>(batchVertices.data());
  constexpr GLsizei stride = sizeof(V2F_C4B_T2F);
  glVertexAttribPointer(GLProgram::kAttribPosition, 2, GL_FLOAT, GL_FALSE, stride,
                        v + offsetof(V2F_C4B_T2F, position));
  glVertexAttribPointer(GLProgram::kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        v + offsetof(V2F_C4B_T2F, color));
  glVertexAttribPointer(GLProgram::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        v + offsetof(V2F_C4B_T2F, u));
  // GL reads client arrays during this call, so the batch vectors can be emptied right after it.
  glDrawElements(GL_TRIANGLES, GLsizei(batchIndices.size()), GL_UNSIGNED_SHORT, batchIndices.data());

  ++drawCalls;
  // Counts quads from addQuad() only; triangle commands add to drawCalls but not here.
  quadCount += batchQuads;
  batchQuads = 0;
  batchVertices.clear();
  batchIndices.clear();
}

// Runs a queue in z order and recurses into groups. A z value is compared only within its own
// queue: a child at z 100 inside a group at z 1 is still drawn before a sibling of the group at z
// 2.
void Renderer::State::executeQueue(uint32_t q) {
  Frame& f = *executing;
  auto& commands = f.queues[q].commands;
  auto byZ = [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; };
  // Ties broken by arrival make a plain sort stable without stable_sort's heap buffer.
  if (!std::is_sorted(commands.begin(), commands.end(), byZ)) {
    std::sort(commands.begin(), commands.end(), [](const Command& a, const Command& b) {
      return a.globalZ < b.globalZ || (a.globalZ == b.globalZ && a.arrival < b.arrival);
    });
  }

  for (const Command& c : commands) {
    switch (c.kind) {
      case Kind::kDraw:
        append(f.draws[c.index]);
        break;
      case Kind::kCustom:
        // Draws queued ahead of the function must reach GL before it runs.
        flush();
        f.customs[c.index]();
        // The function may have changed any GL state.
        resetGl();
        bindCurrent();
        break;
      case Kind::kClear:
        // Waiting draws go first; sent after the clear, they would survive it.
        flush();
        clearCurrent(f.clears[c.index]);
        break;
      case Kind::kWindowClear:
        flush();
        if (window) {
          bindings.push_back(windowBinding());
          bindCurrent();
          clearCurrent(f.clears[c.index]);
          bindings.pop_back();
          bindCurrent();
        }
        break;
      case Kind::kGroup: {
        RenderTarget* target = f.queues[c.index].target.get();
        // A plain group only affects ordering. It needs no flush, so a batch can run on across its
        // borders.
        if (!target) {
          executeQueue(c.index);
          break;
        }
        // The waiting vertices belong to the outer target and need its projection.
        flush();
        Binding b;
        b.framebuffer = target->getFramebuffer();
        b.pixelWidth = target->getWidth();
        b.pixelHeight = target->getHeight();
        // Inside a render target one unit is one pixel, unlike in the window.
        b.projection = orthographic(float(b.pixelWidth), float(b.pixelHeight));
        bindings.push_back(b);
        bindCurrent();
        executeQueue(c.index);
        // The group's last batch must be drawn before its binding is popped, or it would land in
        // the outer target.
        flush();
        bindings.pop_back();
        bindCurrent();
        break;
      }
    }
  }
}

void Renderer::State::execute() {
  drawCalls = 0;
  quadCount = 0;
  if (!white) {
    // append() substitutes this single white texel for a missing texture, so untextured draws take
    // the same path as textured ones.
    const uint8_t texel[4] = {255, 255, 255, 255};
    white = adopt(new Texture2D());
    white->initWithData(texel, 1, 1);
  }
  // Tried again on each render until the program is available; init() refuses a null program.
  if (!defaultState) {
    auto state = adopt(new ProgramState());
    if (state->init(GLProgramCache::getInstance()->getGLProgram(GLProgram::kPositionTextureColor)))
      defaultState = state;
  }
  resetGl();
  bindings.clear();
  bindings.push_back(windowBinding());
  bindCurrent();
  batchKey = BatchKey{};
  executeQueue(0);
  // The last batch has nothing after it to trigger a flush.
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::checkError("Renderer::render");
}

GLLimits queryGLLimits() {
  GLLimits limits;
  if (!gl::ensureContext()) return limits;
  GLint texture = 0;
  GLint viewport[2] = {0, 0};
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  limits.maxTextureSize = texture;
  limits.maxViewportWidth = viewport[0];
  limits.maxViewportHeight = viewport[1];
  return limits;
}

Renderer::Renderer() : s_(std::make_unique<State>()) {}
Renderer::~Renderer() = default;

void Renderer::setWindow(Size designSize, int pixelWidth, int pixelHeight) {
  if (designSize.width <= 0 || designSize.height <= 0) {
    logError("Renderer: window design size %g x %g", designSize.width, designSize.height);
    return;
  }
  s_->designSize = designSize;
  // At an unchanged pixel size the target and its picture are kept, and only the design size
  // changes.
  if (s_->window && s_->window->getWidth() == pixelWidth && s_->window->getHeight() == pixelHeight)
    return;
  RenderTarget* target = RenderTarget::create(pixelWidth, pixelHeight);
  if (!target) {
    logError("Renderer: cannot make a %d x %d window", pixelWidth, pixelHeight);
    return;
  }
  s_->window.reset(target);
}

Size Renderer::getDesignSize() const { return s_->designSize; }
int Renderer::getWindowPixelWidth() const { return s_->window ? s_->window->getWidth() : 0; }
int Renderer::getWindowPixelHeight() const { return s_->window ? s_->window->getHeight() : 0; }
RenderTarget* Renderer::getWindowTarget() const { return s_->window.get(); }

void Renderer::beginFrame(Color4F clear) {
  // A group carried over from the last render may be open here, so current() could be the wrong
  // queue.
  Frame& f = *s_->building;
  f.clears.push_back(clear);
  // In the root queue and below every globalZ, so nothing drawn this frame is wiped.
  State::push(f.queues[0], Kind::kWindowClear, std::numeric_limits<float>::lowest(),
              uint32_t(f.clears.size() - 1));
}

void Renderer::addQuad(const QuadCommand& c) {
  Frame& f = *s_->building;
  // The vertex count is read before the insert, which makes it the offset of this quad's first
  // vertex. Quads store no indices because append() uses a fixed pattern.
  f.draws.push_back({RefPtr<Texture2D>(c.texture), RefPtr<ProgramState>(c.state), c.blend,
                     c.colorMask, uint32_t(f.vertices.size()), 4, 0, 0, true});
  f.vertices.insert(f.vertices.end(), c.verts, c.verts + 4);
  s_->queue(Kind::kDraw, c.globalZ, uint32_t(f.draws.size() - 1));
}

void Renderer::addTriangles(const TrianglesCommand& c) {
  if (!c.verts || !c.indices || c.vertexCount <= 0 || c.indexCount <= 0) return;
  // A command within this limit fits an empty batch whole, so append() has no need to split one.
  if (std::size_t(c.vertexCount) > kMaxBatchVertices || c.indexCount % 3 != 0) {
    logError("Renderer: bad triangles command (%d vertices, %d indices)", c.vertexCount,
             c.indexCount);
    return;
  }
  // Checked here because append() shifts indices without looking at them; one out of range would
  // make GL read vertices of another draw or past the array.
  for (int i = 0; i < c.indexCount; ++i) {
    if (c.indices[i] >= c.vertexCount) {
      logError("Renderer: triangle index %d out of %d vertices", c.indices[i], c.vertexCount);
      return;
    }
  }
  Frame& f = *s_->building;
  f.draws.push_back({RefPtr<Texture2D>(c.texture), RefPtr<ProgramState>(c.state), c.blend,
                     c.colorMask, uint32_t(f.vertices.size()), uint32_t(c.vertexCount),
                     uint32_t(f.indices.size()), uint32_t(c.indexCount), false});
  f.vertices.insert(f.vertices.end(), c.verts, c.verts + c.vertexCount);
  f.indices.insert(f.indices.end(), c.indices, c.indices + c.indexCount);
  s_->queue(Kind::kDraw, c.globalZ, uint32_t(f.draws.size() - 1));
}

void Renderer::addCustom(std::function<void()> fn, float globalZ) {
  // Calling an empty std::function throws, and that would happen later, in the middle of the
  // replay.
  if (!fn) return;
  Frame& f = *s_->building;
  f.customs.push_back(std::move(fn));
  s_->queue(Kind::kCustom, globalZ, uint32_t(f.customs.size() - 1));
}

void Renderer::addClear(Color4F color, float globalZ) {
  Frame& f = *s_->building;
  f.clears.push_back(color);
  s_->queue(Kind::kClear, globalZ, uint32_t(f.clears.size() - 1));
}

void Renderer::pushGroup(float globalZ) { s_->openGroup(nullptr, globalZ); }

void Renderer::popGroup() {
  Frame& f = *s_->building;
  if (f.open.empty()) {
    logError("Renderer: popGroup without a group");
    return;
  }
  // A mismatch is logged but the innermost level is closed anyway, whereas popRenderTarget()
  // leaves the stack alone when it finds a plain group.
  if (f.queues[f.open.back()].target) logError("Renderer: popGroup closes a render target");
  f.open.pop_back();
}

void Renderer::pushRenderTarget(RenderTarget* target, float globalZ) {
  if (!target) {
    logError("Renderer: pushRenderTarget without a target");
    return;
  }
  s_->openGroup(target, globalZ);
}

void Renderer::popRenderTarget() {
  Frame& f = *s_->building;
  if (f.open.empty() || !f.queues[f.open.back()].target) {
    logError("Renderer: popRenderTarget without a render target");
    return;
  }
  f.open.pop_back();
}

void Renderer::render() {
  State& s = *s_;
  // A custom function can get here during the replay, for instance by reading a render texture. A
  // second swap would pull the frame away from under the running loop.
  if (s.rendering) {
    logError("Renderer: render() called while rendering");
    return;
  }
  // From here on, commands added by custom functions go into the new building frame and wait for
  // the next render.
  std::swap(s.building, s.executing);
  // Groups still open go on in the next frame with the same targets.
  for (uint32_t q : s.executing->open) {
    // The open list runs from outermost to innermost, so reopening in order restores the nesting.
    // The reference stays good because openGroup() grows the other frame.
    const Queue& g = s.executing->queues[q];
    s.openGroup(g.target.get(), g.globalZ);
  }
  if (gl::ensureContext()) {
    s.rendering = true;
    s.execute();
    s.rendering = false;
  }
  // Done without a GL context too, so undrawn commands are dropped and do not pile up.
  s.executing->reset();
}

void Renderer::endFrame() {
  if (gl::ensureContext()) glFlush();
}

// An open group counts as work even when empty, since its own entry sits in the parent's queue.
bool Renderer::hasQueuedWork() const {
  const Frame& f = *s_->building;
  for (std::size_t i = 0; i < f.queueCount; ++i)
    if (!f.queues[i].commands.empty()) return true;
  return false;
}

void Renderer::discardQueue() {
  if (s_->rendering) return;
  // Open groups are forgotten as well, so a pop that comes later finds nothing to close and logs
  // an error.
  s_->building->reset();
}

Image* Renderer::readWindowPixels() const {
  return s_->window ? s_->window->readPixels() : nullptr;
}

bool Renderer::saveWindowToFile(const std::string& path) const {
  // Reads what the last render left in the window; commands still queued do not show.
  Image* image = readWindowPixels();
  return image && image->saveToFile(path, true);
}

int Renderer::getDrawCalls() const { return s_->drawCalls; }
int Renderer::getQuadCount() const { return s_->quadCount; }

RenderTarget* RenderTarget::create(int w, int h) { return createAutoreleased<RenderTarget>(w, h); }

RenderTarget::~RenderTarget() {
  if (framebuffer_ != 0) {
    GLuint fb = framebuffer_;
    glDeleteFramebuffers(1, &fb);
  }
}

bool RenderTarget::init(int w, int h) {
  if (w <= 0 || h <= 0 || framebuffer_ != 0) return false;
  // Held locally until the framebuffer proves complete, so a failed init lets the texture go on
  // return.
  auto texture = adopt(new Texture2D());
  if (!texture->initEmpty(w, h)) return false;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint fb = 0;
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    logError("RenderTarget: %d x %d framebuffer incomplete (0x%x)", w, h, status);
    glDeleteFramebuffers(1, &fb);
    return false;
  }
  // Members are set only on success. After a failure framebuffer_ is still 0, and the destructor
  // has nothing to delete.
  framebuffer_ = fb;
  texture_ = texture;
  width_ = w;
  height_ = h;
  return true;
}

Image* RenderTarget::readPixels() const { return readFramebuffer(framebuffer_, width_, height_); }

}  // namespace engine
