#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace longroom {
namespace {

namespace fs = std::filesystem;

// The layers and the layers each may use, as the build declares them: "base=|store=base|...".
std::map<std::string, std::set<std::string>> layerRules(const std::string& declared) {
  std::map<std::string, std::set<std::string>> rules;
  std::stringstream layers(declared);
  std::string layer;
  while (std::getline(layers, layer, '|')) {
    if (layer.empty()) continue;
    const auto equals = layer.find('=');
    std::set<std::string>& uses = rules[layer.substr(0, equals)];
    std::stringstream names(layer.substr(equals + 1));
    std::string name;
    while (std::getline(names, name, ',')) uses.insert(name);
  }
  return rules;
}

struct Include {
  std::string file;  // relative to src/
  std::string header;
};

std::vector<Include> includesUnder(const fs::path& src) {
  std::vector<Include> found;
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, include)) {
        found.push_back({fs::relative(entry.path(), src).generic_string(), m[1]});
      }
    }
  }
  return found;
}

std::string firstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The faults of a tree: every include of a header of a layer its own layer may not use.
std::vector<std::string> layeringFaults(const fs::path& src,
                                        const std::map<std::string, std::set<std::string>>& rules) {
  std::vector<std::string> faults;
  for (const Include& inc : includesUnder(src)) {
    const std::string from = firstFolder(inc.file);
    const auto rule = rules.find(from);
    if (rule == rules.end()) {
      faults.push_back(inc.file + ": not in any layer");
      continue;
    }
    if (inc.header.find('/') == std::string::npos) {
      faults.push_back(inc.file + ": includes \"" + inc.header + "\" without its layer's folder");
      continue;
    }
    const std::string to = firstFolder(inc.header);
    if (to == from || rule->second.count(to) > 0) continue;
    faults.push_back(inc.file + ": includes \"" + inc.header + "\" but " + from + " may not use " +
                     to);
  }
  return faults;
}

TEST(Layering, EveryIncludeOfTheSourcesKeepsToTheLayersTheBuildAllows) {
  const auto rules = layerRules(LONGROOM_LAYER_RULES);
  ASSERT_GE(rules.size(), 7u);
  const auto faults = layeringFaults(fs::path(LONGROOM_SOURCE_DIR) / "src", rules);
  std::string all;
  for (const auto& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << all;
}

// A tree where the engine reaches up into the console and the console into the engine.
TEST(Layering, AnIncludeOfAHigherLayerIsNamedWithItsFile) {
  const fs::path root = fs::temp_directory_path() / ("layering-" + std::to_string(::getpid()));
  fs::create_directories(root / "engine");
  fs::create_directories(root / "console");
  std::ofstream(root / "engine" / "rules.cpp") << "#include \"engine/state.h\"\n"
                                                  "#include \"console/console.h\"\n";
  std::ofstream(root / "console" / "console.cpp") << "#include \"base/text.h\"\n";
  const auto faults =
      layeringFaults(root, layerRules("base=|engine=base|console=base|game=engine,console|"));
  fs::remove_all(root);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0],
            "engine/rules.cpp: includes \"console/console.h\" but engine may not use console");
}

}  // namespace
}  // namespace longroom
