/*
 * Keeps typed key/value settings in memory and saves them as an XML document in the writable
 * folder. getInstance() creates the single store and loads the file; after that getters and
 * setters touch only the map, and flush() alone writes it out. A file that cannot be read or
 * parsed is moved aside and the store starts empty; if the move fails, flush() refuses to write.
 * Two locks are used: one for the instance pointer, and mutex_ for the values, the path and the
 * damaged flag.
 */
#include "engine/settings_store.h"

#include <pugixml.hpp>

#include <charconv>
#include <filesystem>
#include <limits>
#include <optional>
#include <sstream>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "file_io.h"

namespace engine {
namespace {

constexpr const char* kRootName = "settings";
constexpr const char* kEntryName = "entry";
constexpr const char* kDamagedSuffix = ".damaged";

// Guards the pointer only. getInstance() takes it before load() takes mutex_, so code holding
// mutex_ must not call getInstance().
std::mutex gInstanceMutex;
SettingsStore* gInstance = nullptr;

// These names are part of the file format: each must be one that parseEntry() knows. Any type not
// listed is saved as a string.
const char* typeName(Value::Type t) {
  switch (t) {
    case Value::Type::kBool: return "bool";
    case Value::Type::kInt: return "int";
    case Value::Type::kFloat: return "float";
    case Value::Type::kDouble: return "double";
    default: return "string";
  }
}

// 9 and 17 significant digits are enough for any float and double to read back exactly.
template <class T>
std::string exactText(T v, int digits) {
  // The longest result, a negative double with 17 digits and a three-digit exponent, takes 24
  // characters, so the buffer cannot run out. 0.1f with 9 digits gives "0.100000001".
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  return std::string(buf, r.ptr);
}

// For each type the text must be something parseEntry() accepts under the name from typeName(), or
// the next load rejects the whole file.
std::string valueText(const Value& v) {
  switch (v.getType()) {
    case Value::Type::kFloat: return exactText(v.asFloat(), 9);
    case Value::Type::kDouble: return exactText(v.asDouble(), 17);
    default: return v.asString();
  }
}

// Reads a number only if it fills the whole text. "12" passes; "", " 12", "+12", "12abc" and a
// number out of range for T give nothing.
template <class T>
std::optional<T> parseWhole(std::string_view s) {
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// The typed value of one entry of the file, or nothing when the entry is not well formed.
std::optional<Value> parseEntry(std::string_view type, std::string_view text) {
  if (type == "string") return Value(text);
  if (type == "bool") {
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    return std::nullopt;
  }
  if (type == "int") {
    if (auto v = parseWhole<int>(text)) return Value(*v);
    return std::nullopt;
  }
  if (type == "float") {
    if (auto v = parseWhole<float>(text)) return Value(*v);
    return std::nullopt;
  }
  if (type == "double") {
    if (auto v = parseWhole<double>(text)) return Value(*v);
    return std::nullopt;
  }
  // An unknown type name counts as a bad value, which fails the whole document.
  return std::nullopt;
}

// Empty when the text is a settings document; else what is wrong with it.
std::string parseDocument(const std::string& text, std::map<std::string, Value>& out) {
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(text.data(), text.size());
  if (!res) return std::string("bad XML at offset ") + std::to_string(res.offset) + ": " + res.description();
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != kRootName) return "root element is not <settings>";
  for (pugi::xml_node e : root.children()) {
    // The parser's default options drop text made only of blanks, so indentation between entries
    // does not end up here.
    if (e.type() == pugi::node_pcdata) {
      return "text inside <settings>";
    }
    if (e.type() != pugi::node_element) continue;
    pugi::xml_attribute key = e.attribute("key"), type = e.attribute("type"),
                        value = e.attribute("value");
    if (std::string_view(e.name()) != kEntryName || !key || !type || !value) {
      return "entry " + std::to_string(out.size() + 1) + " is incomplete";
    }
    std::optional<Value> v = parseEntry(type.value(), value.value());
    if (!v) return std::string("entry '") + key.value() + "' has a bad " + type.value() + " value";
    // When a key appears twice the later entry wins. Entries stored before a bad one stay in
    // `out`, so the caller has to clear it on failure.
    out.insert_or_assign(key.value(), std::move(*v));
  }
  return {};
}

std::string serialize(const std::map<std::string, Value>& values) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = doc.append_child(kRootName);
  // The map is sorted by key, so equal settings give the same text whatever order they were set
  // in.
  for (const auto& [key, value] : values) {
    pugi::xml_node e = root.append_child(kEntryName);
    // Keys are attribute values, so any text (digits, dots, blanks) is a key.
    e.append_attribute("key") = key.c_str();
    e.append_attribute("type") = typeName(value.getType());
    e.append_attribute("value") = valueText(value).c_str();
  }
  std::ostringstream out;
  // The flag only stops pugixml from adding a default declaration; the one appended above is still
  // written.
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

// A free name beside `path` for its damaged copy: ".damaged", then ".damaged.1", ...
std::string damagedName(const std::string& path) {
  std::string candidate = path + kDamagedSuffix;
  std::error_code ec;
  // With "x.damaged" and "x.damaged.1" taken, the result is "x.damaged.2". An error from exists()
  // ends the search instead of looping on.
  for (int n = 1; std::filesystem::exists(candidate, ec) && !ec; ++n) {
    candidate = path + kDamagedSuffix + "." + std::to_string(n);
  }
  return candidate;
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
  // Held through load(), so a second thread waits for a filled store instead of getting an empty
  // one.
  std::lock_guard lock(gInstanceMutex);
  if (!gInstance) {
    gInstance = new SettingsStore();
    gInstance->load();
  }
  return gInstance;
}

// Pointers from earlier getInstance() calls are invalid after this; the next call builds a new
// store from the file.
void SettingsStore::destroyInstance() {
  std::lock_guard lock(gInstanceMutex);
  delete gInstance;
  gInstance = nullptr;
}

SettingsStore::SettingsStore() = default;

void SettingsStore::load() {
  std::lock_guard lock(mutex_);
  path_ = FileUtils::getInstance()->getWritablePath() + kFileName;
  values_.clear();
  keepDamagedFile_ = false;

  std::error_code ec;
  // No file, as on a first start, is not damage: the store is simply empty and nothing is logged.
  if (!std::filesystem::exists(path_, ec)) return;
  std::string problem;
  std::string text;
  if (!std::filesystem::is_regular_file(path_, ec)) {
    problem = "not a file";
  } else if (int err = fileio::readFile(path_, text); err != 0) {
    // A failing card: what cannot be read is treated as damaged, so the game still starts.
    problem = "cannot read it: " + fileio::errorText(err);
  } else {
    problem = parseDocument(text, values_);
  }
  if (problem.empty()) return;

  // Parsing may have stored some entries before it met the bad one; a half-read set must not be
  // used.
  values_.clear();
  std::string aside = damagedName(path_);
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    // Makes flush() refuse, so the damaged file left in place is not overwritten with the nearly
    // empty new settings.
    keepDamagedFile_ = true;
    logError("settings file %s is damaged (%s) and could not be moved to %s (%s); starting empty "
             "and leaving it in place",
             path_.c_str(), problem.c_str(), aside.c_str(), ec.message().c_str());
  } else {
    logError("settings file %s is damaged (%s); moved it to %s and starting empty", path_.c_str(),
             problem.c_str(), aside.c_str());
  }
}

// Returns a copy, so the caller can use it after the lock is released. A null value stands for a
// missing key, and the typed getters turn it into their default.
Value SettingsStore::get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  return it == values_.end() ? Value() : it->second;
}

void SettingsStore::set(const std::string& key, Value value) {
  std::lock_guard lock(mutex_);
  values_.insert_or_assign(key, std::move(value));
}

// The default covers only a missing or null value. One stored under another type goes through
// Value's own conversion, as in the other typed getters.
bool SettingsStore::getBoolForKey(const std::string& key, bool def) {
  Value v = get(key);
  return v.isNull() ? def : v.asBool();
}

int SettingsStore::getIntegerForKey(const std::string& key, int def) {
  Value v = get(key);
  return v.isNull() ? def : v.asInt();
}

float SettingsStore::getFloatForKey(const std::string& key, float def) {
  Value v = get(key);
  return v.isNull() ? def : v.asFloat();
}

double SettingsStore::getDoubleForKey(const std::string& key, double def) {
  Value v = get(key);
  return v.isNull() ? def : v.asDouble();
}

std::string SettingsStore::getStringForKey(const std::string& key, const std::string& def) {
  Value v = get(key);
  return v.isNull() ? def : v.asString();
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) { set(key, Value(value)); }
void SettingsStore::setIntegerForKey(const std::string& key, int value) { set(key, Value(value)); }
void SettingsStore::setFloatForKey(const std::string& key, float value) { set(key, Value(value)); }
void SettingsStore::setDoubleForKey(const std::string& key, double value) { set(key, Value(value)); }
void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
  set(key, Value(value));
}

void SettingsStore::deleteValueForKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  values_.erase(key);
}

bool SettingsStore::flush() {
  // Held through the write so that the file always ends with the later of two flushes.
  std::lock_guard lock(mutex_);
  // Stays in force until another load() resets the flag.
  if (keepDamagedFile_) {
    logError("settings not saved: %s is damaged and was not moved aside", path_.c_str());
    return false;
  }
  std::error_code ec;
  // The error code is not looked at here; the caller learns the outcome from the result of the
  // write below.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  return FileUtils::getInstance()->writeStringToFile(serialize(values_), path_);
}

std::string SettingsStore::getFilePath() const {
  std::lock_guard lock(mutex_);
  return path_;
}

// A snapshot taken under one lock, in key order, with the same type names and value texts that
// flush() writes to the file.
std::vector<SettingsStore::Entry> SettingsStore::entries() const {
  std::lock_guard lock(mutex_);
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    out.push_back({key, typeName(value.getType()), valueText(value)});
  }
  return out;
}

}  // namespace engine
