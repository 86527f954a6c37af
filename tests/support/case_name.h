#pragma once
#include <cctype>
#include <string>

// A parameterised case's label as a test name: letters and digits kept, the rest joined by '_'.
inline std::string caseName(const char* label) {
  std::string name;
  for (const char* c = label; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// The name generator for cases that carry a `label`.
struct LabelName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return caseName(info.param.label);
  }
};
