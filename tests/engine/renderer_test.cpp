/*
 * Draws small scenes through a Renderer in a real GL context and checks the pixels read back.
 * Commands are queued first, sorted by global z within their group or target, and carried out only
 * when render() is called, so each test queues, renders and then reads. Targets and groups nest as
 * a stack of pushes and pops, and whatever is added goes to the innermost open one. Quads are
 * placed with y up while image rows count from the top, so the bottom of a target is the last row.
 * The later tests draw to the window instead of an explicit target.
 */
#include "engine/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "engine/gl_program.h"
#include "engine/image.h"
#include "engine/program_state.h"
#include "engine/texture.h"
#include "gl_context.h"
#include "gl_test_util.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;
using gltest::quad;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// Gives each test its own Renderer and an 8 x 8 target, so no queue or window setting carries over
// from one test to another.
class RendererTest : public gltest::GlTest {
 protected:
  void SetUp() override {
    target = RenderTarget::create(8, 8);
    ASSERT_NE(target, nullptr);
  }
  // Everything queued, drawn into `target`.
  void renderInto(RenderTarget* t, const std::vector<QuadCommand>& quads, Color4F clear = {}) {
    renderer.pushRenderTarget(t);
    // The lowest float puts the clear before every quad, including those with a negative global z.
    // At an ordinary z it could wipe out quads sorted beneath it.
    renderer.addClear(clear, std::numeric_limits<float>::lowest());
    for (const auto& q : quads) renderer.addQuad(q);
    renderer.popRenderTarget();
    renderer.render();
  }
  // Takes y as a row from the top, the opposite of quad coordinates. It reads what has already
  // been rendered, so queued commands do not show until render() has run.
  Color4B read(RenderTarget* t, int x, int y) { return pixelAt(t->readPixels(), x, y); }

  Renderer renderer;
  RenderTarget* target = nullptr;
};

TEST_F(RendererTest, RenderTargetStartsTransparentAndClears) {
  Image* image = target->readPixels();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 8);
  EXPECT_EQ(image->getHeight(), 8);
  EXPECT_TRUE(image->hasPremultipliedAlpha());
  EXPECT_TRUE(near(pixelAt(image, 3, 3), kClear, 0));
  EXPECT_NE(target->getFramebuffer(), 0u);
  EXPECT_EQ(target->getTexture()->getPixelsWide(), 8);

  // The clear colour is scaled by 255, so 0.2 becomes 51 and 0.8 becomes 204. Opposite corners are
  // read to show that the whole target is covered.
  renderInto(target, {}, {0.2f, 0.4f, 0.6f, 0.8f});
  EXPECT_TRUE(near(read(target, 0, 0), {51, 102, 153, 204}));
  EXPECT_TRUE(near(read(target, 7, 7), {51, 102, 153, 204}));
}

TEST_F(RendererTest, RejectsBadTargetSizes) {
  EXPECT_EQ(RenderTarget::create(0, 4), nullptr);
  EXPECT_EQ(RenderTarget::create(4, -1), nullptr);
}

// A render target as big as the limit says is made; one pixel more is refused.
TEST_F(RendererTest, LimitsAreTheOnesTheContextEnforces) {
  GLLimits limits = queryGLLimits();
  ASSERT_GT(limits.maxTextureSize, 0);
  EXPECT_GT(limits.maxViewportWidth, 0);
  EXPECT_GT(limits.maxViewportHeight, 0);
  // A height of 1 keeps the texture small in memory even at the largest width the context allows.
  RefPtr<Texture2D> texture = adopt(new Texture2D());
  EXPECT_FALSE(texture->initEmpty(limits.maxTextureSize + 1, 1));
  EXPECT_TRUE(texture->initEmpty(limits.maxTextureSize, 1));
}

TEST_F(RendererTest, NullTextureDrawsVertexColour) {
  renderInto(target, {quad(0, 0, 8, 8, {10, 20, 30, 255})});
  EXPECT_TRUE(near(read(target, 4, 4), {10, 20, 30, 255}));
}

TEST_F(RendererTest, HalfTransparentQuadOverClearedTarget) {
  // Premultiplied red at half alpha over opaque blue.
  renderInto(target, {quad(0, 0, 8, 8, {128, 0, 0, 128})}, {0, 0, 1, 1});
  // Blue keeps 255 * (1 - 128/255) = 127 under the red, and the alpha adds up to 128 + 127 = 255,
  // so the target stays opaque.
  EXPECT_TRUE(near(read(target, 4, 4), {128, 0, 127, 255}));
}

// The name is put in the failure trace, since the cases share one loop and one assertion.
struct BlendCase {
  const char* name;
  BlendFunc blend;
  Color4B expected;
};

TEST_F(RendererTest, BlendFunctionsAsGiven) {
  // Source (128, 64, 0, 128) premultiplied, destination cleared to (51, 102, 153, 204).
  const BlendCase cases[] = {
      {"one, one-minus-src-alpha", {gl::kOne, gl::kOneMinusSrcAlpha}, {153, 115, 76, 230}},
      {"zero, one-minus-src-alpha", {gl::kZero, gl::kOneMinusSrcAlpha}, {25, 51, 76, 102}},
      {"one, zero", {gl::kOne, gl::kZero}, {128, 64, 0, 128}},
      {"dst-alpha, zero", {gl::kDstAlpha, gl::kZero}, {102, 51, 0, 102}},
      {"src-alpha, one-minus-src-alpha", {gl::kSrcAlpha, gl::kOneMinusSrcAlpha}, {90, 83, 76, 166}},
      {"zero, one-minus-src-colour", {gl::kZero, gl::kOneMinusSrcColor}, {25, 76, 153, 102}},
      {"src-alpha, one", {gl::kSrcAlpha, gl::kOne}, {115, 134, 153, 255}},
  };
  // For example, one with one-minus-src-alpha gives red 128 + 51 * (127/255) = 153. With dst-alpha
  // and zero, the source is scaled by 204/255: 128 becomes 102. In the last case alpha would reach
  // 268 and is clamped to 255.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuadCommand q = quad(0, 0, 8, 8, {128, 64, 0, 128});
    q.blend = c.blend;
    renderInto(target, {q}, {0.2f, 0.4f, 0.6f, 0.8f});
    EXPECT_TRUE(near(read(target, 4, 4), c.expected));
  }
}

TEST_F(RendererTest, ColourMaskKeepsMaskedChannels) {
  QuadCommand q = quad(0, 0, 8, 8, {255, 255, 255, 255});
  q.blend = BlendFunc::DISABLE;
  // Only red and blue may be written, so green keeps the cleared 0.4 * 255 = 102 and alpha keeps
  // 204. Blending is off so that the white quad would otherwise replace every channel.
  q.colorMask = {true, false, true, false};
  renderInto(target, {q}, {0, 0.4f, 0, 0.8f});
  EXPECT_TRUE(near(read(target, 4, 4), {255, 102, 255, 204}));
  // A clear writes every channel whatever the last mask was.
  renderInto(target, {}, {0, 0, 0, 0});
  EXPECT_TRUE(near(read(target, 4, 4), kClear, 0));
}

TEST_F(RendererTest, ProjectionCoversTargetInPixelsYUp) {
  // A target that is not square would show width and height being swapped in the projection.
  RenderTarget* wide = RenderTarget::create(16, 4);
  // Bottom-left 8 x 2 pixels.
  renderInto(wide, {quad(0, 0, 8, 2, kRed)});
  // The quad is 2 pixels high from the bottom, so it fills rows 2 and 3 of the 4. Column 8 and row
  // 1 are the first pixels outside it.
  Image* image = wide->readPixels();
  EXPECT_TRUE(near(pixelAt(image, 0, 3), kRed));  // bottom row
  EXPECT_TRUE(near(pixelAt(image, 7, 2), kRed));
  EXPECT_TRUE(near(pixelAt(image, 8, 3), kClear));
  EXPECT_TRUE(near(pixelAt(image, 0, 1), kClear));
}

TEST_F(RendererTest, RenderTargetTextureShowsUpsideDownUnlessFlipped) {
  // Red over blue, as seen in the target itself.
  renderInto(target, {quad(0, 4, 8, 4, kRed), quad(0, 0, 8, 4, kBlue)});
  EXPECT_TRUE(near(read(target, 0, 0), kRed));
  EXPECT_TRUE(near(read(target, 0, 7), kBlue));

  // The target's texture holds its bottom row first, so a quad that samples it plainly shows it
  // upside down. The last argument of quad() turns it upright again.
  RenderTarget* other = RenderTarget::create(8, 8);
  renderInto(other, {quad(0, 0, 8, 8, {255, 255, 255, 255}, target->getTexture())});
  EXPECT_TRUE(near(read(other, 0, 0), kBlue));
  EXPECT_TRUE(near(read(other, 0, 7), kRed));

  renderInto(other, {quad(0, 0, 8, 8, {255, 255, 255, 255}, target->getTexture(), true)});
  EXPECT_TRUE(near(read(other, 0, 0), kRed));
  EXPECT_TRUE(near(read(other, 0, 7), kBlue));
}

TEST_F(RendererTest, GlobalZSortsWithinQueueAndKeepsArrivalOnTies) {
  QuadCommand red = quad(0, 0, 8, 8, kRed);
  QuadCommand green = quad(0, 0, 8, 8, kGreen);
  // Red is queued first but has the higher z, so it is drawn later and covers green. With equal z,
  // the one queued later wins.
  red.globalZ = 1;
  renderInto(target, {red, green});
  EXPECT_TRUE(near(read(target, 4, 4), kRed));

  red.globalZ = 0;
  renderInto(target, {red, green});
  EXPECT_TRUE(near(read(target, 4, 4), kGreen));

  QuadCommand blue = quad(0, 0, 8, 8, kBlue);
  // Blue is queued last but sorts before red, so red must cover it.
  blue.globalZ = -1;
  renderInto(target, {red, blue});
  EXPECT_TRUE(near(read(target, 4, 4), kRed));
}

TEST_F(RendererTest, GroupSortsAsOneCommandInOuterQueue) {
  renderer.pushRenderTarget(target);
  renderer.addClear({});
  // The whole group takes part in the outer sort at z 0, whatever the z of its contents.
  renderer.pushGroup(0);
  QuadCommand red = quad(0, 0, 8, 8, kRed);
  red.globalZ = 5;  // high only inside its group
  renderer.addQuad(red);
  renderer.popGroup();
  QuadCommand green = quad(0, 0, 4, 8, kGreen);
  // Green at z 1 is drawn after the group at z 0, so it covers red on the left half. If the red
  // quad's 5 were compared with the outer queue, red would cover green.
  green.globalZ = 1;
  renderer.addQuad(green);
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_TRUE(near(read(target, 1, 4), kGreen));
  EXPECT_TRUE(near(read(target, 6, 4), kRed));
}

TEST_F(RendererTest, TargetWorkRunsInQueueOrder) {
  // The target is drawn, then used as a texture, all in one render.
  RenderTarget* other = RenderTarget::create(8, 8);
  renderer.pushRenderTarget(target);
  renderer.addClear({0, 1, 0, 1});
  renderer.popRenderTarget();
  renderer.pushRenderTarget(other);
  renderer.addClear({});
  renderer.addQuad(quad(0, 0, 8, 8, {255, 255, 255, 255}, target->getTexture()));
  renderer.popRenderTarget();
  // The target is used a second time in the same queue. The copy in the other target must still be
  // green, which holds only if the first clear, the sampling and this second clear run in the
  // order they were queued.
  renderer.pushRenderTarget(target);
  renderer.addClear({0, 0, 1, 1});
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_TRUE(near(read(other, 4, 4), kGreen));
  EXPECT_TRUE(near(read(target, 4, 4), kBlue));
}

TEST_F(RendererTest, NestedTargetRestoresOuterTarget) {
  RenderTarget* inner = RenderTarget::create(8, 8);
  renderer.pushRenderTarget(target);
  renderer.addClear({});
  renderer.addQuad(quad(0, 0, 4, 8, kRed));
  renderer.pushRenderTarget(inner);
  renderer.addClear({0, 0, 1, 1});
  renderer.popRenderTarget();
  // Added after the inner target is popped, so it must land in the outer one again. The inner
  // target stays blue at the same spot.
  renderer.addQuad(quad(4, 0, 4, 8, kGreen));
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_TRUE(near(read(target, 1, 4), kRed));
  EXPECT_TRUE(near(read(target, 6, 4), kGreen));
  EXPECT_TRUE(near(read(inner, 6, 4), kBlue));
}

TEST_F(RendererTest, FlushMidFrameKeepsOpenTargetOpen) {
  renderer.pushRenderTarget(target);
  renderer.addClear({});
  renderer.addQuad(quad(0, 0, 4, 8, kRed));
  // Rendering while a target is still pushed draws what is queued so far and leaves the target
  // open for further commands.
  renderer.render();
  EXPECT_TRUE(near(read(target, 1, 4), kRed));
  EXPECT_TRUE(near(read(target, 6, 4), kClear));

  // No push or clear comes before this quad, so it relies on the target still being open, and the
  // red from the first render must remain beside it.
  renderer.addQuad(quad(4, 0, 4, 8, kGreen));
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_TRUE(near(read(target, 1, 4), kRed));
  EXPECT_TRUE(near(read(target, 6, 4), kGreen));
}

TEST_F(RendererTest, UnbalancedPopsAreIgnored) {
  renderer.popGroup();
  renderer.popRenderTarget();
  // The group is still open when a target pop arrives. That pop is ignored, so the popGroup after
  // it closes the group, and the normal drawing at the end shows the stack is still usable.
  renderer.pushGroup();
  renderer.popRenderTarget();  // a plain group is not a target
  renderer.popGroup();
  renderInto(target, {quad(0, 0, 8, 8, kRed)});
  EXPECT_TRUE(near(read(target, 4, 4), kRed));
}

TEST_F(RendererTest, CustomCommandRunsInOrderWithTargetBound) {
  std::vector<int> order;
  renderer.pushRenderTarget(target);
  renderer.addClear({});
  QuadCommand red = quad(0, 0, 8, 8, kRed);
  red.globalZ = 2;
  renderer.addQuad(red);
  // Queued after the red quad but with the lower z of 1, so it runs first. Its blue clear is then
  // covered by red at z 2, while the callback at z 3 runs last.
  renderer.addCustom(
      [&] {
        order.push_back(1);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      },
      1);
  renderer.addCustom([&] { order.push_back(3); }, 3);
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
  EXPECT_TRUE(near(read(target, 4, 4), kRed));  // the custom clear ran before the z-2 quad

  renderer.pushRenderTarget(target);
  // With no quad after it, the raw GL clear stays visible. Its blue appears in the target only
  // because the target's framebuffer is bound while the callback runs.
  renderer.addCustom([] {
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }, 0);
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_TRUE(near(read(target, 4, 4), kBlue));
}

TEST_F(RendererTest, CommandsAddedWhileRenderingWaitForNextRender) {
  renderer.pushRenderTarget(target);
  renderer.addClear({});
  // The callback queues work and asks for a render in the middle of one. The inner render() does
  // nothing, and the green quad stays queued, so the first result is still clear and only the next
  // render draws it.
  renderer.addCustom([&] {
    renderer.pushRenderTarget(target);
    renderer.addQuad(quad(0, 0, 8, 8, kGreen));
    renderer.popRenderTarget();
    renderer.render();  // refused while rendering
  }, 0);
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_TRUE(near(read(target, 4, 4), kClear));
  renderer.render();
  EXPECT_TRUE(near(read(target, 4, 4), kGreen));
}

TEST_F(RendererTest, QueuedCommandsKeepTexturesAndTargetsAlive) {
  // Owned here alone, outside the release pool.
  auto* texture = new Texture2D();
  const uint8_t texel[4] = {0, 255, 0, 255};
  ASSERT_TRUE(texture->initWithData(texel, 1, 1));
  auto* state = new ProgramState();
  ASSERT_TRUE(state->init(GLProgramCache::getInstance()->getGLProgram(GLProgram::kPositionTextureColor)));
  auto* rt = new RenderTarget();
  ASSERT_TRUE(rt->init(8, 8));
  // These objects are made on the first render. Making them now keeps them out of the live count
  // compared further down.
  renderer.render();  // makes the renderer's own white texel and default state

  QuadCommand q = quad(0, 0, 8, 8, {255, 255, 255, 255}, texture);
  q.state = state;
  renderer.pushRenderTarget(rt);
  renderer.addQuad(q);
  renderer.popRenderTarget();
  // One reference is held here and one by the queue, for each of the three objects.
  EXPECT_EQ(texture->getReferenceCount(), 2u);
  EXPECT_EQ(state->getReferenceCount(), 2u);
  EXPECT_EQ(rt->getReferenceCount(), 2u);

  // The owners let go before the queue runs.
  texture->release();
  state->release();
  // Taken after two owners let go, when only the queue keeps the texture and the state alive.
  // Rendering drops the queue's references, so exactly these two objects go, while the target
  // survives on the reference still held here.
  const std::size_t live = Ref::liveCount();
  renderer.render();
  EXPECT_EQ(Ref::liveCount(), live - 2);
  EXPECT_EQ(rt->getReferenceCount(), 1u);
  EXPECT_TRUE(near(read(rt, 4, 4), kGreen));
  rt->release();
}

TEST_F(RendererTest, BatchesNeighbouringQuadsWithEqualState) {
  auto a = adopt(new Texture2D());
  auto b = adopt(new Texture2D());
  const uint8_t texel[4] = {255, 255, 255, 255};
  ASSERT_TRUE(a->initWithData(texel, 1, 1));
  ASSERT_TRUE(b->initWithData(texel, 1, 1));
  // Takes the command by value, so each case changes its own copy and leaves qa as it was.
  auto with = [](QuadCommand q, auto&& change) {
    change(q);
    return q;
  };
  // Quads join one draw only when they are neighbours after sorting and share texture, blend, mask
  // and state. So a, b, a takes 3 draws, but giving the last a z of -1 brings both a quads
  // together and leaves 2.
  QuadCommand qa = quad(0, 0, 4, 4, {255, 255, 255, 255}, a.get());
  QuadCommand qb = quad(4, 4, 4, 4, {255, 255, 255, 255}, b.get());
  struct Case {
    const char* name;
    std::vector<QuadCommand> quads;
    int drawCalls;
  };
  const Case cases[] = {
      {"same texture", {qa, qa}, 1},
      {"two textures", {qa, qb}, 2},
      {"interleaved", {qa, qb, qa}, 3},
      {"z brings equal textures together", {qa, qb, with(qa, [](QuadCommand& q) { q.globalZ = -1; })}, 2},
      {"blend differs", {qa, with(qa, [](QuadCommand& q) { q.blend = BlendFunc::ADDITIVE; })}, 2},
      {"mask differs", {qa, with(qa, [](QuadCommand& q) { q.colorMask.a = false; })}, 2},
      {"null texture and null state", {quad(0, 0, 1, 1), quad(1, 1, 1, 1), quad(2, 2, 1, 1)}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renderInto(target, c.quads);
    // The clear that renderInto queues is not counted as a draw call, and the quad count stays the
    // same however the quads are batched.
    EXPECT_EQ(renderer.getDrawCalls(), c.drawCalls);
    EXPECT_EQ(renderer.getQuadCount(), int(c.quads.size()));
  }
}

TEST_F(RendererTest, LargeBatchSplitsAtIndexLimit) {
  // 16-bit indices reach 65535 vertices: 16383 quads a draw.
  renderer.pushRenderTarget(target);
  // A quad has 4 vertices, and 16383 * 4 = 65532 still fits. The 20001 quads therefore split into
  // draws of 16383 and 3618, with the green one at the very end of the second.
  for (int i = 0; i < 20000; ++i) renderer.addQuad(quad(0, 0, 1, 1, kRed));
  renderer.addQuad(quad(7, 7, 1, 1, kGreen));
  renderer.popRenderTarget();
  renderer.render();
  EXPECT_EQ(renderer.getDrawCalls(), 2);
  EXPECT_EQ(renderer.getQuadCount(), 20001);
  EXPECT_TRUE(near(read(target, 0, 7), kRed));
  EXPECT_TRUE(near(read(target, 7, 0), kGreen));
}

TEST_F(RendererTest, TrianglesDrawAndBatchWithQuads) {
  // The triangle covers the lower-left half of the target and has no texture, so it shares its
  // state with the red quad and joins the same draw.
  const V2F_C4B_T2F verts[3] = {{Vec2(0, 0), kBlue, 0, 0}, {Vec2(8, 0), kBlue, 0, 0},
                                {Vec2(0, 8), kBlue, 0, 0}};
  const uint16_t indices[3] = {0, 1, 2};
  TrianglesCommand t;
  t.verts = verts;
  t.vertexCount = 3;
  t.indices = indices;
  t.indexCount = 3;
  renderer.pushRenderTarget(target);
  renderer.addClear({});
  renderer.addQuad(quad(0, 0, 8, 8, kRed));
  renderer.addTriangles(t);
  const uint16_t bad[3] = {0, 1, 3};
  t.indices = bad;
  renderer.addTriangles(t);  // index past the vertices: refused
  renderer.popRenderTarget();
  renderer.render();
  // One draw call shows the quad and the triangle were batched together, with the refused command
  // adding no draw of its own.
  EXPECT_EQ(renderer.getDrawCalls(), 1);
  EXPECT_TRUE(near(read(target, 1, 6), kBlue));  // below the diagonal
  EXPECT_TRUE(near(read(target, 6, 1), kRed));
}

TEST_F(RendererTest, ColourProgramIgnoresTexture) {
  ProgramState* state =
      ProgramState::create(GLProgramCache::getInstance()->getGLProgram(GLProgram::kPositionColor));
  // The texture given here is still fully transparent, so sampling it would leave nothing visible.
  // The vertex colour comes through unchanged because this program does not read the texture.
  QuadCommand q = quad(0, 0, 8, 8, {0, 0, 200, 200}, target->getTexture());
  q.state = state;
  RenderTarget* other = RenderTarget::create(8, 8);
  renderInto(other, {q});
  EXPECT_TRUE(near(read(other, 4, 4), {0, 0, 200, 200}));
}

// Uses the same fixture for drawing to the window, which exists only after setWindow has been
// called.
class RendererWindowTest : public RendererTest {};

TEST_F(RendererWindowTest, DesignUnitsFillTheWindowPixels) {
  // The design size is 100 x 50 units on 200 x 100 pixels, so one unit is 2 pixels each way.
  renderer.setWindow(Size(100, 50), 200, 100);
  EXPECT_EQ(renderer.getWindowPixelWidth(), 200);
  EXPECT_EQ(renderer.getWindowPixelHeight(), 100);
  EXPECT_EQ(renderer.getDesignSize(), Size(100, 50));
  renderer.beginFrame({0, 0, 0, 1});
  renderer.addQuad(quad(0, 0, 50, 25, kRed));  // bottom-left quarter in design units
  renderer.render();
  Image* image = renderer.readWindowPixels();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWidth(), 200);
  ASSERT_EQ(image->getHeight(), 100);
  // The quad covers 100 x 50 pixels, columns 0 to 99 and rows 50 to 99. Pixel (99, 50) is its top
  // right corner, and the two black samples lie one pixel beyond it.
  EXPECT_TRUE(near(pixelAt(image, 0, 99), kRed));
  EXPECT_TRUE(near(pixelAt(image, 99, 50), kRed));
  EXPECT_TRUE(near(pixelAt(image, 100, 50), {0, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(image, 99, 49), {0, 0, 0, 255}));
}

TEST_F(RendererWindowTest, ResizeKeepsDesignMapping) {
  renderer.setWindow(Size(10, 10), 10, 10);
  RenderTarget* first = renderer.getWindowTarget();
  // Setting the same size again must keep the existing window target instead of making a new one.
  renderer.setWindow(Size(10, 10), 10, 10);
  EXPECT_EQ(renderer.getWindowTarget(), first);
  // The pixel size changes while the design size stays, so one unit is now 3 pixels wide and 2
  // high. The quad's left edge at 5 units falls on column 15.
  renderer.setWindow(Size(10, 10), 30, 20);
  renderer.beginFrame({0, 0, 0, 1});
  renderer.addQuad(quad(5, 0, 5, 10, kGreen));
  renderer.render();
  Image* image = renderer.readWindowPixels();
  ASSERT_EQ(image->getWidth(), 30);
  EXPECT_TRUE(near(pixelAt(image, 14, 10), {0, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(image, 15, 10), kGreen));
}

TEST_F(RendererWindowTest, BeginFrameClearsBeneathNegativeZ) {
  renderer.setWindow(Size(8, 8), 8, 8);
  renderer.beginFrame({0, 0, 1, 1});
  renderer.render();
  EXPECT_TRUE(near(pixelAt(renderer.readWindowPixels(), 4, 4), kBlue));

  QuadCommand red = quad(0, 0, 4, 8, kRed);
  red.globalZ = -10;
  renderer.addQuad(red);  // queued before the frame's clear, still drawn over it
  // The frame's clear must sort below z -10 and also run before a quad that was queued earlier, so
  // red stays on the left and green fills the rest.
  renderer.beginFrame({0, 1, 0, 1});
  renderer.render();
  Image* image = renderer.readWindowPixels();
  EXPECT_TRUE(near(pixelAt(image, 1, 4), kRed));
  EXPECT_TRUE(near(pixelAt(image, 6, 4), kGreen));
}

TEST_F(RendererWindowTest, WindowDrawsResumeAfterTargetGroup) {
  renderer.setWindow(Size(8, 8), 8, 8);
  renderer.beginFrame({0, 0, 0, 1});
  renderer.pushRenderTarget(target);
  renderer.addClear({0, 0, 1, 1});
  renderer.popRenderTarget();
  // Once the target is popped, draws go to the window again. This quad samples the target in the
  // same render that clears it blue, so the clear must already have run.
  renderer.addQuad(quad(0, 0, 8, 8, {255, 255, 255, 255}, target->getTexture()));
  renderer.render();
  EXPECT_TRUE(near(pixelAt(renderer.readWindowPixels(), 4, 4), kBlue));
}

TEST_F(RendererWindowTest, NoWindowDropsWindowDraws) {
  // Without a window, reading returns null and saving returns false. Commands meant for the window
  // are dropped, which the draw count of 0 confirms.
  EXPECT_EQ(renderer.readWindowPixels(), nullptr);
  EXPECT_FALSE(renderer.saveWindowToFile("/tmp/never-written.png"));
  renderer.beginFrame({0, 0, 0, 1});
  renderer.addQuad(quad(0, 0, 8, 8, kRed));
  renderer.render();
  EXPECT_EQ(renderer.getDrawCalls(), 0);
}

TEST_F(RendererWindowTest, SavesWindowAsRgbPng) {
  renderer.setWindow(Size(4, 4), 4, 4);
  renderer.beginFrame({0, 0, 0, 1});
  // Half red over opaque black gives 128 in red and 128 + 127 = 255 in alpha, so the reloaded
  // pixel is a darker but opaque red. The quad starts at y 2, which puts it in the top rows of the
  // saved picture.
  renderer.addQuad(quad(0, 2, 4, 2, {128, 0, 0, 128}));  // top half, half red
  renderer.render();
  testsupport::TempDir dir;  // its own: other builds run this test too
  std::string path = dir.file("renderer_window.png");
  ASSERT_TRUE(renderer.saveWindowToFile(path));
  auto image = adopt(new Image());
  ASSERT_TRUE(image->initWithImageFile(path));
  EXPECT_TRUE(near(pixelAt(image.get(), 0, 0), {128, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(image.get(), 0, 3), {0, 0, 0, 255}));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
