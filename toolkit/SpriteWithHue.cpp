/*
 * Shows a picture in another hue by multiplying each texel's rgb by a matrix in the fragment
 * shader. The hue and the displayed opacity are the inputs; colorMatrix_ is derived from them and
 * handed to the program through a uniform callback. The texture and frame initialisers shown here
 * lead to the three-argument initWithTexture, which resets the hue and then sets up the shader.
 * Later changes come in through setHue or updateColor.
 */
#include "toolkit/SpriteWithHue.h"

#include <cmath>

#include "engine/gl_program.h"
#include "engine/program_state.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

using namespace engine;

namespace {

// Vertices arrive already transformed, so the engine's standard vertex stage serves.
const char* const kHueFragment = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
  vec4 pixel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_hue * pixel.rgb, pixel.a * u_alpha);
}
)";

// Column-vector 3x3 rotations, row by row, for hueMatrix's own construction.
struct Mat3 {
  float m[3][3];
};

// Returns a x b for column vectors, so b's rotation acts first.
Mat3 mul(const Mat3& a, const Mat3& b) {
  Mat3 r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
  return r;
}

Mat3 aboutX(float s, float c) { return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}}; }
Mat3 aboutY(float s, float c) { return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}}; }
Mat3 aboutZ(float s, float c) { return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}}; }

// Takes ownership of the sprite: a successful init passes it to the release pool, a failed one
// deletes it. The callers construct it because the constructor is protected and this template is
// no member.
template <class Make>
SpriteWithHue* made(SpriteWithHue* sprite, Make init) {
  if (init(sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

}  // namespace

const char* colorRotationShaderBody() { return kHueFragment; }

void matrixMult(const float a[3][3], const float b[3][3], float out[3][3]) {
  // The rotate functions pass m as both input and output; writing straight to `out` would feed
  // finished elements into later sums.
  float t[3][3];
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) t[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) out[y][x] = t[y][x];
}

// This matrix and its y and z counterparts are the transposes of aboutX, aboutY and aboutZ.
// hueMatrix uses only the latter, so the two sets must not be mixed.
void xRotateMat(float m[3][3], float sine, float cosine) {
  const float r[3][3] = {{1, 0, 0}, {0, cosine, sine}, {0, -sine, cosine}};
  matrixMult(r, m, m);
}

void yRotateMat(float m[3][3], float sine, float cosine) {
  const float r[3][3] = {{cosine, 0, -sine}, {0, 1, 0}, {sine, 0, cosine}};
  matrixMult(r, m, m);
}

void zRotateMat(float m[3][3], float sine, float cosine) {
  const float r[3][3] = {{cosine, sine, 0}, {-sine, cosine, 0}, {0, 0, 1}};
  matrixMult(r, m, m);
}

void premultiplyAlpha(float m[3][3], float alpha) {
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) m[y][x] *= alpha;
}

void hueMatrix(float matrix[9], float angle) {
  // Turn the grey axis onto z (45 degrees about x, then about y), turn about z by the hue,
  // and turn back.
  const float half = 1.0f / std::sqrt(2.0f);
  // Sine and cosine of the second turn. The turn about x takes grey (1, 1, 1) to (1, 0, sqrt(2)),
  // and the turn about y takes that to (0, 0, sqrt(3)), on the z axis.
  const float ySin = 1.0f / std::sqrt(3.0f);
  const float yCos = std::sqrt(2.0f / 3.0f);
  const Mat3 toZ = mul(aboutY(-ySin, yCos), aboutX(half, half));
  // The inverse of toZ: the same two turns with their sines negated, in reverse order.
  const Mat3 back = mul(aboutX(-half, half), aboutY(ySin, yCos));
  // Angle 0 gives the identity. A third of a turn, 2 pi / 3, carries red to green, green to blue
  // and blue to red.
  const Mat3 r = mul(back, mul(aboutZ(std::sin(angle), std::cos(angle)), toZ));
  // GL reads a mat3 column by column, so the element in row 0, column 1 goes to matrix[3].
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row) matrix[col * 3 + row] = r.m[row][col];
}

// ---- Creation ----

SpriteWithHue* SpriteWithHue::create(const std::string& file) {
  return made(new SpriteWithHue(), [&](SpriteWithHue* s) { return s->initWithFile(file); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& file, const Rect& rect) {
  return made(new SpriteWithHue(), [&](SpriteWithHue* s) { return s->initWithFile(file, rect); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture2D* texture) {
  return made(new SpriteWithHue(), [&](SpriteWithHue* s) { return s->initWithTexture(texture); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(Texture2D* texture, const Rect& rect,
                                                bool rotated) {
  return made(new SpriteWithHue(),
              [&](SpriteWithHue* s) { return s->initWithTexture(texture, rect, rotated); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return nullptr;
  return made(new SpriteWithHue(), [&](SpriteWithHue* s) { return s->initWithSpriteFrame(frame); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
  return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool SpriteWithHue::initWithTexture(Texture2D* texture) {
  // A null texture gets an empty rectangle, because its size cannot be asked for; the base class
  // init then decides the result.
  const Rect whole = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
  return initWithTexture(texture, whole);
}

bool SpriteWithHue::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

bool SpriteWithHue::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  const bool ok = Sprite::initWithTexture(texture, rect, rotated);
  if (ok) {
    // The hue has to be set before initShader, which already builds the colour matrix from it.
    // Initialising a sprite again therefore returns its hue to 0.
    setupDefaultSettings();
    initShader();
  }
  return ok;
}

bool SpriteWithHue::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame) return false;
  const bool ok = initWithTexture(frame->getTexture(), frame->getRect());
  setSpriteFrame(frame);
  return ok;
}

void SpriteWithHue::setupDefaultSettings() { hue_ = 0; }

// ---- Hue and colour ----

void SpriteWithHue::setHue(float hue) {
  hue_ = hue;
  updateColorMatrix();
}

float SpriteWithHue::getAlpha() const { return getDisplayedOpacity() / 255.0f; }

// Opacity reaches the shader twice, scaled into the matrix for rgb and as u_alpha for alpha.
// Refreshing both here keeps colour and alpha in step.
void SpriteWithHue::updateColor() {
  Sprite::updateColor();
  updateColorMatrix();
  updateAlpha();
}

void SpriteWithHue::updateColorMatrix() {
  // Rebuilt from the hue on each call, so the opacity factor below is applied once and does not
  // pile up over repeated updates.
  hueMatrix(colorMatrix_, hue_);
  // The picture is premultiplied, so the rotated colour takes the opacity as the alpha does.
  const float alpha = getAlpha();
  for (float& v : colorMatrix_) v *= alpha;
  // Without a program state the matrix is still kept up to date; only the binding is skipped. The
  // callback reads colorMatrix_ when it runs, not a copy made now.
  if (programState_)
    programState_->setUniformCallback(kHueUniform, [this](GLProgram* program, int location) {
      hueUniformCallback(program, location);
    });
}

void SpriteWithHue::updateAlpha() {
  if (programState_) programState_->setUniformFloat(kAlphaUniform, getAlpha());
}

void SpriteWithHue::hueUniformCallback(GLProgram* program, int location) {
  // GL reports a uniform the program does not have as location -1, which must not be uploaded to.
  if (program && location >= 0) program->setUniformLocationWithMatrix3fv(location, colorMatrix_, 1);
}

void SpriteWithHue::initShader() {
  GLProgramCache* cache = GLProgramCache::getInstance();
  // The program is cached under one key and shared, while each sprite gets its own ProgramState
  // below, since hue and opacity differ between sprites.
  GLProgram* program = cache->getGLProgram(kProgramKey);
  if (!program) {
    program = GLProgram::createWithSources(GLProgram::standardVertexSource(), kHueFragment);
    if (program) cache->addGLProgram(program, kProgramKey);
  }
  setProgramState(program ? ProgramState::create(program) : nullptr);
  // Has to follow setProgramState: the uniforms are bound to the current state, and a new one has
  // neither the matrix callback nor the alpha yet.
  updateColor();
}
