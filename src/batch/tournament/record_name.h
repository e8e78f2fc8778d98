#pragma once

#include <string>

namespace longroom {

class DataDir;

// The file of fixture `number` of a recorded tournament: "NAME-07.sct" (two digits or more).
std::string recordedFileName(const std::string& name, int number, const std::string& extension);
// The standings of a recorded tournament: "NAME.txt".
std::string standingsFileName(const std::string& name);

// Whether a recorded tournament of about `fixtures` matches may take this name; on a fault puts
// one line into `error`. The name is one plain file name (letters, digits, "-" and "_", starting
// with a letter or digit) short enough that its score files fit the score viewer's file name of
// 8 characters; unless `force`, none of the tournament's files (NAME.txt, NAME.journal and
// NAME-NN.sct, .scc or .json, in any letter case) may exist yet.
bool recordNameAllowed(const DataDir& dir, const std::string& name, int fixtures, bool force,
                       std::string& error);

}  // namespace longroom
