// PNG decode: any file decodes or is refused; a decoded picture has the size it claims and
// saves and loads back at that size.
#include "engine/image.h"
#include "fuzz_support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzing::writeFile("in.png", data, size);
  Image image;
  if (!image.initWithImageFile(path)) return 0;
  fuzzing::check(image.getWidth() > 0 && image.getHeight() > 0, "a decoded picture has a size");
  fuzzing::check(image.getDataLen() == std::size_t(image.getWidth()) * image.getHeight() * 4,
                 "a decoded picture holds its pixels");
  const std::string copy = fuzzing::workDir() + "copy.png";
  fuzzing::check(image.saveToFile(copy), "a decoded picture saves");
  Image again;
  fuzzing::check(again.initWithImageFile(copy) && again.getWidth() == image.getWidth() &&
                     again.getHeight() == image.getHeight(),
                 "a saved picture loads back");
  return 0;
}
