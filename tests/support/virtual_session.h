#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/random.h"
#include "console/console.h"
#include "console/virtual_terminal.h"
#include "game/menu/session.h"
#include "store/data_dir.h"

namespace longroom::testing {

// A scratch data folder that disappears with the test.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool has(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Everything a screen needs, on the virtual console with a virtual clock and a seeded generator.
struct VirtualSession {
  explicit VirtualSession(std::uint64_t seed = 1);

  ScratchDir scratch;
  VirtualClock clock;
  VirtualTerminal terminal{clock};
  Console con{terminal, clock};
  Random random;
  Random words;
  DataDir dir;
  Session session;

  // Text of a row, or of `length` characters from a column.
  std::string row(int r) const { return con.screen().rowText(r); }
  std::string text(int r, int c, int length) const { return row(r).substr(c - 1, length); }
  const Cell& cell(int r, int c) const { return con.screen().cell(r, c); }
  std::string dump() const { return con.screen().dump(); }
  void type(const std::string& keys) { terminal.type(keys); }
  void key(Key k) { terminal.type(k); }
};

}  // namespace longroom::testing
