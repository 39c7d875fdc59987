#pragma once
// Shader programs (GLSL ES 1.00) and the process-wide cache of them by name.
//
// Every program is linked with the standard vertex layout at fixed locations:
//   a_position (vec2)  already transformed on the CPU, in the current target's units
//   a_texCoord (vec2)
//   a_color    (vec4)  premultiplied
// The renderer sets u_projection (mat4, the current target's units to clip space) and binds
// the command's texture to unit 0, which the sampler u_texture reads.
#include <map>
#include <string>
#include <unordered_map>

#include "engine/ref.h"

namespace engine {

class GLProgram : public Ref {
 public:
  // Textured, coloured quads with premultiplied alpha: texel times v_color.
  static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
  // Untextured coloured quads: v_color alone.
  static constexpr const char* kPositionColor = "ShaderPositionColor";

  static constexpr unsigned kAttribPosition = 0;
  static constexpr unsigned kAttribTexCoord = 1;
  static constexpr unsigned kAttribColor = 2;
  static constexpr const char* kUniformProjection = "u_projection";
  static constexpr const char* kUniformTexture = "u_texture";

  // The standard vertex stage: passes v_texCoord (vec2) and v_color (vec4) on. Custom
  // fragment stages pair with it.
  static const char* standardVertexSource();
  static const char* positionTextureColorFragmentSource();
  static const char* positionColorFragmentSource();

  // Autoreleased; null when compiling or linking fails.
  static GLProgram* createWithSources(const std::string& vertexSrc, const std::string& fragmentSrc);

  GLProgram() = default;
  ~GLProgram() override;

  // Compile and link errors are logged with GL's info log.
  bool initWithSources(const std::string& vertexSrc, const std::string& fragmentSrc);
  unsigned getProgram() const { return program_; }
  // -1 when the program has no such active uniform or attribute.
  int getUniformLocation(const std::string& name) const;
  int getAttribLocation(const std::string& name) const;
  void use() const;

  // For uniform callbacks, which run while this program is in use. Matrices are column-major.
  void setUniformLocationWith1f(int location, float value) const;
  void setUniformLocationWith1i(int location, int value) const;
  void setUniformLocationWithMatrix3fv(int location, const float* m, int count = 1) const;
  void setUniformLocationWithMatrix4fv(int location, const float* m, int count = 1) const;

 private:
  unsigned program_ = 0;
  mutable std::unordered_map<std::string, int> uniformLocations_;
};

class GLProgramCache {
 public:
  // Registers the built-in programs on first use.
  static GLProgramCache* getInstance();
  static void destroyInstance();

  // Retains the program; a program already under `name` is replaced, and null removes it.
  void addGLProgram(GLProgram* program, const std::string& name);
  GLProgram* getGLProgram(const std::string& name) const;

 private:
  GLProgramCache() = default;
  void loadDefaultPrograms();

  std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
