#include "archive/file_name_prompt.h"

#include "shell/console.h"
#include "shell/data_dir.h"
#include "shell/prompts.h"
#include "shell/session.h"

namespace longroom {

std::optional<std::string> pickArchiveFile(Session& s, std::string_view extension) {
  Console& con = s.con;
  con.cls();
  con.printAt(1, 1, "Enter Filename:");
  con.printAt(2, 1, "without extension");
  con.printAt(4, 1, "SCORE FILES");
  con.locate(6, 1);
  s.dir.wideListing(con, extension);
  std::string name = textField(con, 1, 25, 8, "");
  if (con.flags.escape == 1) return std::nullopt;
  con.cls();
  if (name.empty()) return std::nullopt;
  return s.dir.resolve(name + std::string(extension));
}

}  // namespace longroom
