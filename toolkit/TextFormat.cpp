#include "toolkit/TextFormat.h"

#include <cstdio>
#include <string>

#include "engine/ref.h"

namespace {

// A string object in the release pool, so the text lives until the end of the frame.
class PooledText : public engine::Ref {
 public:
  std::string text;
};

}  // namespace

const char* getFormatedString(const char* format, int number) {
  auto* pooled = new PooledText();
  pooled->autorelease();
  if (!format) return pooled->text.c_str();
  int length = std::snprintf(nullptr, 0, format, number);
  if (length > 0) {
    pooled->text.resize(static_cast<std::size_t>(length));
    std::snprintf(pooled->text.data(), pooled->text.size() + 1, format, number);
  }
  return pooled->text.c_str();
}
