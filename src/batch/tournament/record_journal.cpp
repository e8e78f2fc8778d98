/*
 * Keeps the progress of a recorded tournament in one text file and reads it back strictly. For
 * each match the caller calls beginUpdates, replaces the team files and then calls updatesDone;
 * both rewrite the whole file, so a journal that still names an updating match shows where the
 * recording stopped. finish removes the file at the end. write and read share one format, a line
 * for each item led by its kind, and have to be changed together.
 */
#include "batch/tournament/record_journal.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "store/data_dir.h"

namespace longroom {
namespace {

constexpr const char* kFirstLine = "longroom tournament journal 1";
constexpr const char* kDigits = "0123456789abcdef";
// Far more than the journal of sixteen teams holds: a longer file was never this program's.
constexpr std::size_t kLargestJournal = std::size_t{1} << 20;

// Hex turns a team file's bytes, line breaks and spaces included, into a single word that fits on
// one journal line.
std::string hexOf(const std::string& bytes) {
  std::string hex;
  hex.reserve(2 * bytes.size());
  // Unsigned, so that a byte above 127 does not give a negative index into the digits.
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Refuses an odd length and any character outside the lower-case digits hexOf writes. "4a" gives 4
// << 4 | 10, which is 74.
std::optional<std::string> bytesOfHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digitValue(hex[i]), low = digitValue(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
  }
  return bytes;
}

// Filled from the last digit backwards, so small numbers keep their leading zeros: 255 becomes
// fourteen zeros and "ff". hashOfText relies on this fixed length.
std::string hashText(std::uint64_t hash) {
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = kDigits[hash & 15];
  return text;
}

// Sixteen digits are exactly 64 bits, so the shifts push no digit out.
std::optional<std::uint64_t> hashOfText(const std::string& text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t hash = 0;
  for (char c : text) {
    const int digit = digitValue(c);
    if (digit < 0) return std::nullopt;
    hash = hash << 4 | static_cast<std::uint64_t>(digit);
  }
  return hash;
}

}  // namespace

// FNV-1a, 64 bits.
std::uint64_t contentHash(const std::string& bytes) {
  // The product is meant to wrap at 64 bits. Hashes are stored in journals, so a change to this
  // function would make those already written disagree with their files.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string RecordJournal::fileName(const std::string& recordName) {
  return recordName + ".journal";
}

// For read alone: it writes nothing, so the journal on disk stays as it is while its fields are
// being filled.
RecordJournal::RecordJournal(const DataDir& dir, std::string recordName)
    : dir_(&dir), recordName_(std::move(recordName)) {}

RecordJournal::RecordJournal(const DataDir& dir, std::string recordName, std::string settings,
                             std::uint64_t seed, std::vector<Team> teams)
    : dir_(&dir),
      recordName_(std::move(recordName)),
      settings_(std::move(settings)),
      seed_(seed),
      teams_(std::move(teams)) {
  write();
}

std::optional<RecordJournal> RecordJournal::read(const DataDir& dir, const std::string& recordName,
                                                 std::string& error) {
  const std::string name = fileName(recordName);
  // The error is left untouched here, which is how the caller tells a missing journal from an
  // unreadable one.
  if (!dir.exists(name)) return std::nullopt;
  // One byte over the limit is asked for, so that a file that is too long shows by its size
  // without being read whole.
  const std::optional<std::string> content = dir.readStart(name, kLargestJournal + 1);
  const auto spoilt = [&]() -> std::optional<RecordJournal> {
    error = "longroom: " + name + " cannot be read as the journal of a recorded tournament";
    return std::nullopt;
  };
  if (!content || content->size() > kLargestJournal) return spoilt();
  RecordJournal journal(dir, recordName);
  std::istringstream lines(*content);
  std::string line;
  if (!std::getline(lines, line) || line != kFirstLine) return spoilt();
  std::size_t updatesLeft = 0;
  bool ended = false;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "settings") {
      // The rest of the line is taken as it stands, because settings may hold spaces; a line with
      // nothing after the kind is refused.
      if (line.size() <= kind.size() + 1) return spoilt();
      journal.settings_ = line.substr(kind.size() + 1);
    } else if (kind == "seed") {
      if (!(words >> journal.seed_)) return spoilt();
    } else if (kind == "team") {
      Team team;
      std::string hex;
      if (!(words >> team.code >> team.file >> hex)) return spoilt();
      std::optional<std::string> bytes = bytesOfHex(hex);
      if (!bytes) return spoilt();
      team.bytes = std::move(*bytes);
      journal.teams_.push_back(std::move(team));
    } else if (kind == "done") {
      // This line has to come before "updating", whose match number is checked against it.
      if (!(words >> journal.lastDone_) || journal.lastDone_ < 0) return spoilt();
    } else if (kind == "updating") {
      // A match's updates are of its two team files, after the match before it is done.
      if (!(words >> journal.updating_ >> updatesLeft) ||
          journal.updating_ != std::int64_t{journal.lastDone_} + 1 || updatesLeft != 2) {
        return spoilt();
      }
    } else if (kind == "update") {
      TeamFileUpdate update;
      int made = 0;
      std::string before, after;
      // updatesLeft counts down from the announced number: a line too many is refused here, a line
      // too few after the loop.
      if (updatesLeft == 0 || !(words >> update.file >> made >> before >> after)) return spoilt();
      const std::optional<std::uint64_t> b = hashOfText(before), a = hashOfText(after);
      if (!b || !a || (made != 0 && made != 1)) return spoilt();
      update.made = made == 1;
      update.before = *b;
      update.after = *a;
      journal.updates_.push_back(std::move(update));
      --updatesLeft;
    } else if (kind == "end") {
      ended = true;
    } else {
      return spoilt();
    }
  }
  // A journal is replaced whole, so one without its last line was never this program's.
  if (!ended || updatesLeft != 0 || journal.teams_.size() < 2) return spoilt();
  return journal;
}

// For match 5 the journal says 4 done and 5 updating. The team files may be changed only after
// this returns, or a stop in between would leave no trace of the change.
void RecordJournal::beginUpdates(int number, std::vector<TeamFileUpdate> updates) {
  lastDone_ = number - 1;
  updating_ = number;
  updates_ = std::move(updates);
  write();
}

// Marking the match done and dropping its updates go into one write, so the file never shows one
// without the other.
void RecordJournal::updatesDone(int number) {
  lastDone_ = number;
  updating_ = 0;
  updates_.clear();
  write();
}

void RecordJournal::finish() {
  const std::string name = fileName(recordName_);
  if (!dir_->remove(name)) throw std::runtime_error("could not remove " + name);
}

// Codes and file names must hold no white space, since read splits these lines into words.
void RecordJournal::write() const {
  std::string text = std::string(kFirstLine) + "\nsettings " + settings_ + "\nseed " +
                     std::to_string(seed_) + "\n";
  for (const Team& team : teams_) {
    text += "team " + team.code + " " + team.file + " " + hexOf(team.bytes) + "\n";
  }
  text += "done " + std::to_string(lastDone_) + "\n";
  // Between matches updating_ is 0 and this part is left out. When it is written there must be two
  // updates, as read refuses any other number.
  if (updating_ > 0) {
    text += "updating " + std::to_string(updating_) + " " + std::to_string(updates_.size()) + "\n";
    for (const TeamFileUpdate& u : updates_) {
      text += "update " + u.file + " " + (u.made ? "1 " : "0 ") + hashText(u.before) + " " +
              hashText(u.after) + "\n";
    }
  }
  // Lets read tell a complete journal from one cut short.
  text += "end\n";
  const std::string name = fileName(recordName_);
  if (!dir_->replaceAtomically(name, text)) throw std::runtime_error("could not write " + name);
}

}  // namespace longroom
