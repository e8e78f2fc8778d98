#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace longroom {

struct Session;

// The name screen of the archive viewers: "Enter Filename:", the listing of the files with
// this extension, and the name field. The file the typed name means, or nothing when the user
// backed out, typed nothing, or named no existing file.
std::optional<std::string> pickArchiveFile(Session& s, std::string_view extension);

}  // namespace longroom
