/*
 * Builds GL shader programs and keeps the shared ones by name. GLProgram compiles and links a
 * vertex and a fragment source, fixing the attribute locations so that vertex data can be laid out
 * the same way for every program. GLProgramCache builds the two standard programs when it is first
 * used and hands them out by name. Uniform setters act on the program in use, so use() must come
 * before them.
 */
#include "engine/gl_program.h"

#include <vector>

#include "engine/log.h"
#include "gl_context.h"

namespace engine {
namespace {

// Shared by both standard fragment shaders. The attribute names must match those bound in
// initWithSources, or the fixed locations will not apply.
const char* const kStandardVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
  v_texCoord = a_texCoord;
  v_color = a_color;
}
)";

// The texel is multiplied by the vertex colour, so opaque white leaves the texture unchanged. The
// precision line is required: GL ES 2 fragment shaders have no default precision for floats.
const char* const kPositionTextureColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

const char* const kPositionColorFragment = R"(
precision mediump float;
varying vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)";

std::string shaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The length GL reports includes the closing zero and is 0 when there is no log; at least one
  // zeroed byte keeps the returned text a valid empty string.
  std::vector<char> text(std::size_t(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
  return text.data();
}

std::string programLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(std::size_t(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program, GLsizei(text.size()), nullptr, text.data());
  return text.data();
}

// Returns 0 on failure, with the shader object already deleted, so the caller has nothing to clean
// up for it.
GLuint compile(GLenum type, const std::string& source) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    logError("GLProgram: cannot compile the %s shader: %s",
             type == GL_VERTEX_SHADER ? "vertex" : "fragment", shaderLog(shader).c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Returns the pointer by reference so that getInstance and destroyInstance can both replace it.
GLProgramCache*& instance() {
  static GLProgramCache* cache = nullptr;
  return cache;
}

}  // namespace

const char* GLProgram::standardVertexSource() { return kStandardVertex; }
const char* GLProgram::positionTextureColorFragmentSource() { return kPositionTextureColorFragment; }
const char* GLProgram::positionColorFragmentSource() { return kPositionColorFragment; }

GLProgram* GLProgram::createWithSources(const std::string& vertexSrc,
                                        const std::string& fragmentSrc) {
  auto* program = new GLProgram();
  if (!program->initWithSources(vertexSrc, fragmentSrc)) {
    delete program;
    return nullptr;
  }
  program->autorelease();
  return program;
}

GLProgram::~GLProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

bool GLProgram::initWithSources(const std::string& vertexSrc, const std::string& fragmentSrc) {
  // A program is initialised at most once; a second call returns false and leaves the linked
  // program alone.
  if (program_ != 0 || !gl::ensureContext()) return false;
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSrc);
  // The fragment shader is not compiled once the vertex shader has failed, so just one error is
  // logged.
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSrc) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations bound by name take effect at the next link, so these calls must stay before
  // glLinkProgram.
  glBindAttribLocation(program, kAttribPosition, "a_position");
  glBindAttribLocation(program, kAttribTexCoord, "a_texCoord");
  glBindAttribLocation(program, kAttribColor, "a_color");
  glLinkProgram(program);
  // GL only marks attached shaders for deletion; they go away together with the program, on the
  // failure path below as well.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    logError("GLProgram: cannot link: %s", programLog(program).c_str());
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  // -1 when the program has no such uniform or the compiler dropped it as unused, as with a
  // program that only uses colours.
  GLint sampler = glGetUniformLocation(program, kUniformTexture);
  if (sampler >= 0) {
    // Not restored afterwards: the program in use may be one deleted since, and every draw
    // picks its own program anyway.
    glUseProgram(program);
    // Makes the sampler read texture unit 0. glUniform1i writes to the program in use, hence the
    // glUseProgram before it.
    glUniform1i(sampler, 0);
    glUseProgram(0);
  }
  return gl::checkError("GLProgram link");
}

// Asks GL once per name and caches the answer, a -1 for an unknown name included. The cache cannot
// go stale because a program is never linked twice.
int GLProgram::getUniformLocation(const std::string& name) const {
  if (program_ == 0) return -1;
  auto it = uniformLocations_.find(name);
  if (it == uniformLocations_.end())
    it = uniformLocations_.emplace(name, glGetUniformLocation(program_, name.c_str())).first;
  return it->second;
}

int GLProgram::getAttribLocation(const std::string& name) const {
  return program_ == 0 ? -1 : glGetAttribLocation(program_, name.c_str());
}

void GLProgram::use() const { glUseProgram(program_); }

// In all the setters a negative location is skipped, so a uniform that getUniformLocation did not
// find can be set without a check by the caller.
void GLProgram::setUniformLocationWith1f(int location, float value) const {
  if (location >= 0) glUniform1f(location, value);
}

void GLProgram::setUniformLocationWith1i(int location, int value) const {
  if (location >= 0) glUniform1i(location, value);
}

// `m` must hold 9 floats per matrix, column by column; a count of 2 reads 18. GL ES 2 does not
// accept a transpose flag other than GL_FALSE.
void GLProgram::setUniformLocationWithMatrix3fv(int location, const float* m, int count) const {
  if (location >= 0 && m && count > 0) glUniformMatrix3fv(location, count, GL_FALSE, m);
}

// As above with 16 floats per matrix.
void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* m, int count) const {
  if (location >= 0 && m && count > 0) glUniformMatrix4fv(location, count, GL_FALSE, m);
}

GLProgramCache* GLProgramCache::getInstance() {
  if (!instance()) {
    instance() = new GLProgramCache();
    instance()->loadDefaultPrograms();
  }
  return instance();
}

// The next getInstance builds a new cache and compiles the standard programs again; programs added
// by others have to be added again.
void GLProgramCache::destroyInstance() {
  delete instance();
  instance() = nullptr;
}

// A program that fails to build is left out, so getGLProgram returns null for its name; the
// failure has already been logged.
void GLProgramCache::loadDefaultPrograms() {
  auto textured = adopt(new GLProgram());
  if (textured->initWithSources(kStandardVertex, kPositionTextureColorFragment))
    addGLProgram(textured.get(), GLProgram::kPositionTextureColor);
  auto coloured = adopt(new GLProgram());
  if (coloured->initWithSources(kStandardVertex, kPositionColorFragment))
    addGLProgram(coloured.get(), GLProgram::kPositionColor);
}

// A null program removes the name, and an existing name is replaced. The cache holds its own
// reference to what it stores.
void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
  if (!program) {
    programs_.erase(name);
    return;
  }
  programs_[name] = RefPtr<GLProgram>(program);
}

// The pointer is borrowed: a caller that keeps it beyond a change to the cache needs its own
// reference.
GLProgram* GLProgramCache::getGLProgram(const std::string& name) const {
  auto it = programs_.find(name);
  return it == programs_.end() ? nullptr : it->second.get();
}

}  // namespace engine
