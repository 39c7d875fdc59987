#pragma once
// A program with its own uniform values, one per drawn thing: sprites that share a program
// keep different values. The renderer applies it before each draw that uses it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "engine/types.h"

namespace engine {

class GLProgram;

class ProgramState : public Ref {
 public:
  // Called at each draw with the program in use and the uniform's location (-1 if absent).
  using UniformCallback = std::function<void(GLProgram* program, int location)>;

  // Autoreleased; null without a program.
  static ProgramState* create(GLProgram* program);
  ProgramState() = default;
  ~ProgramState() override;
  bool init(GLProgram* program);

  GLProgram* getGLProgram() const { return program_; }

  // A later value for the same name replaces the earlier one. Names the program does not
  // have are kept and ignored.
  void setUniformFloat(const std::string& name, float value);
  void setUniformInt(const std::string& name, int value);
  void setUniformVec2(const std::string& name, float x, float y);
  void setUniformVec2(const std::string& name, const std::array<float, 2>& v);
  void setUniformVec3(const std::string& name, float x, float y, float z);
  void setUniformVec3(const std::string& name, const std::array<float, 3>& v);
  void setUniformVec4(const std::string& name, float x, float y, float z, float w);
  void setUniformVec4(const std::string& name, const std::array<float, 4>& v);
  // Column-major, uploaded as it is (GL ES does not transpose).
  void setUniformMat3(const std::string& name, const float m[9]);
  void setUniformMat4(const std::string& name, const Mat4& m);
  void setUniformCallback(const std::string& name, UniformCallback callback);

  // Uses the program, uploads every stored value, then runs the callbacks in the order they
  // were first set.
  void apply();

 private:
  enum class Kind { kFloat, kInt, kVec2, kVec3, kVec4, kMat3, kMat4 };
  struct Uniform {
    std::string name;
    int location = -1;
    Kind kind = Kind::kFloat;
    std::array<float, 16> values{};
    int intValue = 0;
  };
  struct Callback {
    std::string name;
    int location = -1;
    UniformCallback fn;
  };
  Uniform& slot(const std::string& name, Kind kind);
  void setFloats(const std::string& name, Kind kind, const float* v, int n);

  GLProgram* program_ = nullptr;  // retained
  std::vector<Uniform> uniforms_;
  std::vector<Callback> callbacks_;
};

}  // namespace engine
