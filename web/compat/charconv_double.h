// Included before every source file of the browser build: emscripten's C++ library has no
// std::from_chars for doubles yet. This one reads as the desktop's does for the decimal and
// exponent texts the program gives it (the browser's C library always reads with a point):
// out of range only for a text beyond the doubles (infinity) or below the smallest one (0).
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double read = strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && (read == 0 || isinf(read))) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc()};
}

}  // namespace std
