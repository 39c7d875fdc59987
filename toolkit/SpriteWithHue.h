#pragma once
// A sprite drawn through a shader that rotates every texel's colour about the grey axis of
// the RGB cube, so one picture can be shown in any hue. Greys stay grey; the sprite's tint
// is ignored, only its opacity scales the result.
#include <string>

#include "engine/sprite.h"

namespace engine {
class GLProgram;
class SpriteFrame;
class Texture2D;
}  // namespace engine

// Fragment source of the hue program: u_hue (mat3) times the texel's rgb, alpha times u_alpha.
const char* colorRotationShaderBody();

// 3x3 matrices stored row by row. Each rotation multiplies `m` on the right by the rotation
// whose rows are given (m = m x rot), as matrixMult(rot, m, m) does.
void xRotateMat(float m[3][3], float sine, float cosine);  // rows (1,0,0) (0,c,s) (0,-s,c)
void yRotateMat(float m[3][3], float sine, float cosine);  // rows (c,0,-s) (0,1,0) (s,0,c)
void zRotateMat(float m[3][3], float sine, float cosine);  // rows (c,s,0) (-s,c,0) (0,0,1)
// out = b x a; `out` may be either input.
void matrixMult(const float a[3][3], const float b[3][3], float out[3][3]);
void premultiplyAlpha(float m[3][3], float alpha);
// Rotation of RGB by `angle` radians about (1,1,1)/sqrt(3), right-handed, stored column by
// column for a GL upload: output rgb = R x input rgb.
void hueMatrix(float matrix[9], float angle);

class SpriteWithHue : public engine::Sprite {
 public:
  static constexpr const char* kProgramKey = "hue_program";
  static constexpr const char* kHueUniform = "u_hue";
  static constexpr const char* kAlphaUniform = "u_alpha";

  static SpriteWithHue* create(const std::string& file);
  static SpriteWithHue* create(const std::string& file, const engine::Rect& rect);
  static SpriteWithHue* createWithTexture(engine::Texture2D* texture);
  static SpriteWithHue* createWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                          bool rotated);
  // Null without a frame.
  static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
  static SpriteWithHue* createWithSpriteFrameName(const std::string& name);

  void updateColor() override;
  bool initWithTexture(engine::Texture2D* texture) override;
  bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;
  bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
  bool initWithSpriteFrame(engine::SpriteFrame* frame) override;

  void setupDefaultSettings();
  // Radians; refreshes the colour matrix at once (the alpha uniform waits for updateColor).
  void setHue(float hue);
  float getHue() const { return hue_; }
  // Displayed opacity over 255.
  float getAlpha() const;

  // The matrix the next draw uploads, column by column, already scaled by the opacity.
  const float* getColorMatrix() const { return colorMatrix_; }
  const char* shaderBody() const { return colorRotationShaderBody(); }

 protected:
  SpriteWithHue() = default;
  void updateColorMatrix();
  void updateAlpha();
  void initShader();
  void hueUniformCallback(engine::GLProgram* program, int location);

 private:
  float hue_ = 0;
  float colorMatrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};
