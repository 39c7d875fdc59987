/*
 * Converts between property-list XML and trees of Value. Reading goes from parse(), which builds
 * the XML document, through findRoot(), which strips the wrapper, to Reader, which descends the
 * elements recursively; the first problem stops it, and the caller gets an empty container and a
 * log entry instead of partial data. Writing goes the other way: document() builds the wrapper and
 * a callback fills it, with writeValue() and the two container writers calling each other for
 * nested values. The file functions put these two paths on top of reading and writing whole files.
 */
#include "engine/plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <type_traits>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "file_io.h"

namespace engine::plist {
namespace {

// Deeper than any real file; stops a hostile one from exhausting the stack.
constexpr int kMaxDepth = 256;
constexpr const char* kDoctype =
    "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// CDATA is not covered, so even a blank CDATA section directly inside a dict or array is an error.
bool isBlankText(pugi::xml_node n) {
  if (n.type() != pugi::node_pcdata) return false;
  for (const char* p = n.value(); *p; ++p) {
    if (!isBlank(*p)) return false;
  }
  return true;
}

// Read methods return false once fail() has stored a message, and callers pass that up unchanged,
// so error holds the first problem. A container filled before a failure may be partial; parse()
// clears it.
class Reader {
 public:
  // Empty when the document was read; else the first problem found.
  std::string error;

  // depth counts enclosing containers: the root's children arrive with 1, and anything past
  // kMaxDepth is refused. out is assigned after the whole element has been read, so a failure
  // leaves it unchanged. Dates and data stay strings; base64 is not decoded here.
  bool readValue(pugi::xml_node n, Value& out, int depth) {
    if (depth > kMaxDepth) return fail("nesting too deep");
    std::string_view name = n.name();
    if (name == "dict") {
      ValueMap m;
      if (!readDict(n, m, depth)) return false;
      out = Value(std::move(m));
    } else if (name == "array") {
      ValueVector v;
      if (!readArray(n, v, depth)) return false;
      out = Value(std::move(v));
    } else if (name == "string" || name == "date") {
      std::string s;
      if (!readText(n, s)) return false;
      out = Value(std::move(s));
    } else if (name == "data") {
      std::string s;
      if (!readText(n, s)) return false;
      std::erase_if(s, isBlank);  // base64 laid out over lines
      out = Value(std::move(s));
    } else if (name == "integer") {
      return readInteger(n, out);
    } else if (name == "real") {
      std::string s;
      if (!readText(n, s)) return false;
      std::string_view t = trim(s);
      // from_chars does not take a leading plus sign, so it is removed by hand.
      if (!t.empty() && t.front() == '+') t.remove_prefix(1);
      double d = 0;
      auto r = std::from_chars(t.data(), t.data() + t.size(), d);
      // The number must use up the whole trimmed text: 1.5x stops at the x and is refused.
      if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) {
        return fail("bad <real> '" + s + "'");
      }
      out = Value(d);
    } else if (name == "true" || name == "false") {
      out = Value(name == "true");
    } else {
      return fail("unknown element <" + std::string(name) + ">");
    }
    return true;
  }

  bool readDict(pugi::xml_node n, ValueMap& out, int depth) {
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node c : n.children()) {
      if (isBlankText(c)) continue;
      if (c.type() != pugi::node_element) return fail("text inside <dict>");
      // Children alternate between key and value, and haveKey tells which is due.
      if (!haveKey) {
        if (std::string_view(c.name()) != "key") {
          return fail("<" + std::string(c.name()) + "> where a <key> belongs");
        }
        if (!readText(c, key)) return false;
        haveKey = true;
        continue;
      }
      Value v;
      if (!readValue(c, v, depth + 1)) return false;
      // With duplicate keys the last value wins.
      out.insert_or_assign(std::move(key), std::move(v));
      key.clear();
      haveKey = false;
    }
    if (haveKey) return fail("key '" + key + "' has no value");
    return true;
  }

  bool readArray(pugi::xml_node n, ValueVector& out, int depth) {
    for (pugi::xml_node c : n.children()) {
      if (isBlankText(c)) continue;
      if (c.type() != pugi::node_element) return fail("text inside <array>");
      Value v;
      if (!readValue(c, v, depth + 1)) return false;
      out.push_back(std::move(v));
    }
    return true;
  }

 private:
  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }

  // All text of a leaf element, plain and CDATA runs joined.
  bool readText(pugi::xml_node n, std::string& out) {
    out.clear();
    for (pugi::xml_node c : n.children()) {
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
        out += c.value();
      } else if (c.type() == pugi::node_element) {
        return fail("element inside <" + std::string(n.name()) + ">");
      }
    }
    return true;
  }

  // Text that fits an int becomes an int, a larger whole number a double: 3000000000 exceeds
  // 2147483647 and is stored as 3e9. Past 2^53 the double may be rounded.
  bool readInteger(pugi::xml_node n, Value& out) {
    std::string s;
    if (!readText(n, s)) return false;
    std::string_view t = trim(s);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    long long v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars moves past all the digits even when the value is out of range, so this still
    // tells a long number from one with trailing text. Empty text passes too, which is why both
    // branches test for it.
    bool whole = r.ptr == t.data() + t.size();
    if (!t.empty() && whole && r.ec == std::errc() && v >= std::numeric_limits<int>::min() &&
        v <= std::numeric_limits<int>::max()) {
      out = Value(static_cast<int>(v));
      return true;
    }
    if (!t.empty() && whole && (r.ec == std::errc() || r.ec == std::errc::result_out_of_range)) {
      // Too large for an int: keep the magnitude rather than wrap.
      double d = 0;
      std::from_chars(t.data(), t.data() + t.size(), d);
      out = Value(d);
      return true;
    }
    return fail("bad <integer> '" + s + "'");
  }
};

enum class RootKind { kDict, kArray };

// The root container's element, or an empty node with `error` set.
pugi::xml_node findRoot(const pugi::xml_document& doc, RootKind kind, std::string& error) {
  pugi::xml_node root = doc.document_element();
  // The wrapper is optional: a document whose top element is the dict or array itself is accepted.
  if (std::string_view(root.name()) == "plist") {
    pugi::xml_node only;
    for (pugi::xml_node c : root.children()) {
      if (isBlankText(c)) continue;
      // The variable is an empty node until the first element is seen, so a second element trips
      // this test. A wrapper with nothing in it ends as an empty root and fails the name check
      // below.
      if (c.type() != pugi::node_element || only) {
        error = "<plist> must hold exactly one element";
        return {};
      }
      only = c;
    }
    root = only;
  }
  const char* want = kind == RootKind::kDict ? "dict" : "array";
  if (std::string_view(root.name()) != want) {
    error = std::string("root is not a <") + want + ">";
    return {};
  }
  return root;
}

template <class Container>
Container parse(std::string_view xml, const std::string& source, RootKind kind) {
  // The flags keep blank text where it is the sole content of an element, so a string of one space
  // survives. An empty dict written over two lines therefore holds a blank text node, which
  // isBlankText() lets the readers skip.
  pugi::xml_document doc;
  pugi::xml_parse_result res =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  std::string error;
  Container out;
  if (!res) {
    error = std::string("bad XML at offset ") + std::to_string(res.offset) + ": " +
            res.description();
  } else if (pugi::xml_node root = findRoot(doc, kind, error)) {
    Reader reader;
    bool ok;
    if constexpr (std::is_same_v<Container, ValueMap>) {
      ok = reader.readDict(root, out, 0);
    } else {
      ok = reader.readArray(root, out, 0);
    }
    if (!ok) {
      error = reader.error;
      out.clear();
    }
  }
  if (!error.empty()) {
    logError("plist %s is malformed: %s; its contents are dropped", source.c_str(), error.c_str());
  }
  return out;
}

template <class Container>
Container readFile(const std::string& path, RootKind kind) {
  // A missing file yields an empty container and no message from this function, so the caller
  // cannot tell it from an empty plist.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  std::string text;
  if (!fileio::readFileOrReport(path, text)) return {};
  return parse<Container>(text, path, kind);
}

// Gives the shortest digits that read back to the same value. The type matters: 0.1 held as a
// float is written 0.1, whereas widened to double first it would be 0.10000000149011612. The
// buffer is longer than a float or double needs, so the result code is not tested.
template <class T>
std::string shortest(T v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Special characters are escaped when the document is saved. The text ends at its first null byte,
// as it is passed as a C string.
void writeText(pugi::xml_node parent, const char* name, const std::string& text) {
  pugi::xml_node e = parent.append_child(name);
  e.append_child(pugi::node_pcdata).set_value(text.c_str());
}

void writeValue(pugi::xml_node parent, const Value& v);

void writeDictNode(pugi::xml_node parent, const ValueMap& m) {
  pugi::xml_node d = parent.append_child("dict");
  for (const auto& [key, value] : m) {
    writeText(d, "key", key);
    writeValue(d, value);
  }
}

void writeArrayNode(pugi::xml_node parent, const ValueVector& a) {
  pugi::xml_node e = parent.append_child("array");
  for (const Value& v : a) writeValue(e, v);
}

void writeValue(pugi::xml_node parent, const Value& v) {
  switch (v.getType()) {
    // A property list has no null, so an empty value is written as an empty string and comes back
    // as a string.
    case Value::Type::kNone: writeText(parent, "string", ""); break;
    case Value::Type::kBool: parent.append_child(v.asBool() ? "true" : "false"); break;
    case Value::Type::kInt: writeText(parent, "integer", v.asString()); break;
    // Comes back as a double, since the reader makes one of each real.
    case Value::Type::kFloat: writeText(parent, "real", shortest(v.asFloat())); break;
    case Value::Type::kDouble: writeText(parent, "real", shortest(v.asDouble())); break;
    case Value::Type::kString: writeText(parent, "string", v.asString()); break;
    case Value::Type::kVector: writeArrayNode(parent, v.asValueVector()); break;
    case Value::Type::kMap: writeDictNode(parent, v.asValueMap()); break;
  }
}

template <class Fill>
std::string document(Fill fill) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype).set_value(kDoctype);
  pugi::xml_node plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  fill(plist);
  std::ostringstream out;
  doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  // pugixml writes a carriage return in text as it is, and every XML reader turns it into a
  // line feed; as a character reference it reads back. Nothing else written holds one.
  std::string text = out.str();
  // Done on the finished text, since an ampersand put in earlier would itself be escaped. The
  // replacement holds no carriage return, so searching on from the same place still ends.
  for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at))
    text.replace(at, 1, "&#13;");
  return text;
}

}  // namespace

ValueMap parseDictionary(std::string_view xml, const std::string& source) {
  return parse<ValueMap>(xml, source, RootKind::kDict);
}

ValueVector parseArray(std::string_view xml, const std::string& source) {
  return parse<ValueVector>(xml, source, RootKind::kArray);
}

ValueMap readDictionary(const std::string& path) { return readFile<ValueMap>(path, RootKind::kDict); }

ValueVector readArray(const std::string& path) { return readFile<ValueVector>(path, RootKind::kArray); }

std::string toXml(const ValueMap& dict) {
  // Capturing by reference is enough because document() calls the function before it returns.
  return document([&](pugi::xml_node plist) { writeDictNode(plist, dict); });
}

std::string toXml(const ValueVector& array) {
  return document([&](pugi::xml_node plist) { writeArrayNode(plist, array); });
}

// Returns what writeStringToFile() reports; the XML is complete in memory before that call.
bool writeDictionary(const ValueMap& dict, const std::string& path) {
  return FileUtils::getInstance()->writeStringToFile(toXml(dict), path);
}

bool writeArray(const ValueVector& array, const std::string& path) {
  return FileUtils::getInstance()->writeStringToFile(toXml(array), path);
}

}  // namespace engine::plist
