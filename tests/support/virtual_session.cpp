/*
 * Gives each test its own temporary folder on disk and builds a screen session on top of it, with
 * every random draw fixed by one seed.
 */
#include "support/virtual_session.h"

#include <fstream>
#include <random>
#include <sstream>

namespace longroom::testing {

ScratchDir::ScratchDir() {
  // Shared by all instances, so folders made in one process get successive draws.
  static std::mt19937_64 gen{std::random_device{}()};
  path_ = std::filesystem::temp_directory_path() / ("longroom-test-" + std::to_string(gen()));
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // A test may have removed access to the folder; the error_code overloads keep the destructor
  // from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::string& content) const {
  std::ofstream(path_ / name, std::ios::binary) << content;
}

std::string ScratchDir::read(const std::string& name) const {
  // A missing file reads as an empty string.
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool ScratchDir::has(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

// Members initialise in declaration order, so scratch and clock exist before their users.
VirtualSession::VirtualSession(std::uint64_t seed)
    : random(std::optional<std::uint64_t>(seed), clock),
      words(std::optional<std::uint64_t>(wordsSeed(seed)), clock),
      dir(scratch.path()),
      session{con, random, words, clock, dir, {}, -1} {}

}  // namespace longroom::testing
