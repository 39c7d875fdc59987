/*
 * Writes one picture into the writable folder, either by copying a resource or by filling an image
 * with one colour. The target name is checked first, then its folder is made, and then a resource
 * name in the arguments, or its absence, picks the branch. A failure comes back as a message that
 * the session reports with the script line number.
 */
#include "host/pictures.h"

#include <filesystem>
#include <vector>

#include "engine/file_utils.h"
#include "engine/image.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A name inside the writable folder: relative, and never climbing out of it.
bool staysInside(const fs::path& name) {
  if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
  for (const fs::path& part : name) {
    // Compared part by part, so "a..b.png" passes while "x/../b.png" is refused.
    if (part == "..") return false;
  }
  // "photos/" ends in a separator, has no file name and is refused.
  return name.has_filename();
}

}  // namespace

std::string writePicture(const Command& command, int maxSide) {
  const fs::path name(command.name);
  if (!staysInside(name)) {
    return "picture: \"" + command.name + "\" must be a file name inside the writable folder";
  }
  auto* files = engine::FileUtils::getInstance();
  const fs::path target = fs::path(files->getWritablePath()) / name;
  std::error_code ec;
  // An error here is not reported by itself; the copy or save below fails then and tells.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

  if (!command.args.empty()) {
    const std::string& resource = command.args.front();
    const std::string source = files->fullPathForFilename(resource);
    if (source.empty() || !fs::is_regular_file(source, ec)) {
      return "picture: no resource \"" + resource + "\"";
    }
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    if (ec) return "picture: could not copy \"" + resource + "\" to " + target.string();
    return {};
  }

  if (command.width > maxSide || command.height > maxSide) {
    return "picture: " + std::to_string(command.width) + " x " + std::to_string(command.height) +
           " is beyond the GL texture limit of " + std::to_string(maxSide) + " pixels a side";
  }
  const Rgba c = command.colour;
  // The cast comes first so the product is computed in size_t, not int; 2 x 3 pixels take 24
  // bytes.
  std::vector<uint8_t> pixels(static_cast<std::size_t>(command.width) * command.height * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = c.r;
    pixels[i + 1] = c.g;
    pixels[i + 2] = c.b;
    pixels[i + 3] = c.a;
  }
  engine::RefPtr<engine::Image> image = engine::adopt(new engine::Image());
  if (!image->initWithRawData(pixels.data(), command.width, command.height, false) ||
      !image->saveToFile(target.string())) {
    return "picture: could not write " + target.string();
  }
  return {};
}

}  // namespace host
