/*
 * Owns one GL texture name and uploads RGBA pixels, four bytes each, into it. The initialisers
 * check their input and meet in upload, which needs a GL context and creates the name on first
 * use. The filter choice is kept apart from the upload, so it can be made before or after.
 */
#include "engine/texture.h"

#include <vector>

#include "engine/image.h"
#include "engine/log.h"
#include "gl_context.h"

namespace engine {

Texture2D::~Texture2D() {
  if (name_ != 0) {
    GLuint n = name_;
    glDeleteTextures(1, &n);
  }
}

bool Texture2D::initWithImage(Image* image) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
  return upload(image->getData(), image->getWidth(), image->getHeight(),
                image->hasPremultipliedAlpha());
}

bool Texture2D::initWithData(const void* rgba, int w, int h) {
  if (!rgba) return false;
  // Raw data carries no alpha flag, so the caller must pass premultiplied pixels.
  return upload(rgba, w, h, true);
}

bool Texture2D::initEmpty(int w, int h) {
  if (w <= 0 || h <= 0) return false;
  // The cast comes first so that the product is computed in size_t: 20000 x 30000 x 4 is beyond a
  // 32-bit int.
  std::vector<uint8_t> zeros(std::size_t(w) * h * 4, 0);
  return upload(zeros.data(), w, h, true);
}

bool Texture2D::upload(const void* rgba, int w, int h, bool premultiplied) {
  if (w <= 0 || h <= 0 || !gl::ensureContext()) return false;
  const int maxSize = gl::maxTextureSize();
  if (w > maxSize || h > maxSize) {
    logError("Texture2D: %d x %d is larger than the GL limit of %d", w, h, maxSize);
    return false;
  }
  // A repeated upload reuses the name, replacing the picture for everything that draws with this
  // texture.
  if (name_ == 0) {
    GLuint n = 0;
    glGenTextures(1, &n);
    name_ = n;
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // GL ES 2 samples non-power-of-two textures only when clamped and without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  width_ = w;
  height_ = h;
  premultiplied_ = premultiplied;
  applyFilter();
  return gl::checkError("Texture2D upload");
}

void Texture2D::setAliasTexParameters() {
  antiAliased_ = false;
  applyFilter();
}

void Texture2D::setAntiAliasTexParameters() {
  antiAliased_ = true;
  applyFilter();
}

void Texture2D::applyFilter() {
  // With no GL name yet the choice is only remembered; upload applies it later.
  if (name_ == 0) return;
  GLint filter = antiAliased_ ? GL_LINEAR : GL_NEAREST;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, name_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace engine
