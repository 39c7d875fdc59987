/*
 * Records uniform values by name for one shader program and sends them to GL in a single pass. The
 * setters store values in uniforms_ without uploading anything, and apply() makes the program
 * current and then uploads them. Callbacks run last, so they can override a stored value. Each
 * location is looked up once, when its name is first set, and kept beside the value.
 */
#include "engine/program_state.h"

#include <algorithm>

#include "engine/gl_program.h"
#include "gl_context.h"

namespace engine {

ProgramState* ProgramState::create(GLProgram* program) {
  return createAutoreleased<ProgramState>(program);
}

ProgramState::~ProgramState() {
  if (program_) program_->release();
}

bool ProgramState::init(GLProgram* program) {
  // A second init is refused, so the one retained program stays matched by the one release in the
  // destructor.
  if (!program || program_) return false;
  program->retain();
  program_ = program;
  return true;
}

// Finds the entry by linear search or appends it. The reference points into a vector, so it is
// good only until another new name is added. The kind is overwritten on every call: the last
// setter decides how apply() uploads the value.
ProgramState::Uniform& ProgramState::slot(const std::string& name, Kind kind) {
  auto it = std::find_if(uniforms_.begin(), uniforms_.end(),
                         [&](const Uniform& u) { return u.name == name; });
  if (it == uniforms_.end()) {
    Uniform u;
    u.name = name;
    u.location = program_->getUniformLocation(name);
    uniforms_.push_back(std::move(u));
    it = uniforms_.end() - 1;
  }
  it->kind = kind;
  return *it;
}

// Elements past n keep whatever an earlier, wider setter left there; apply() reads only as many as
// the kind needs.
void ProgramState::setFloats(const std::string& name, Kind kind, const float* v, int n) {
  Uniform& u = slot(name, kind);
  std::copy(v, v + n, u.values.begin());
}

void ProgramState::setUniformFloat(const std::string& name, float value) {
  setFloats(name, Kind::kFloat, &value, 1);
}

void ProgramState::setUniformInt(const std::string& name, int value) {
  slot(name, Kind::kInt).intValue = value;
}

void ProgramState::setUniformVec2(const std::string& name, float x, float y) {
  setUniformVec2(name, std::array<float, 2>{x, y});
}

void ProgramState::setUniformVec2(const std::string& name, const std::array<float, 2>& v) {
  setFloats(name, Kind::kVec2, v.data(), 2);
}

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
  setUniformVec3(name, std::array<float, 3>{x, y, z});
}

void ProgramState::setUniformVec3(const std::string& name, const std::array<float, 3>& v) {
  setFloats(name, Kind::kVec3, v.data(), 3);
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
  setUniformVec4(name, std::array<float, 4>{x, y, z, w});
}

void ProgramState::setUniformVec4(const std::string& name, const std::array<float, 4>& v) {
  setFloats(name, Kind::kVec4, v.data(), 4);
}

void ProgramState::setUniformMat3(const std::string& name, const float m[9]) {
  setFloats(name, Kind::kMat3, m, 9);
}

void ProgramState::setUniformMat4(const std::string& name, const Mat4& m) {
  setFloats(name, Kind::kMat4, m.m.data(), 16);
}

void ProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
  auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                         [&](const Callback& c) { return c.name == name; });
  if (it == callbacks_.end()) {
    callbacks_.push_back({name, program_->getUniformLocation(name), std::move(callback)});
  } else {
    // Replacing in place keeps the callback's position in the calling order.
    it->fn = std::move(callback);
  }
}

void ProgramState::apply() {
  program_->use();
  for (const Uniform& u : uniforms_) {
    // GL gives -1 for a name the linked program does not use.
    if (u.location < 0) continue;
    const float* v = u.values.data();
    switch (u.kind) {
      case Kind::kFloat: glUniform1f(u.location, v[0]); break;
      case Kind::kInt: glUniform1i(u.location, u.intValue); break;
      case Kind::kVec2: glUniform2fv(u.location, 1, v); break;
      case Kind::kVec3: glUniform3fv(u.location, 1, v); break;
      case Kind::kVec4: glUniform4fv(u.location, 1, v); break;
      case Kind::kMat3: glUniformMatrix3fv(u.location, 1, GL_FALSE, v); break;
      case Kind::kMat4: glUniformMatrix4fv(u.location, 1, GL_FALSE, v); break;
    }
  }
  // Index loop: a callback may add another callback.
  for (std::size_t i = 0; i < callbacks_.size(); ++i) {
    if (callbacks_[i].fn) {
      // Call a copy: if the callback adds another one, the vector may reallocate and destroy the
      // function while it is running.
      auto fn = callbacks_[i].fn;
      fn(program_, callbacks_[i].location);
    }
  }
}

}  // namespace engine
