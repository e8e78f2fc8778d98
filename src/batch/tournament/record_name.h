#pragma once

#include <string>
#include <vector>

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

// The match files of tournament NAME (NAME-NN.sct, .scc or .json, in any letter case) that a
// recording of `fixtures` matches did not write: those an earlier tournament of the same name
// left, numbered past its last match or spelt with other digits.
std::vector<std::string> matchFilesNotRecorded(const DataDir& dir, const std::string& name,
                                               int fixtures);

}  // namespace longroom
