#include "presentation/name_forms.h"

#include "shell/console.h"

namespace longroom {

// Not built yet.
std::string Surname(std::string_view name) { return std::string(name); }
std::string DisplayName(std::string_view name, const std::vector<std::string>&,
                        const std::vector<std::string>&) {
  return std::string(name.substr(0, 12));
}
std::string ListName(std::string_view name) { return std::string(name); }
void WrapPrint(Console& con, std::string_view text, int) { con.print(text, true); }

}  // namespace longroom
