#include "base/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace longroom {
namespace {

// The decimal digits and exponent of a value rounded to 7 significant digits.
struct Decimal {
  bool negative = false;
  std::string digits;  // without leading zeros; "0" for zero
  int pointPos = 1;    // number of digits before the decimal point (may be <= 0 or > size)
};

Decimal toDecimal7(double value) {
  Decimal d;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", value);
  std::string s = buf;
  if (s[0] == '-') {
    d.negative = true;
    s.erase(0, 1);
  }
  auto e = s.find('e');
  int exponent = std::atoi(s.c_str() + e + 1);
  std::string mant = s.substr(0, e);
  mant.erase(1, 1);  // drop the point
  d.digits = mant;
  d.pointPos = exponent + 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits == "0") {
    d.negative = false;
    d.pointPos = 1;
  }
  return d;
}

// Digits of the decimal rounded half away from zero to `decimals` places, as integer and
// fraction strings.
void roundDecimal(const Decimal& d, int decimals, std::string& intPart, std::string& fracPart) {
  // Expand to a plain digit string with `decimals` fraction digits plus one extra for rounding.
  std::string all;
  int intDigits = std::max(d.pointPos, 1);
  int total = intDigits + decimals + 1;
  all.assign(total, '0');
  for (size_t i = 0; i < d.digits.size(); ++i) {
    int pos = static_cast<int>(i) + (intDigits - d.pointPos);
    if (pos >= 0 && pos < total) all[pos] = d.digits[i];
  }
  bool roundUp = all.back() >= '5';
  all.pop_back();
  // Anything below the extra digit only matters for exact halves, which we round up anyway.
  if (roundUp) {
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0) {
      if (all[i] == '9') {
        all[i] = '0';
        --i;
      } else {
        ++all[i];
        break;
      }
    }
    if (i < 0) {
      all.insert(all.begin(), '1');
      ++intDigits;
    }
  }
  intPart = all.substr(0, intDigits);
  fracPart = all.substr(intDigits);
  while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
}

}  // namespace

std::string numberTextBare(double value) {
  Decimal d = toDecimal7(value);
  std::string out = d.negative ? "-" : "";
  if (d.digits == "0") return "0";
  if (d.pointPos > 7 || d.pointPos < -6) {
    // Far outside the figures of a cricket match; shown in exponent form as BASIC did.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6E", std::fabs(value));
    return out + buf;
  }
  if (d.pointPos <= 0) {
    out += "." + std::string(-d.pointPos, '0') + d.digits;
  } else if (static_cast<int>(d.digits.size()) <= d.pointPos) {
    out += d.digits + std::string(d.pointPos - d.digits.size(), '0');
  } else {
    out += d.digits.substr(0, d.pointPos) + "." + d.digits.substr(d.pointPos);
  }
  return out;
}

std::string numberText(double value) {
  std::string bare = numberTextBare(value);
  return bare[0] == '-' ? bare : " " + bare;
}

std::string printNumberText(double value) { return numberText(value) + " "; }

std::string formatPicture(std::string_view picture, double value) {
  auto point = picture.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  Decimal d = toDecimal7(value);
  std::string intPart, fracPart;
  roundDecimal(d, decimals, intPart, fracPart);
  bool isZero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
  std::string text = (d.negative && !isZero) ? "-" : "";
  text += intPart;
  if (decimals > 0) text += "." + fracPart;
  if (text.size() > picture.size()) return "%" + text;
  return std::string(picture.size() - text.size(), ' ') + text;
}

double roundHalfEven(double value) { return std::nearbyint(value); }

int centredColumn(int length) { return static_cast<int>(roundHalfEven((80 - length) / 2.0)); }

}  // namespace longroom
