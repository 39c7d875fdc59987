/*
 * Draws quads through GLProgram and ProgramState into small render targets and checks the pixels
 * read back, besides program caching and build errors. A typical test builds a state from a
 * fragment snippet, stores uniforms in it by name, and draws one quad over a texel of known
 * colour, so a swapped or scaled channel shows in the result. The fixture collects error lines
 * through the log sink, and draining the release pool at the end frees the autoreleased objects.
 */
#include "engine/gl_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/program_state.h"
#include "engine/renderer.h"
#include "engine/texture.h"
#include "gl_test_util.h"

namespace engine {
namespace {

using gltest::near;
using gltest::pixelAt;
using gltest::quad;

// Declarations land at global scope and the body inside main(). The precision line is required,
// since GLSL ES gives fragment shaders no default for floats. The varyings must match the names
// and types in the standard vertex shader, or linking fails.
std::string fragment(const std::string& declarations, const std::string& body) {
  return "precision mediump float;\nuniform sampler2D u_texture;\nvarying vec2 v_texCoord;\n"
         "varying vec4 v_color;\n" + declarations + "\nvoid main() {\n" + body + "\n}\n";
}

class GLProgramTest : public gltest::GlTest {
 protected:
  void SetUp() override {
    // The sink captures the fixture, so TearDown has to remove it before the fixture is destroyed.
    setLogSink([this](LogLevel level, std::string_view, std::string_view message) {
      if (level == LogLevel::kError) errors.emplace_back(message);
    });
    // With a single texel, every texture coordinate samples the same colour, and three different
    // channel values make a swap visible.
    const uint8_t px[4] = {200, 50, 10, 255};
    texel = adopt(new Texture2D());
    ASSERT_TRUE(texel->initWithData(px, 1, 1));
  }
  void TearDown() override {
    setLogSink(nullptr);
    // This override hides the base version, so without the call the release pool would not be
    // drained.
    gltest::GlTest::TearDown();
  }
  // One quad over a 4 x 4 target drawn with `state` on the (200, 50, 10) texel.
  Color4B drawWith(ProgramState* state) {
    RenderTarget* target = RenderTarget::create(4, 4);
    QuadCommand q = quad(0, 0, 4, 4, {255, 255, 255, 255}, texel.get());
    q.state = state;
    // Without blending the target receives the shader's output unchanged, so an expected alpha
    // such as 128 can be compared directly.
    q.blend = BlendFunc::DISABLE;
    // The quad goes to this target because it is added between push and pop; render() must run
    // before the pixels are read.
    renderer.pushRenderTarget(target);
    renderer.addQuad(q);
    renderer.popRenderTarget();
    renderer.render();
    return pixelAt(target->readPixels(), 2, 2);
  }
  ProgramState* stateFor(const std::string& declarations, const std::string& body) {
    GLProgram* p = GLProgram::createWithSources(GLProgram::standardVertexSource(), fragment(declarations, body));
    // Null when the shaders do not compile or link, so callers check the state before drawing; the
    // reason is then in `errors`.
    return p ? ProgramState::create(p) : nullptr;
  }

  std::vector<std::string> errors;
  RefPtr<Texture2D> texel;
  Renderer renderer;
};

TEST_F(GLProgramTest, BuiltInProgramsAreCached) {
  auto* cache = GLProgramCache::getInstance();
  GLProgram* textured = cache->getGLProgram(GLProgram::kPositionTextureColor);
  ASSERT_NE(textured, nullptr);
  ASSERT_NE(cache->getGLProgram(GLProgram::kPositionColor), nullptr);
  EXPECT_EQ(cache->getGLProgram("no such program"), nullptr);
  EXPECT_NE(textured->getProgram(), 0u);
  // The shader's attributes must sit at the fixed indices the constants name.
  EXPECT_EQ(textured->getAttribLocation("a_position"), int(GLProgram::kAttribPosition));
  EXPECT_EQ(textured->getAttribLocation("a_texCoord"), int(GLProgram::kAttribTexCoord));
  EXPECT_EQ(textured->getAttribLocation("a_color"), int(GLProgram::kAttribColor));
  EXPECT_GE(textured->getUniformLocation(GLProgram::kUniformProjection), 0);
  EXPECT_EQ(textured->getUniformLocation("u_nothing"), -1);

  // The standard program multiplies the texel by the vertex colour.
  RenderTarget* target = RenderTarget::create(2, 2);
  renderer.pushRenderTarget(target);
  renderer.addQuad(quad(0, 0, 2, 2, {128, 128, 128, 128}, texel.get()));
  renderer.popRenderTarget();
  renderer.render();
  // Each channel is texel times colour over 255: 200 * 128 / 255 is about 100, 50 gives 25, 10
  // gives 5, and alpha 255 gives 128.
  EXPECT_TRUE(near(pixelAt(target->readPixels(), 1, 1), {100, 25, 5, 128}));
}

TEST_F(GLProgramTest, CompileAndLinkErrorsAreLoggedAndFail) {
  auto program = adopt(new GLProgram());
  EXPECT_FALSE(program->initWithSources(GLProgram::standardVertexSource(), "this is not glsl"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("fragment"), std::string::npos);
  // Longer than the bare prefix means the compiler's own message was appended.
  EXPECT_GT(errors[0].size(), std::string("GLProgram: cannot compile the fragment shader: ").size());
  EXPECT_EQ(program->getProgram(), 0u);
  EXPECT_EQ(program->getUniformLocation("u_projection"), -1);

  // The fragment stage reads a varying the vertex stage never declares.
  errors.clear();
  // Each stage compiles by itself; the mismatch appears only when the two are linked, so the one
  // error must speak of linking.
  EXPECT_EQ(GLProgram::createWithSources(GLProgram::standardVertexSource(),
                                         fragment("varying vec4 v_missing;", "gl_FragColor = v_missing;")),
            nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("link"), std::string::npos);
}

TEST_F(GLProgramTest, CacheAddsReplacesAndRemoves) {
  auto* cache = GLProgramCache::getInstance();
  // Two programs from the same sources are still distinct objects, so the pointer comparisons
  // below can tell which one the cache holds.
  GLProgram* a = GLProgram::createWithSources(GLProgram::standardVertexSource(),
                                              GLProgram::positionColorFragmentSource());
  GLProgram* b = GLProgram::createWithSources(GLProgram::standardVertexSource(),
                                              GLProgram::positionColorFragmentSource());
  ASSERT_TRUE(a && b);
  cache->addGLProgram(a, "custom");
  EXPECT_EQ(cache->getGLProgram("custom"), a);
  // The cache holds one reference beside the one that was already there; replacing the entry must
  // give it back.
  EXPECT_EQ(a->getReferenceCount(), 2u);
  cache->addGLProgram(b, "custom");
  EXPECT_EQ(cache->getGLProgram("custom"), b);
  EXPECT_EQ(a->getReferenceCount(), 1u);
  // Adding null under a name clears that entry.
  cache->addGLProgram(nullptr, "custom");
  EXPECT_EQ(cache->getGLProgram("custom"), nullptr);
}

TEST_F(GLProgramTest, ColourMatrixUniformReachesTheShader) {
  // Swaps red and blue of the sampled texel.
  ProgramState* state = stateFor("uniform mat4 u_colorMatrix;",
                                 "gl_FragColor = u_colorMatrix * texture2D(u_texture, v_texCoord);");
  ASSERT_NE(state, nullptr);
  // Relies on a new Mat4 being the identity: only the red and blue entries are changed, so green
  // and alpha pass through and (200, 50, 10) becomes (10, 50, 200).
  Mat4 swap;
  swap.at(0, 0) = 0;
  swap.at(2, 2) = 0;
  swap.at(0, 2) = 1;
  swap.at(2, 0) = 1;
  state->setUniformMat4("u_colorMatrix", swap);
  EXPECT_TRUE(near(drawWith(state), {10, 50, 200, 255}));
  state->setUniformMat4("u_colorMatrix", Mat4::identity());  // a later value replaces it
  EXPECT_TRUE(near(drawWith(state), {200, 50, 10, 255}));
}

// One uniform type: a shader that shows the value as a colour, the setter under test, and the
// pixel expected within a tolerance of 1.
struct UniformCase {
  const char* name;
  const char* declaration;
  const char* body;
  std::function<void(ProgramState*)> set;
  Color4B expected;
};

TEST_F(GLProgramTest, EveryUniformKindReachesTheShader) {
  // The mat3 case captures this array by reference, so it must outlive the loop. The matrix is
  // symmetric, so the case would not notice rows and columns being exchanged.
  const float columns[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};  // column-major red/blue swap
  // Expected channels are the value times 255: 0.5 gives 127.5, 3 / 4 gives 191.25 and 0.25 gives
  // 63.75, which the tolerance of near() absorbs however they are rounded. In the last case `u` is
  // never set and stays at GL's initial zero, leaving only the alpha the shader adds.
  const UniformCase cases[] = {
      {"float", "uniform float u;", "gl_FragColor = vec4(u, 0.0, 0.0, 1.0);",
       [](ProgramState* s) { s->setUniformFloat("u", 0.5f); }, {128, 0, 0, 255}},
      {"int", "uniform int u;", "gl_FragColor = vec4(float(u) / 4.0, 0.0, 0.0, 1.0);",
       [](ProgramState* s) { s->setUniformInt("u", 3); }, {191, 0, 0, 255}},
      {"vec2", "uniform vec2 u;", "gl_FragColor = vec4(u, 0.0, 1.0);",
       [](ProgramState* s) { s->setUniformVec2("u", 0.25f, 1.0f); }, {64, 255, 0, 255}},
      {"vec2 array", "uniform vec2 u;", "gl_FragColor = vec4(u, 0.0, 1.0);",
       [](ProgramState* s) { s->setUniformVec2("u", std::array<float, 2>{1.0f, 0.0f}); }, {255, 0, 0, 255}},
      {"vec3", "uniform vec3 u;", "gl_FragColor = vec4(u, 1.0);",
       [](ProgramState* s) { s->setUniformVec3("u", 0, 0.5f, 1); }, {0, 128, 255, 255}},
      {"vec3 array", "uniform vec3 u;", "gl_FragColor = vec4(u, 1.0);",
       [](ProgramState* s) { s->setUniformVec3("u", std::array<float, 3>{1, 0.5f, 0}); }, {255, 128, 0, 255}},
      {"vec4", "uniform vec4 u;", "gl_FragColor = u;",
       [](ProgramState* s) { s->setUniformVec4("u", 0, 0, 1, 1); }, {0, 0, 255, 255}},
      {"vec4 array", "uniform vec4 u;", "gl_FragColor = u;",
       [](ProgramState* s) { s->setUniformVec4("u", std::array<float, 4>{0, 1, 0, 1}); }, {0, 255, 0, 255}},
      {"mat3", "uniform mat3 u;", "gl_FragColor = vec4(u * texture2D(u_texture, v_texCoord).rgb, 1.0);",
       [&](ProgramState* s) { s->setUniformMat3("u", columns); }, {10, 50, 200, 255}},
      {"unknown name ignored", "uniform vec4 u;", "gl_FragColor = u + vec4(0.0, 0.0, 0.0, 1.0);",
       [](ProgramState* s) { s->setUniformFloat("u_absent", 1); }, {0, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh program for each case keeps a value set by one from showing in the next.
    ProgramState* state = stateFor(c.declaration, c.body);
    ASSERT_NE(state, nullptr);
    c.set(state);
    EXPECT_TRUE(near(drawWith(state), c.expected));
  }
  // Covers the absent uniform as well: setting it must not log an error.
  EXPECT_TRUE(errors.empty());
}

TEST_F(GLProgramTest, CallbackRunsAtEachDrawWithItsLocation) {
  ProgramState* state = stateFor("uniform mat3 u_hue; uniform float u_alpha;",
                                 "vec4 t = texture2D(u_texture, v_texCoord);\n"
                                 "gl_FragColor = vec4(u_hue * t.rgb, t.a * u_alpha);");
  ASSERT_NE(state, nullptr) << (errors.empty() ? "" : errors[0]);
  int calls = 0;
  float scale = 1;
  GLProgram* expectedProgram = state->getGLProgram();
  state->setUniformFloat("u_alpha", 1);
  // The lambda captures locals by reference, so the state must not be drawn once this test body
  // has returned.
  state->setUniformCallback("u_hue", [&](GLProgram* program, int location) {
    ++calls;
    EXPECT_EQ(program, expectedProgram);
    EXPECT_EQ(location, program->getUniformLocation("u_hue"));
    const float m[9] = {scale, 0, 0, 0, scale, 0, 0, 0, scale};
    program->setUniformLocationWithMatrix3fv(location, m);
  });
  EXPECT_TRUE(near(drawWith(state), {200, 50, 10, 255}));
  // Changed without touching the state: the second draw can only halve the colours if the callback
  // runs again at draw time.
  scale = 0.5f;
  EXPECT_TRUE(near(drawWith(state), {100, 25, 5, 255}));
  EXPECT_EQ(calls, 2);

  // Replacing the callback keeps one callback for the name.
  state->setUniformCallback("u_hue", [&](GLProgram* program, int location) {
    ++calls;
    const float zero[9] = {};
    program->setUniformLocationWithMatrix3fv(location, zero);
    // Overrides the 1 stored for u_alpha earlier; 0.5 gives the alpha of 128 expected below.
    program->setUniformLocationWith1f(program->getUniformLocation("u_alpha"), 0.5f);
  });
  // The callback runs after the stored values, so its alpha wins.
  EXPECT_TRUE(near(drawWith(state), {0, 0, 0, 128}));
  // One more than before; if the replaced callback still ran too, the count would be 4.
  EXPECT_EQ(calls, 3);
}

TEST_F(GLProgramTest, StatesOnOneProgramKeepTheirOwnValues) {
  GLProgram* program = GLProgram::createWithSources(GLProgram::standardVertexSource(),
                                                    fragment("uniform vec4 u;", "gl_FragColor = u;"));
  ASSERT_NE(program, nullptr);
  // GL keeps uniform values in the program, which both states share, so each state's own value has
  // to be uploaded before its quad is drawn.
  ProgramState* red = ProgramState::create(program);
  ProgramState* green = ProgramState::create(program);
  red->setUniformVec4("u", 1, 0, 0, 1);
  green->setUniformVec4("u", 0, 1, 0, 1);

  RenderTarget* target = RenderTarget::create(4, 4);
  // The quads cover the left and right halves of the target, columns 0 to 1 and 2 to 3.
  QuadCommand left = quad(0, 0, 2, 4), right = quad(2, 0, 2, 4);
  left.state = red;
  right.state = green;
  renderer.pushRenderTarget(target);
  renderer.addQuad(left);
  renderer.addQuad(right);
  renderer.popRenderTarget();
  renderer.render();
  // Different states must keep the quads out of a common draw call; merged, both would show one
  // colour.
  EXPECT_EQ(renderer.getDrawCalls(), 2);
  Image* image = target->readPixels();
  EXPECT_TRUE(near(pixelAt(image, 0, 1), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(image, 3, 1), {0, 255, 0, 255}));
  EXPECT_EQ(ProgramState::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine
