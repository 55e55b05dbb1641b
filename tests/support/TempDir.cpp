/*
 * Gives a test its own uniquely named folder and resolves every relative name against it. The
 * constructor creates the folder and keeps its path, which the other methods prefix to their
 * arguments, and the destructor deletes the whole tree. WriteFile and ReadFile start at the folder
 * itself, so files in the sub-folder need the "Data/" prefix there.
 */
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace zelto::test {

TempDir::TempDir(const std::string& parent) {
  const std::filesystem::path folder =
      parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent);
  std::string pattern = (folder / "zelto-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
  std::filesystem::create_directory(path_ + "/Data");
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Data(std::string_view name) const {
  return path_ + "/Data/" + std::string(name);
}

void TempDir::WriteFile(std::string_view relative, std::string_view bytes) const {
  const std::filesystem::path full = path_ + "/" + std::string(relative);
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // One check covers a failed open too, as the stream then stays in its failed state.
  if (!out) throw std::runtime_error("cannot write " + full.string());
}

std::string TempDir::ReadFile(std::string_view relative) const {
  std::ifstream in(path_ + "/" + std::string(relative), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + std::string(relative));
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool TempDir::Exists(std::string_view relative) const {
  return std::filesystem::exists(path_ + "/" + std::string(relative));
}

}  // namespace zelto::test
