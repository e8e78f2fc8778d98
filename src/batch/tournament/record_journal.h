#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace longroom {

class DataDir;

// A team file's content as a number: the check of whether a match's update has reached it.
std::uint64_t contentHash(const std::string& bytes);

// The update of one team file by one match: the file's content before and after it, by hash.
// A file that was not a team file when the match ended was not updated and has no hashes.
struct TeamFileUpdate {
  std::string file;
  bool made = false;
  std::uint64_t before = 0;
  std::uint64_t after = 0;
};

// What a recorded tournament has done so far, kept beside its files as NAME.journal so that a
// recording stopped part way can be finished without counting any match twice: the teams as they
// were when it began (every match plays from them), its settings, the last match whose careers
// are written, and the match whose careers are being written. Every change replaces the whole
// journal atomically, before the team files it speaks of change and again after.
class RecordJournal {
 public:
  struct Team {
    std::string code;   // as given, in upper case
    std::string file;   // in the data folder
    std::string bytes;  // as loaded when the tournament began
  };

  static std::string fileName(const std::string& recordName);

  // A new journal, written at once.
  RecordJournal(const DataDir& dir, std::string recordName, std::string settings,
                std::uint64_t seed, std::vector<Team> teams);
  // The journal of an earlier recording of this name; nothing when there is none, and nothing
  // with `error` set when it cannot be read.
  static std::optional<RecordJournal> read(const DataDir& dir, const std::string& recordName,
                                           std::string& error);

  // The format, rounds, overs, pitch and the codes as given, in one line.
  const std::string& settings() const { return settings_; }
  std::uint64_t seed() const { return seed_; }
  const std::vector<Team>& teams() const { return teams_; }
  // The matches up to this one have their careers written: 0 before the first.
  int lastDone() const { return lastDone_; }
  // The match whose careers were being written, and its updates, when the recording stopped.
  int updating() const { return updating_; }
  const std::vector<TeamFileUpdate>& updates() const { return updates_; }

  // Said before the team files of match `number` are replaced (the matches before it are done),
  // and after.
  void beginUpdates(int number, std::vector<TeamFileUpdate> updates);
  void updatesDone(int number);
  // The whole tournament is recorded: the journal goes. Throws when it stays.
  void finish();

 private:
  RecordJournal(const DataDir& dir, std::string recordName);
  void write() const;

  const DataDir* dir_;
  std::string recordName_;
  std::string settings_;
  std::uint64_t seed_ = 0;
  std::vector<Team> teams_;
  int lastDone_ = 0;
  int updating_ = 0;
  std::vector<TeamFileUpdate> updates_;
};

}  // namespace longroom
