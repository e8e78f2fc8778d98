#pragma once

#include <string>

namespace longroom {

// A JSON string of code page 437 text, in UTF-8.
std::string jsonText(const std::string& cp437Text);
// A JSON number: four decimals for a fraction.
std::string jsonNumber(double value);
std::string jsonNumber(long long value);

// Builds one JSON object from name and value pairs, the values already JSON.
class JsonObject {
 public:
  JsonObject& field(const std::string& name, const std::string& jsonValue) {
    text_ += (text_.empty() ? "{" : ",") + jsonText(name) + ":" + jsonValue;
    return *this;
  }
  std::string done() const { return text_.empty() ? "{}" : text_ + "}"; }

 private:
  std::string text_;
};

// Builds one JSON array from values already JSON.
class JsonArray {
 public:
  JsonArray& add(const std::string& jsonValue) {
    text_ += (text_.empty() ? "[" : ",") + jsonValue;
    return *this;
  }
  std::string done() const { return text_.empty() ? "[]" : text_ + "]"; }

 private:
  std::string text_;
};

}  // namespace longroom
