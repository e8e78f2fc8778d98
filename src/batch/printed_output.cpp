#include "batch/printed_output.h"

#include <cerrno>
#include <cstring>

namespace longroom {

int printOutput(std::FILE* out, std::FILE* err, const std::string& text) {
  errno = 0;
  const bool written = std::fputs(text.c_str(), out) >= 0;
  if (std::fflush(out) == 0 && written && !std::ferror(out)) return 0;
  const int why = errno;
  std::fprintf(err, "longroom: the standard output could not be written (%s)\n",
               why != 0 ? std::strerror(why) : "write error");
  return 1;
}

}  // namespace longroom
